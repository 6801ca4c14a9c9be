// The mystery-box rolls on a small fixture: the shipped items, a roster of vehicles and characters
// made by the test and the one seeded generator. A draw's band is found by replaying its seed.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/CharacterData.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/Harness.h"

namespace {

using G = Gval::GLOBALTYPE;
using M = Gval::MYSTERYBOXTYPES;
using IV = UserData::IntValues;

using progressiontest::record;
using progressiontest::testCharacters;
using progressiontest::testVehicles;

// The engine on the game's content with a registry of the shipped items, KoinsBaseValue 100 and
// the test's roster.
class RewardsAssetTest : public progressiontest::RegistryTest {
protected:
    // The base SetUp has to run first, as it creates res. Five items are the minimum because
    // table() takes the first five by default and another test reads indices 3 and 4.
    void SetUp() override {
        RegistryTest::SetUp();
        res->itemAssets = engine::Resources::loadAll<ItemAsset>("XFiles/Items");
        ASSERT_GE(res->itemAssets.size(), 5u);
    }

    // A table of one row of the rarity drawing from the first `kinds` shipped items.
    std::shared_ptr<RewardsAsset> table(M rarity, int characterChance, int itemChance, size_t kinds = 5,
                                        int multiplier = 3) const {
        // With the registry's base value of 100 the default multiplier of 3 makes a row worth 300
        // koins. The amounts 2 and 4 are both possible counts. kinds is not checked against the
        // loaded items, so a caller must not ask for more than there are.
        auto t = std::make_shared<RewardsAsset>();
        RewardsAsset::RewardInfo row;
        row.mysteryBoxType = rarity;
        row.randomCount_Character_Chance = characterChance;
        row.randomCount_Item_Chance = itemChance;
        row.randomCount_KoinValue_Multiplier = multiplier;
        row.randomAmount = {2, 4};
        for (size_t i = 0; i < kinds; ++i) row.random_items.push_back(res->itemAssets[i]->globalType);
        t->rewardInfos.push_back(row);
        return t;
    }

