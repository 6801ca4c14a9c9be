/*
 * Registers a few small types with the content reader, writes JSON records into a temporary folder
 * and checks what loading gives back. A record's "$type" picks the class to build, and the
 * registered field names decide which keys fill which members. Loaded records are shared by path
 * and a fault is logged once, so many checks load the same thing twice and then compare pointers
 * or count log lines. Some tests add files after the engine is up but before the first load that
 * needs them.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// Records give a tier by its name, so the gap in the values does not matter to them: Epic follows
// Rare and is 6.
ENGINE_ENUM(Tier, int, Common = 0, Rare = 5, Epic);

// A plain record, not an asset: it is stored by value inside its owner, alone or in a list.
struct Range {
    float minValue = 0;
    float maxValue = 0;
};

// Has one field for each kind of value the reader must handle: number, enum, colour, nested
// record, list and reference to another asset. A key left out of the file keeps the default given
// here.
class TuningAsset : public Asset {
public:
    int cost = 0;
    Tier tier = Tier::Common;
    Color tint = Color::white();
    Range range;
    std::vector<Range> ranges;
    std::shared_ptr<TuningAsset> fallback;
};

class SpecialTuning : public TuningAsset {
public:
    std::string note;
};

} // namespace

ENGINE_REGISTER(Range) {
    // The key in the file is the registered text, which need not match the member's name.
    t.field("MinValue", &Range::minValue);
    t.field("MaxValue", &Range::maxValue);
}
ENGINE_REGISTER(TuningAsset) {
    t.field("cost", &TuningAsset::cost);
    t.field("tier", &TuningAsset::tier);
    t.field("tint", &TuningAsset::tint);
    t.field("range", &TuningAsset::range);
    t.field("ranges", &TuningAsset::ranges);
    t.field("fallback", &TuningAsset::fallback);
}
ENGINE_REGISTER(SpecialTuning) {
    // Brings in the inherited fields; a_first.json relies on this to set cost and range on a
    // SpecialTuning.
    t.base<TuningAsset>();
    t.field("note", &SpecialTuning::note);
}

namespace {
struct DataAssetTest : ::testing::Test {
    // Declared before the harness, so the content folder outlives the engine that reads from it.
    TempContent content;
    std::unique_ptr<Harness> h;
    void SetUp() override {
        // Written before a_first on purpose to the order test: the names there come back sorted,
        // not in order of creation. The fallback in a_first points here.
        content.write("XFiles/Items/b_second.json", R"({"$type": "TuningAsset", "cost": 2, "tier": "Epic"})");
        content.write("XFiles/Items/a_first.json", R"({"$type": "SpecialTuning", "cost": 1, "note": "n",
            "tint": "#FF000080", "range": {"MinValue": 1, "MaxValue": 2}, "ranges": [{"MinValue": 3}],
            "fallback": {"$asset": "XFiles/Items/b_second"}})");
        // Legendary is not a Tier, so this record is refused with an error naming the field.
        content.write("XFiles/Items/c_bad.json", R"({"$type": "TuningAsset", "tier": "Legendary"})");
        content.write("XFiles/Items/notes.txt", "plain text");
        content.write("XFiles/Items/sub/d_deeper.json", R"({"$type": "TuningAsset", "cost": 4})");
        Harness::Options o;
        o.contentRoot = content.root();
        h = std::make_unique<Harness>(o);
    }
};
} // namespace

TEST_F(DataAssetTest, FieldsEnumsRecordsAndAssetReferencesAreRead) {
    // Asked for by the base type, yet the object is the SpecialTuning its "$type" names, as the
    // cast below shows.
    auto a = Resources::load<TuningAsset>("XFiles/Items/a_first");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->cost, 1);
    EXPECT_EQ(a->name(), "a_first");
    EXPECT_FLOAT_EQ(a->tint.r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(a->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(a->range.maxValue, 2.0f);
    ASSERT_EQ(a->ranges.size(), 1u);
    EXPECT_FLOAT_EQ(a->ranges[0].minValue, 3.0f);
    ASSERT_TRUE(a->fallback);
    EXPECT_EQ(a->fallback->tier, Tier::Epic);
    EXPECT_EQ(std::dynamic_pointer_cast<SpecialTuning>(a)->note, "n");
    // one shared, mutable instance per path
    a->cost = 99;
    EXPECT_EQ(Resources::load<TuningAsset>("XFiles/Items/a_first")->cost, 99);
    // asked for as another type, it is none
    EXPECT_FALSE(Resources::load<SpecialTuning>("XFiles/Items/b_second"));
}

TEST_F(DataAssetTest, LoadAllIsInFileNameOrderAndSkipsWhatIsNotOfTheType) {
    // Subfolders are searched too, which is how d_deeper gets in. The bad record is left out with
    // an error, while the text file is passed over.
    auto all = Resources::loadAll<TuningAsset>("XFiles/Items");
    std::vector<std::string> names;
    for (auto& a : all) names.push_back(a->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a_first", "b_second", "d_deeper"}));
    EXPECT_EQ(h->countLogs(LogLevel::Error, "c_bad.json: field tier"), 1);
    EXPECT_EQ(Resources::loadAll<SpecialTuning>("XFiles/Items").size(), 1u);
    auto text = Resources::load<TextAsset>("XFiles/Items/notes");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "plain text");
}

// A folder read again (the start-up reads some twice) reads each record once; a template beside the
// records is skipped without a word, and a broken record is named once.
TEST_F(DataAssetTest, LoadAllReadAgainSkipsTemplatesAndNamesABrokenRecordOnce) {
    content.write("XFiles/Items/e_template.json", R"({"name": "Shelf", "components": []})");
    content.write("XFiles/Items/f_broken.json", R"({"$type": "TuningAsset", "cost": )");
    auto first = Resources::loadAll<TuningAsset>("XFiles/Items");
    auto again = Resources::loadAll<TuningAsset>("XFiles/Items");
    // a_first, b_second and d_deeper; the bad tier, the template and the broken file drop out.
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(again.size(), 3u);
    // These are pointer comparisons: the second pass must return the same instances, not equal
    // copies.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], again[i]);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "f_broken.json: not valid JSON"), 1);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "e_template"), 0);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "c_bad.json: field tier"), 1);
}

TEST_F(DataAssetTest, AValueRefusedAfterParsingIsReportedByFileAndField) {
    // 1e400 is well-formed text but beyond the largest double, about 1.8e308. The path in the log
    // counts from 0, so the second range is ranges[1].
    content.write("XFiles/Items/huge.json", R"({"$type": "TuningAsset", "ranges": [{"MinValue": 1}, {"MaxValue": 1e400}]})");
    content.write("XFiles/Items/negative.json", R"({"$type": "TuningAsset", "cost": -2e309})");
    EXPECT_FALSE(Resources::load<TuningAsset>("XFiles/Items/huge"));
    EXPECT_FALSE(Resources::load<TuningAsset>("XFiles/Items/negative"));
    // A repeated load of a refused file is still null but adds no line, which keeps the total at
    // two.
    EXPECT_FALSE(Resources::load<TuningAsset>("XFiles/Items/huge"));
    EXPECT_EQ(h->countLogs(LogLevel::Error, "huge.json: field ranges[1].MaxValue: not valid JSON"), 1);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "negative.json: field cost: not valid JSON"), 1);
    EXPECT_EQ(h->countLogs(LogLevel::Error), 2);
}

TEST_F(DataAssetTest, BackgroundLoadsCompleteOnALaterFrame) {
    auto req = Resources::loadAsync<TuningAsset>("XFiles/Items/b_second");
    // Even a load that could finish at once is not done in the frame that asked for it.
    EXPECT_FALSE(req->isDone());
    h->step();
    h->step();
    ASSERT_TRUE(req->isDone());
    EXPECT_EQ(req->get<TuningAsset>()->cost, 2);
    auto missing = Resources::loadAsync<TuningAsset>("XFiles/Items/none");
    h->step(2);
    // Done does not mean found: a missing asset finishes too and gives null.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->get<TuningAsset>());
}

TEST_F(DataAssetTest, UnloadingReleasesUnheldTemplatesButKeepsDataAssets) {
    content.write("Prefabs/Thing.json", R"({"name": "Thing"})");
    auto data = Resources::load<TuningAsset>("XFiles/Items/b_second");
    // The shared pointer that load returns dies at the end of this statement, so only the engine's
    // own hold keeps the template alive until the unload.
    std::weak_ptr<GameObject> weak = Resources::load<GameObject>("Prefabs/Thing");
    EXPECT_FALSE(weak.expired());
    auto op = Resources::unloadUnusedAssets();
    h->step(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(weak.expired());
    // The record must come back as the same instance and not be read from disk a second time.
    EXPECT_EQ(Resources::load<TuningAsset>("XFiles/Items/b_second").get(), data.get());
}