    // A seed whose first draw from 0 to 100 is a.
    static uint32_t seedDrawing(int a) {
        // Trying seeds leaves the generator already advanced past the draw, so the caller must
        // seed again with the result. It only helps while getReward makes its band draw first and
        // over the same range; an extra draw before it would shift every row that uses this.
        for (uint32_t s = 1; s < 200000; ++s) {
            engine::Random::seed(s);
            if (engine::Random::range(0, 101) == a) return s;
        }
        // Marks the test as failed but does not stop it, so the caller carries on with seed 0.
        ADD_FAILURE() << "no seed draws " << a;
        return 0;
    }
};

enum class Outcome { Character, Items, Vehicle };

// Items is what remains when neither pointer is set, so an empty reward counts as Items too. Tests
// that care therefore also check the number of items.
Outcome outcomeOf(const RewardsAsset::Reward& r) {
    if (r.reward_Character) return Outcome::Character;
    if (r.reward_Vehicle) return Outcome::Vehicle;
    return Outcome::Items;
}

TEST_F(RewardsAssetTest, TheDrawFallsInTheCharacterItemOrVehicleBandAndAlwaysPaysTheRowsKoins) {
    struct Row {
        const char* what;
        int characterChance, itemChance;
        bool lockedCharacter, upgradableVehicle;
        int draw;
        Outcome expect;
    };
    // With chances of 30 and 40, draws 0 to 29 give a character, 30 to 69 items and 70 to 100 a
    // vehicle. With 0 and 100, draws 0 to 99 give items and only 100 reaches the vehicles. The
    // last two rows show that a band with nothing to give turns into items, even where the item
    // chance is 0.
    const Row rows[] = {
        {"character band", 30, 40, true, true, 0, Outcome::Character},
        {"last of the character band", 30, 40, true, true, 29, Outcome::Character},
        {"first of the item band", 30, 40, true, true, 30, Outcome::Items},
        {"last of the item band", 30, 40, true, true, 69, Outcome::Items},
        {"vehicle band", 30, 40, true, true, 70, Outcome::Vehicle},
        {"the top of the inclusive range", 30, 40, true, true, 100, Outcome::Vehicle},
        {"no character chance, all items: 0", 0, 100, true, true, 0, Outcome::Items},
        {"no character chance, all items: 99", 0, 100, true, true, 99, Outcome::Items},
        {"no character chance, all items: 100 is a vehicle", 0, 100, true, true, 100, Outcome::Vehicle},
        {"100 without a vehicle that can take parts", 0, 100, true, false, 100, Outcome::Items},
        {"character band without a locked character gives items", 30, 0, false, true, 10, Outcome::Items},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The fox is locked in every row but has another rarity, so it must not be given when the
        // bear is already unlocked.
        testCharacters = {record(G::Character_Bear, M::Mystery_Box_RARE, !r.lockedCharacter),
                          record(G::Character_Fox, M::Mystery_Box_COMMON, false)};
        // a vehicle at its top level takes no parts
        testVehicles = {record(G::Vehicle_Bike, M::Mystery_Box_RARE, true, r.upgradableVehicle ? 1 : 3)};
        const auto t = table(M::Mystery_Box_RARE, r.characterChance, r.itemChance);
        engine::Random::seed(seedDrawing(r.draw));
        const auto reward = t->getReward(M::Mystery_Box_RARE);
        ASSERT_TRUE(reward);
        EXPECT_EQ(outcomeOf(*reward), r.expect);
        // The row's koins, 3 x 100, come with all three outcomes and not only when the band has
        // nothing to give.
        EXPECT_EQ(reward->KoinValue, 300);
        if (r.expect == Outcome::Character) {
            EXPECT_EQ(reward->reward_Character, testCharacters[0]);
        }
        if (r.expect == Outcome::Vehicle) {
            EXPECT_EQ(reward->reward_Vehicle, testVehicles[0]);
        }
        EXPECT_EQ(reward->reward_Items.size(), r.expect == Outcome::Items ? 3u : 0u);
    }
}

TEST_F(RewardsAssetTest, ThreeItemsAreDistinctKindsWithCountsOverTheWholeInclusiveRange) {
    // An item chance of 101 covers every draw from 0 to 100, so no seed can end in the vehicle
    // band.
    const auto t = table(M::Mystery_Box_COMMON, 0, 101);
    std::set<int> counts;
    // Two hundred rolls give 600 counts over three possible values, enough for a top value that is
    // never drawn to show. The seeds are fixed, so the outcome is the same on every run.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::seed(seed);
        const auto reward = t->getReward(M::Mystery_Box_COMMON);
        ASSERT_EQ(reward->reward_Items.size(), 3u);
        ASSERT_EQ(reward->rewardItemsCount.size(), 3u);
        // A kind drawn twice would leave fewer than three entries in this set.
        std::set<G> kinds;
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(reward->reward_Items[i]);
            kinds.insert(reward->reward_Items[i]->globalType);
            const auto& row = t->rewardInfos[0].random_items;
            EXPECT_NE(std::find(row.begin(), row.end(), reward->reward_Items[i]->globalType), row.end());
            counts.insert(reward->rewardItemsCount[i]);
        }
        EXPECT_EQ(kinds.size(), 3u) << seed;
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));  // 4, the top, is drawn too
}

TEST_F(RewardsAssetTest, FewerThanThreeKindsFillTheRestWithTheFirstLoadedItem) {
    for (size_t kinds : {1u, 2u}) {
        SCOPED_TRACE(kinds);
        // the first loaded item is not among the row's kinds
        auto t = table(M::Mystery_Box_COMMON, 0, 101, 0);
        // Takes items 3 and 4, so that item 0 can only appear in the reward as filler and the two
        // can be told apart.
        for (size_t i = 0; i < kinds; ++i) t->rewardInfos[0].random_items.push_back(res->itemAssets[3 + i]->globalType);
        engine::Random::seed(9);
        const auto reward = t->getReward(M::Mystery_Box_COMMON);
        ASSERT_EQ(reward->reward_Items.size(), 3u);
        std::set<G> drawn;
        int firstLoaded = 0;
        for (const auto& item : reward->reward_Items) {
            ASSERT_TRUE(item);
            // Compares the pointers, so the filler has to be the registry's own object and not
            // another item of the same kind. One row kind leaves 3 - 1 = 2 fillers, two kinds
            // leave one.
            if (item == res->itemAssets.front()) ++firstLoaded;
            else drawn.insert(item->globalType);
        }
        EXPECT_EQ(drawn.size(), kinds);  // each row kind once, filled in from index 2 down
        EXPECT_EQ(firstLoaded, int(3 - kinds));
        EXPECT_NE(reward->reward_Items[2], res->itemAssets.front());
    }
}

TEST_F(RewardsAssetTest, TheLockedSearchComesFirstAndUsesUpTheUpgradeSearchsBudget) {
    // Both chances are 0, so getReward lands in the vehicle band on every draw; the plain roll
    // further down depends on that.
    const auto t = table(M::Mystery_Box_EPIC, 0, 0);
    // one locked vehicle among unlocked ones (and one of another rarity) is found from every start
    testVehicles = {record(G::Vehicle_Bike, M::Mystery_Box_EPIC, true), record(G::Vehicle_Lada, M::Mystery_Box_COMMON, false),
                    record(G::Vehicle_Donut, M::Mystery_Box_EPIC, false), record(G::Vehicle_Fridge, M::Mystery_Box_EPIC, true)};
    // The seeds vary where the search starts. The locked vehicle of the right rarity sits at index
    // 2, so some starts have to wrap round the end of the list to reach it.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::seed(seed);
        const auto reward = t->getRandomLockedVehicle(M::Mystery_Box_EPIC);
        EXPECT_EQ(reward->reward_Vehicle, testVehicles[2]) << seed;
        EXPECT_EQ(reward->KoinValue, 0) << seed;  // this roll never pays koins
    }
    // all unlocked, only the second can take parts: the locked search leaves the upgrade search
    // only its start, so the roll gives that vehicle or three items, while the plain roll's full
    // upgrade search always finds it
    testVehicles = {record(G::Vehicle_Bike, M::Mystery_Box_EPIC, true, 3), record(G::Vehicle_Donut, M::Mystery_Box_EPIC, true),
                    record(G::Vehicle_Fridge, M::Mystery_Box_EPIC, true, 1, 15)};  // 15 points cover the steps left
    // Counts the outcomes of the locked roll. An outcome that never occurs reads as 0 below, since
    // the map creates missing entries with that value.
    std::map<Outcome, int> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        const auto locked = t->getRandomLockedVehicle(M::Mystery_Box_EPIC);
        ++seen[outcomeOf(*locked)];
        if (locked->reward_Vehicle) {
            EXPECT_EQ(locked->reward_Vehicle, testVehicles[1]) << seed;
        } else {
            EXPECT_EQ(locked->reward_Items.size(), 3u) << seed;
        }
        // Seeding again undoes the draws made by the locked roll, so the plain roll depends on the
        // seed alone and not on the roll before it.
        engine::Random::seed(seed);
        const auto plain = t->getReward(M::Mystery_Box_EPIC);  // a draw of 0 to 100 with no chances: the vehicle band
        EXPECT_EQ(plain->reward_Vehicle, testVehicles[1]) << seed;
    }
    // Both outcomes must turn up. No items at all would mean the upgrade search had its full
    // budget, and no vehicle would mean that it was not even given its start.
    EXPECT_GT(seen[Outcome::Vehicle], 0);
    EXPECT_GT(seen[Outcome::Items], 0);
    // no vehicle of the rarity at all: three items
    testVehicles.clear();
    const auto none = t->getRandomLockedVehicle(M::Mystery_Box_EPIC);
    EXPECT_FALSE(none->reward_Vehicle);
    EXPECT_EQ(none->reward_Items.size(), 3u);
}

TEST_F(RewardsAssetTest, ARarityWithoutARowOrItemKindsPaysTheBaseKoinsOnlyAndSaysSo) {
    std::vector<std::string> lines;
    engine::Log::setSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    struct Row {
        const char* what;
        std::shared_ptr<RewardsAsset> table;
        M rarity;
        const char* reason;
    };
    // The row exists and has koins of its own but lists no kinds. The rosters are empty in this
    // test, so every draw, including 100, ends at the items and finds none.
    const auto empty = table(M::Mystery_Box_RARE, 0, 100, 0);
    const Row rows[] = {
        {"no row", table(M::Mystery_Box_RARE, 0, 100), M::Mystery_Box_LEGENDARY, "has no row"},
        {"no item kinds", empty, M::Mystery_Box_RARE, "names no item kinds"},
    };
    for (const Row& r : rows) {
        for (bool locked : {false, true}) {
            SCOPED_TRACE(std::string(r.what) + (locked ? " (locked roll)" : ""));
            // Cleared before each roll, so that the single line expected below belongs to this
            // roll and not to the one before.
            lines.clear();
            const auto reward = locked ? r.table->getRandomLockedVehicle(r.rarity) : r.table->getReward(r.rarity);
            // This is the base value without the multiplier: 100 and not 300 for the row that
            // exists. The locked roll pays it as well, although it gives no koins when it finds a
            // reward.
            EXPECT_EQ(reward->KoinValue, 100);
            EXPECT_FALSE(reward->reward_Vehicle || reward->reward_Character);
            EXPECT_TRUE(reward->reward_Items.empty());
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(r.reason), std::string::npos) << lines[0];
        }
    }
    engine::Log::resetSink();
}

TEST_F(RewardsAssetTest, PartCountersByKindAndRarity) {
    struct Row {
        G kind;
        M rarity;
        IV slot;  // None: nothing changes
    };
    // Either argument is enough to select a counter. When the two disagree the lower rarity wins,
    // as the tests run RARE, EPIC, LEGENDARY: an EPIC part with a RARE box changes the RARE
    // counter. COMMON has no counter, and neither has a vehicle kind.
    const Row rows[] = {
        {G::VehiclePart_RARE, M::NONE, IV::VehicleParts_RARE},
        {G::VehiclePart_EPIC, M::NONE, IV::VehicleParts_EPIC},
        {G::VehiclePart_LEGENDARY, M::NONE, IV::VehicleParts_LEGENDARY},
        {G::None, M::Mystery_Box_RARE, IV::VehicleParts_RARE},
        {G::None, M::Mystery_Box_EPIC, IV::VehicleParts_EPIC},
        {G::None, M::Mystery_Box_LEGENDARY, IV::VehicleParts_LEGENDARY},
        {G::VehiclePart_EPIC, M::Mystery_Box_RARE, IV::VehicleParts_RARE},  // the RARE test comes first
        {G::VehiclePart_LEGENDARY, M::Mystery_Box_EPIC, IV::VehicleParts_EPIC},
        {G::None, M::Mystery_Box_COMMON, IV::None},
        {G::Vehicle_Bike, M::NONE, IV::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(engine::enumName(r.kind) + "/" + engine::enumName(r.rarity));
        auto data = std::make_shared<UserData>();
        PlayerProgress p(data);
        const auto before = data->_intValues;
        // The return value tells whether a counter was found. Adding 4 and then -7 leaves -3, so
        // the counter may fall below zero.
        EXPECT_EQ(p.ModifyPartValue(r.kind, r.rarity, 4), r.slot != IV::None);
        EXPECT_EQ(p.ModifyPartValue(r.kind, r.rarity, -7), r.slot != IV::None);  // no bounds
        for (IV s : {IV::VehicleParts_RARE, IV::VehicleParts_EPIC, IV::VehicleParts_LEGENDARY})
            EXPECT_EQ(data->getInt(s), s == r.slot ? -3 : 0);
        // Compares the whole set of integers, so a write to some slot other than the three part
        // counters is caught too.
        if (r.slot == IV::None) {
            EXPECT_EQ(data->_intValues, before);
        }
    }
    auto data = std::make_shared<UserData>();
    PlayerProgress p(data);
    // The same kind may be listed more than once and is summed, 2 + 3 = 5, while the entry of 500
    // is passed over because its kind is no vehicle part.
    p.AddParts({{G::VehiclePart_RARE, 2}, {G::Item_Jump_Spring_01, 500}, {G::VehiclePart_LEGENDARY, 1}, {G::VehiclePart_RARE, 3}});
    EXPECT_EQ(p.GetPartAmount(M::Mystery_Box_RARE), 5);
    EXPECT_EQ(p.GetPartAmount(M::Mystery_Box_EPIC), 0);
    EXPECT_EQ(p.GetPartAmount(M::Mystery_Box_LEGENDARY), 1);
    EXPECT_EQ(p.GetPartAmount(M::Mystery_Box_COMMON), 0);
    EXPECT_EQ(p.GetPartAmount(M::NONE), 0);
}

TEST_F(RewardsAssetTest, RarityConversionsAndTheVehicleWithASlot) {
    const std::pair<M, G> vehicleKinds[] = {{M::Mystery_Box_COMMON, G::Vehicle_COMMON},
                                            {M::Mystery_Box_RARE, G::Vehicle_RARE},
                                            {M::Mystery_Box_EPIC, G::Vehicle_EPIC},
                                            {M::Mystery_Box_LEGENDARY, G::Vehicle_LEGENDARY},
                                            {M::NONE, G::None}};
    // NONE is accepted and maps to the None kind; in the achievement conversion below it maps to
    // id 0.
    for (const auto& [rarity, kind] : vehicleKinds) EXPECT_EQ(PlayerProgress::ConvertMysteryBoxTypeToVehicleType(rarity), kind);
    EXPECT_EQ(PlayerProgress::ConvertMysteryBoxTypeToPlayerAchievementId(M::Mystery_Box_EPIC), Loc::ID::achi_unlockepicvehicle);
    EXPECT_EQ(PlayerProgress::ConvertMysteryBoxTypeToPlayerAchievementId(M::NONE), Loc::ID(0));

    // the first unlocked vehicle whose base item's second stat is worth at least 1 at level 0
    auto withSecondStat = [](std::shared_ptr<CharacterData> v, float value) {
        // record() leaves myBaseStats unset, so it is made here. The stat looked at is index 1,
        // and at level 0 its worth is the flat value alone. The record is changed in place and
        // returned only so that the calls can be nested in the list.
        v->characterInfoAsset->myBaseStats = std::make_shared<ItemAsset>();
        v->characterInfoAsset->myBaseStats->stats.resize(2);
        v->characterInfoAsset->myBaseStats->stats[1].flatValue = value;
        return v;
    };
    testVehicles = {withSecondStat(record(G::Vehicle_Bike, M::Mystery_Box_RARE, false), 2),
                    withSecondStat(record(G::Vehicle_Lada, M::Mystery_Box_RARE, true), 0.9f),
                    withSecondStat(record(G::Vehicle_Donut, M::Mystery_Box_RARE, true), 1),
                    withSecondStat(record(G::Vehicle_Fridge, M::Mystery_Box_RARE, true), 3)};
    PlayerProgress p(std::make_shared<UserData>());
    // The bike has enough but is locked, and the lada's 0.9 is below 1. The donut's exact 1 is
    // accepted, and it wins over the fridge's 3 because the order of the list decides, not the
    // size of the value.
    EXPECT_EQ(p.FindUnlockedVehicleWithSlot(), testVehicles[2]);
    // The pair holds the lower and upper bound of the draw, and the checks accept a value equal to
    // either.
    res->generalConfigsAsset->Gacha_Value1 = {2, 3};
    for (uint32_t seed = 1; seed < 20; ++seed) {
        engine::Random::seed(seed);
        const float v = p.GetRandomGachaValue1();
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 3.0f);
    }
}

}  // namespace
