/*
 * Checks the static Tools helpers, going from plain values (bits, clocks, texts) to those that
 * need a scene, random numbers, target lists, a camera or a canvas. Scene tests create a harness
 * or a fixture first, build objects in it and step frames where destruction is deferred. Several
 * helpers read or write process-wide state: the wall clock, the time zone, the log sink, the
 * terrain masks, the kind table and the raycast result list. Tests that change one of these put it
 * back or clear it before they end, so later tests do not inherit it. Expected values are mostly
 * worked out by hand or measured through a second route, such as the camera's own rays.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/WallClock.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/Tools.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/base/TargetsFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/Probe.h"

namespace {

// A tick is 100 ns, so a second has 10,000,000 ticks and a millisecond 10,000.
constexpr std::int64_t ticksPerMs = 10000;

// Sets the process time zone for one test.
class ScopedTimeZone {
public:
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // outlive a change of the environment. tzset makes the C library read TZ again.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    // Restores the earlier zone. An unset TZ and an empty one mean different things, so had_
    // decides between setting the old text and removing the variable.
    ~ScopedTimeZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string old_;
    bool had_ = false;
};

}  // namespace

TEST(ToolsTest, BitFlags) {
    // flagCheck wants all the asked bits, flagContains at least one. With 6 (110) and 5 (101) bit
    // 0 is missing, so the check fails, but bit 2 is shared, so contains holds.
    EXPECT_TRUE(Tools::flagCheck(6, 4));
    EXPECT_FALSE(Tools::flagCheck(6, 5));
    EXPECT_TRUE(Tools::flagContains(6, 5));
    EXPECT_FALSE(Tools::flagContains(6, 1));
    EXPECT_EQ(Tools::flagSet(6, 1), 7);
    EXPECT_EQ(Tools::flagClear(7, 5), 2);
    // The shift count wraps at 32: 33 acts as 1 and gives 2. Index 31 lands on the sign bit, hence
    // the negative result.
    EXPECT_EQ(Tools::intToFlag(33), 2);
    EXPECT_EQ(Tools::intToFlag(31), INT32_MIN);
    // The mapping is -1 - index, so index 0 also gets a negative number and stays distinct from a
    // plain 0.
    EXPECT_EQ(Tools::IndexToNegativeInt(0), -1);
    EXPECT_EQ(Tools::IndexToNegativeInt(5), -6);
}

TEST(ToolsTest, ClockReadingsAgreeWithTheSystemClock) {
    const auto unixSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The readings are taken one after another and cut to whole seconds, so they may differ a
    // little; two seconds of slack absorb that.
    EXPECT_NEAR(static_cast<double>((Tools::getTicks() - Tools::TicksEpoch) / 10000000), double(unixSeconds), 2.0);
    EXPECT_NEAR(Tools::getSecondsSinceEpoch(), double(unixSeconds), 2.0);
    EXPECT_EQ(Tools::SecondsSinceEpochToDateTime(86400).time_since_epoch().count(), 86400);
}

TEST(ToolsTest, TimeSinceTruncatesAndSaturates) {
    const std::int64_t now = Tools::getTicks();
    // 15000 ticks are 1.5 ms, and the fraction is cut off.
    EXPECT_EQ(Tools::timeSince(now - 15000), 1);
    EXPECT_EQ(Tools::timeSince(now - 30LL * 86400 * 1000 * ticksPerMs), 2147483647);
    // 21474836480000 ticks are 2147483648 ms, one more than an int holds, so this is the first
    // value that must saturate and not wrap to a negative number.
    EXPECT_EQ(Tools::timeSince(now - 21474836480000LL), 2147483647);
    // A start in the future gives a negative time. The bound is -4000 and not -5000 because some
    // time passes between the two readings.
    EXPECT_LT(Tools::timeSince(now + 5000 * ticksPerMs), -4000);
}

TEST(ToolsTest, LocalClockReadingsFollowTheTimeZone) {
    // POSIX zone texts count hours west of UTC as positive, which is why a zone to the east
    // carries a minus sign.
    ScopedTimeZone tz("XYZ-3");  // three hours east of UTC
    const int offset = Tools::getSecondsSinceEpochNow() - Tools::getSecondsSinceEpoch();
    EXPECT_NEAR(offset, 3 * 3600, 2);
    const int dayStart = Tools::getSecondsSinceEpochFromOnlyFullDays();
    EXPECT_EQ(dayStart % 86400, 0);
    const int intoDay = Tools::getSecondsSinceEpochNow() - dayStart;
    EXPECT_GE(intoDay, 0);
    // Midnight may pass between the reading of the day start and the next one, so the upper bound
    // leaves two seconds beyond a full day.
    EXPECT_LT(intoDay, 86400 + 2);
    EXPECT_THAT(Tools::timeString(), ::testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9][0-9][0-9]"));
}

TEST(ToolsTest, ClockReadingsFollowTheWallClock) {
    // The fixed clock and its offset apply to the whole process, so a destructor resets them
    // however the test body is left.
    struct Restore {
        ~Restore() { engine::WallClock::reset(); }
    } restore;
    // 2026-03-01 23:30:15.250 UTC, on a device two hours east of UTC (already 2 March there)
    const std::int64_t unix = 1772407815;
    engine::WallClock::setFixed(engine::WallClock::time_point(std::chrono::seconds(unix)) +
                                std::chrono::milliseconds(250));
    engine::WallClock::setUtcOffset(std::chrono::hours(2));
    // The quarter second shows up as 2500000 ticks, while getSecondsSinceEpoch drops it.
    EXPECT_EQ(Tools::getTicks(), Tools::TicksEpoch + unix * 10000000 + 2500000);
    EXPECT_EQ(Tools::getSecondsSinceEpoch(), unix);
    EXPECT_EQ(Tools::getSecondsSinceEpochNow(), unix + 7200);
    // The day is counted on the local clock: unix + 7200 falls in day 20514, although the UTC time
    // is still in day 20513. The result is that local date's midnight written as if it were UTC.
    EXPECT_EQ(Tools::getSecondsSinceEpochFromOnlyFullDays(), 20514 * 86400);  // 2026-03-02
    EXPECT_EQ(Tools::timeString(), "01:30:15.250");
    const std::int64_t start = Tools::getTicks();
    engine::WallClock::advance(std::chrono::milliseconds(1500));
    EXPECT_EQ(Tools::timeSince(start), 1500);
}

TEST(ToolsTest, TimerPassed) {
    // The arguments are start, now and duration. 3 - 1 reaches exactly 2, so the limit itself
    // counts as passed.
    EXPECT_TRUE(Tools::TimerPassed(1.0f, 3.0f, 2.0f));
    EXPECT_FALSE(Tools::TimerPassed(1.0f, 2.5f, 2.0f));
    EXPECT_TRUE(Tools::TimerPassed(5.0f, 4.0f, 100.0f));  // the clock went back
    // A step back of 0.0005 is within the tolerance and does not count as a clock that was set
    // back, so the timer is still running.
    EXPECT_FALSE(Tools::TimerPassed(5.0f, 4.9995f, 100.0f));
}

TEST(ToolsTest, DurationTexts) {
    const int hour = 3600;
    const int day = 86400;
    struct Case {
        std::string (*fn)(int);
        int seconds;
        const char* text;
    };
    const auto colons = &Tools::returnTimeInHoursMinutesSecondsFormat_SeparatedByColons;
    const auto ms = &Tools::returnTimeInMinutesSecondsFormat;
    // This function has a second overload with a flag, so auto alone could not pick one; the cast
    // selects the form that takes just the seconds.
    const auto hms = static_cast<std::string (*)(int)>(&Tools::returnTimeInHoursMinutesSecondsFormat);
    const auto dhms = &Tools::returnTimeInDaysHoursMinutesSecondsFormat;
    // The colon form puts days before a dot, and INT32_MIN needs a wider type because its positive
    // value does not fit an int: 2147483648 s are 24855 days and 11648 s, or 03:14:08. The minutes
    // form drops whole days, so a day, 3 hours and 40 s read as 180m 40s, while hms folds days
    // into hours (24 + 1 = 25h). Leading numbers stop at 999. A zero second unit is left out but
    // its space stays, as in "1h ".
    const Case cases[] = {
        {colons, 3725, "01:02:05"},
        {colons, day + hour + 61, "1.01:01:01"},
        {colons, 0, "00:00:00"},
        {colons, -3725, "-01:02:05"},
        {colons, INT32_MIN, "-24855.03:14:08"},
        {ms, 125, "2m 05s"},
        {ms, 3600, "60m 00s"},
        {ms, 59, "0m 59s"},
        {ms, day + 3 * hour + 40, "180m 40s"},
        {ms, 20 * hour, "999m 00s"},
        {hms, 0, "0s"},
        {hms, 42, "42s"},
        {hms, 61, "1m"},
        {hms, 3600, "1h "},
        {hms, 3660, "1h 1m"},
        {hms, 7199, "1h 59m"},
        {hms, day + hour, "25h "},
        {hms, day + 300, "24h 5m"},
        {hms, 50 * day, "999h "},
        {dhms, 2 * day + 5 * hour, "2d 5h"},
        {dhms, 2 * day, "2d "},
        {dhms, 2 * day + 59, "2d "},
        {dhms, 3660, "1h 1m"},
        {dhms, 5000 * day, "999d "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.seconds), c.text) << c.seconds;
    // The flag puts a space before the seconds unit; texts from a minute upwards are the same with
    // or without it.
    EXPECT_EQ(Tools::returnTimeInHoursMinutesSecondsFormat(42, true), "42 s");
    EXPECT_EQ(Tools::returnTimeInHoursMinutesSecondsFormat(61, true), "1m");
}

TEST(ToolsTest, NumberSpacing) {
    // Digits are grouped in threes from the right and each group is followed by a space, the last
    // one too: "12345" becomes "12 345 ". Texts of two digits, and "1 000" with its space already
    // in place, come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"}, {"1 000", "1 000"}, {"123", "123 "}, {"12345", "12 345 "}, {"1234567", "1 234 567 "}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Tools::addNumberSpacing(in), out) << in;
}

TEST(ToolsTest, ColourTexts) {
    // Channels are cut, not rounded: 0.5 x 255 = 127.5 gives 7F, and 0.04 x 255 = 10.2 gives 0A
    // with its leading zero. Alpha is left out of the text.
    EXPECT_EQ(Tools::returnColorHexValue(engine::Color(1.0f, 0.5f, 0.0f, 0.3f)), "#FF7F00");
    EXPECT_EQ(Tools::returnColorHexValue(engine::Color(0.0f, 0.04f, 1.0f)), "#000AFF");
    EXPECT_EQ(Tools::changeStringColor("Hi", engine::Color(1.0f, 0.0f, 0.0f)), "<color=#FF0000>Hi</color>");
    EXPECT_EQ(Tools::changeStringColor("Hi", engine::Color32(255, 128, 1, 0)), "<color=#FF8001>Hi</color>");
}

TEST(ToolsTest, StringFormatReplacesNumberedPlaceholders) {
    const std::vector<std::string> args = {"ab", "7"};
    EXPECT_EQ(Tools::stringFormat("{1}-{0}-{1}", args), "7-ab-7");
    // The number after the comma is a minimum width: positive aligns to the right, negative to the
    // left.
    EXPECT_EQ(Tools::stringFormat("[{0,4}][{0,-4}]", args), "[  ab][ab  ]");
    // Doubled braces stand for one literal brace. The D3 format has no effect because the
    // arguments are texts, so "7" does not become "007".
    EXPECT_EQ(Tools::stringFormat("{{{0}}} {1:D3}", args), "{ab} 7");

    std::vector<std::string> logged;
    // The sink writes into a local vector, so it must be reset before that vector goes out of
    // scope. The three templates below, with an index past the arguments, an open brace and a
    // stray closing one, each come back unchanged and log one message.
    engine::Log::setSink([&](engine::LogLevel, const std::string& text) { logged.push_back(text); });
    EXPECT_EQ(Tools::stringFormat("{2}", args), "{2}");
    EXPECT_EQ(Tools::stringFormat("{0", args), "{0");
    EXPECT_EQ(Tools::stringFormat("x}", args), "x}");
    engine::Log::resetSink();
    EXPECT_EQ(logged.size(), 3u);
}

TEST(ToolsTest, SmallTextOperations) {
    // The result is the position of the single character between two braces, not of the brace: "{"
    // stands at 4, so 5. That character need not be a digit, "{}" is passed over, and "{10}" has
    // too many characters to match.
    EXPECT_EQ(Tools::getArgumentIndexFromString("Win {0} koins"), 5);
    EXPECT_EQ(Tools::getArgumentIndexFromString("{} then {x}"), 9);
    EXPECT_EQ(Tools::getArgumentIndexFromString("none {10}"), -1);
    // The currency text is dropped and a decimal comma becomes a point.
    EXPECT_EQ(Tools::parsePrice("1,99 \xE2\x82\xAC"), "1.99");
    EXPECT_EQ(Tools::parsePrice("US$ 4.50"), "4.50");

    // The extension runs from the last dot and includes it. A dot at position 1, as in "a.b", is
    // not found, just as with the separator in "a/file.txt" below.
    const std::pair<const char*, const char*> extensions[] = {
        {"photo.png", ".png"}, {"a.b", ""}, {"ab.c.tar", ".tar"}, {"noext", ""},
    };
    for (const auto& [in, out] : extensions) EXPECT_EQ(Tools::ParseFileExtension(in), out) << in;
    // Both kinds of slash separate folders, and the later one decides. The folder part keeps its
    // closing separator, so folder and name joined give the full path again.
    EXPECT_EQ(Tools::ParseFileName("dir/sub\\file.txt"), "file.txt");
    EXPECT_EQ(Tools::ParseFolderFromFilePath("dir/sub\\file.txt"), "dir/sub\\");
    EXPECT_EQ(Tools::ParseFolderFromFilePath("a/file.txt"), "");  // the separator stands at position 1
    EXPECT_EQ(Tools::ParseFileName("a/file.txt"), "a/file.txt");
}

TEST(ToolsTest, NicknameFilterKeepsLettersNumbersPunctuationAndCurrency) {
    // The choice goes by Unicode category: "_" is punctuation and stays, while spaces, control
    // characters, symbols such as "+" and combining marks are dropped. The emoji literal is split
    // in two because a hex escape would otherwise take the following b as one more digit.
    const std::pair<const char*, const char*> cases[] = {
        {"Big Bear!", "BigBear!"},
        {"fox_99", "fox_99"},
        {"J\xC3\xBCrgen \xE2\x82\xAC", "J\xC3\xBCrgen\xE2\x82\xAC"},  // letters beyond ASCII and a currency sign
        {"a\xF0\x9F\x98\x80" "b", "ab"},                                // an emoji is dropped
        {"x+y=z", "xyz"},                                              // math symbols
        {"e\xCC\x81", "e"},                                            // a combining mark
        {"tab\there", "tabhere"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Tools::sanitizeTextMeshProInputText(in), out) << in;
}

TEST(ToolsTest, ApplicationVersionNumber) {
    struct Case {
        const char* text;
        int value;
        bool clean;
    };
    // Each part takes three decimal places counted from the right: 1.2.3 gives 1 x 1000000 + 2 x
    // 1000 + 3, and a lone "7" stays 7. A part above 999 becomes 999, a negative or unreadable one
    // becomes 0, and both make the result false. Four parts still fit an int with a leading 2.
    const Case cases[] = {
        {"1.2.3", 1002003, true},     {"1.2.x", 1002000, false}, {"1.1000.0", 1999000, false},
        {"1.-4.2", 1000002, false},   {"7", 7, true},            {"", 0, false},
        {"2.0.0.1", 2000000001, true},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that the number is written even when the function returns false, as
        // it does with 0 for the empty text.
        int ovi = -1;
        EXPECT_EQ(Tools::generateApplicationVersionInt(c.text, ovi), c.clean) << c.text;
        EXPECT_EQ(ovi, c.value) << c.text;
    }
}

TEST(ToolsTest, ByteCounts) {
    // Units change at 1024, so 1000 stays in bytes, and the second argument sets the number of
    // decimals: 1536 / 1024 = 1.5.
    EXPECT_EQ(Tools::bytesToHumanReadable(1536, 1), "1.5KB");
    EXPECT_EQ(Tools::bytesToHumanReadable(1000, 0), "1000B");
    EXPECT_EQ(Tools::bytesToHumanReadable(1024, 0), "1KB");
    EXPECT_EQ(Tools::bytesToHumanReadable(3LL << 30, 2), "3.00GB");
    EXPECT_EQ(Tools::bytesToHumanReadable(INT64_MAX, 0), "8");  // 8 x 1024^6: past the last unit
}

TEST(ToolsTest, DeserializeDictionary) {
    std::string error;
    const auto map = Tools::DeserializeDictionary(R"({"a": 1, "b": [true, "x"]})", error);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->at("a"), 1);
    EXPECT_EQ(map->at("b")[1], "x");
    EXPECT_FALSE(Tools::DeserializeDictionary("{\"a\": ", error).has_value());
    EXPECT_FALSE(error.empty());
    // The top level has to be an object; an array is valid JSON but has no keys to fill a map
    // with.
    EXPECT_FALSE(Tools::DeserializeDictionary("[1, 2]", error).has_value());
}

// ---- scene objects ----

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Children line up in the order of these calls, which the name lists and search orders below
// depend on.
GameObject* child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::create(name);
    go->transform()->setParent(parent->transform());
    return go;
}

std::vector<std::string> childNames(const GameObject* parent) {
    std::vector<std::string> names;
    for (engine::Transform* t : parent->transform()->children()) names.push_back(t->gameObject()->name());
    return names;
}

// Picks the destruction entries out of the probes' shared journal and cuts off the suffix, so
// "c:onDestroy" yields "c". The order of the journal is kept, which makes the order of destruction
// testable.
std::vector<std::string> destroyedInOrder() {
    std::vector<std::string> out;
    const std::string suffix = ":onDestroy";
    for (const std::string& line : testsupport::Probe::journal())
        if (line.size() > suffix.size() && line.ends_with(suffix)) out.push_back(line.substr(0, line.size() - suffix.size()));
    return out;
}

}  // namespace

TEST(ToolsSceneTest, DestroyChildrenDetachesAtOnceAndDestroysLastFirstAtTheEndOfTheFrame) {
    testsupport::Harness h;
    // The journal is shared by the whole process, so entries from earlier tests have to go before
    // this one reads it.
    testsupport::Probe::clearJournal();
    GameObject* parent = GameObject::create("parent");
    // A Ref turns false once its object is destroyed, so it can be tested after the frame, when a
    // raw pointer would dangle.
    std::vector<engine::Ref<GameObject>> kids;
    for (const char* name : {"a", "b", "c"}) {
        GameObject* k = child(parent, name);
        k->addComponent<testsupport::Probe>();
        kids.emplace_back(k);
    }
    Tools::destroyChildren(parent->transform());
    // The children leave the parent at once, so code later in the same frame sees it empty, but
    // the objects live on until the step below.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_TRUE(kids[0]) << "still readable in this frame";
    h.step();
    for (auto& k : kids) EXPECT_FALSE(k);
    EXPECT_THAT(destroyedInOrder(), ::testing::ElementsAre("c", "b", "a"));

    Tools::destroyChildren(nullptr);
    Tools::destroyChildren(parent->transform());  // no children: nothing
}

TEST(ToolsSceneTest, PartialAndImmediateChildDestruction) {
    testsupport::Harness h;
    GameObject* parent = GameObject::create("parent");
    for (int i = 0; i < 5; ++i) child(parent, "c" + std::to_string(i));
    // The first two of five stay in their order. Asking below for more than there are must leave
    // the list untouched and not count below zero.
    Tools::destroyChildrenExceptAmountFromStart(parent->transform(), 2);
    EXPECT_THAT(childNames(parent), ::testing::ElementsAre("c0", "c1"));
    Tools::destroyChildrenExceptAmountFromStart(parent->transform(), 5);  // more kept than there are
    EXPECT_EQ(parent->transform()->childCount(), 2);

    // Taken before the call because the child can no longer be reached through the parent
    // afterwards. No step follows: the immediate form destroys within the call.
    engine::Ref<GameObject> first = parent->transform()->getChild(0)->gameObject();
    Tools::destroyChildrenImmediate(parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_FALSE(first) << "gone without a frame";
    Tools::destroyChildrenExceptAmountFromStart(nullptr, 1);
    Tools::destroyChildrenImmediate(nullptr);
}

TEST(ToolsSceneTest, PathsTagSearchAndParentComponents) {
    testsupport::Harness h;
    GameObject* r = GameObject::create("R");
    GameObject* a = child(r, "A");
    GameObject* b = child(a, "B");
    GameObject* z = child(r, "Z");
    EXPECT_EQ(Tools::getFullPath(b), "/R/A/B");
    EXPECT_EQ(Tools::getFullPath(r), "/R");
    EXPECT_EQ(Tools::getFullPath(nullptr), "null");

    // Depth first, a child's descendants before the child, the parent itself last.
    for (GameObject* go : {r, a, b, z}) go->setTag("t");
    // All four objects carry the tag, so the result shows which one is met first. Removing the tag
    // from each find in turn uncovers the full order b, a, z, r.
    EXPECT_EQ(Tools::findChildWithTag(r->transform(), "t"), b);
    b->setTag("Untagged");
    EXPECT_EQ(Tools::findChildWithTag(r->transform(), "t"), a);
    a->setTag("Untagged");
    EXPECT_EQ(Tools::findChildWithTag(r->transform(), "t"), z);
    z->setTag("Untagged");
    EXPECT_EQ(Tools::findChildWithTag(r->transform(), "t"), r);
    EXPECT_EQ(Tools::findChildWithTag(r->transform(), "T"), nullptr) << "tags compare exactly";
    EXPECT_EQ(Tools::findChildWithTag(nullptr, "t"), nullptr);

    // The object itself is not searched, only its ancestors.
    auto* onRoot = r->addComponent<testsupport::Probe>();
    b->addComponent<testsupport::Probe>();
    // b has a Probe of its own, yet the one on the root is found two levels up. For r itself the
    // answer is null, since it has no ancestors.
    EXPECT_EQ(Tools::FindComponentInParentHierarchy<testsupport::Probe>(b->transform()), onRoot);
    EXPECT_EQ(Tools::FindComponentInParentHierarchy<testsupport::Probe>(r->transform()), nullptr);
}

TEST(ToolsSceneTest, CollidersStrippingAndDestroyedLists) {
    testsupport::Harness h;
    GameObject* withCollider = GameObject::create("box");
    auto* box = withCollider->addComponent<engine::BoxCollider>();
    GameObject* plain = GameObject::create("plain");
    // Three kinds of entry: one with a collider, one without and a null. The last two are skipped
    // and not counted, so the result is 1.
    std::vector<engine::Ref<GameObject>> objects{withCollider, plain, nullptr};
    EXPECT_EQ(Tools::setCollidersEnabled(&objects, false), 1);
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(Tools::setCollidersEnabled(nullptr, true), 0);

    GameObject* prefab = GameObject::create("prefab");
    prefab->addComponent<testsupport::Probe>();
    prefab->addComponent<engine::BoxCollider>();
    prefab->addComponent<engine::Rigidbody>();
    auto* particles = prefab->addComponent<engine::ParticleSystem>();
    // The return value is null here even though the call does its work; the effect is read from
    // the components after a frame has passed.
    EXPECT_EQ(Tools::StripDownPrefab(prefab), nullptr);
    h.step();
    EXPECT_EQ(prefab->getComponent<testsupport::Probe>(), nullptr);
    EXPECT_EQ(prefab->getComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(prefab->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(prefab->getComponent<engine::ParticleSystem>(), particles) << "other components stay";

    // Layers by name for every renderer below (the game's layers: UI is 5).
    GameObject* model = GameObject::create("model");
    model->addComponent<engine::MeshRenderer>();
    GameObject* part = child(model, "part");
    part->addComponent<engine::MeshRenderer>();
    GameObject* bare = child(model, "bare");
    // model and part have renderers and move to the layer; bare has none and keeps layer 0.
    Tools::changeAllObjectLayernamesBasedOnRenderComponent(model->transform(), "UI");
    EXPECT_EQ(model->layer(), 5);
    EXPECT_EQ(part->layer(), 5);
    EXPECT_EQ(bare->layer(), 0);
    Tools::changeAllObjectLayernamesBasedOnRenderComponent(model->transform(), "NoSuchLayer");
    EXPECT_EQ(part->layer(), 5) << "an unknown name changes nothing";
    Tools::deactivateChildren(model);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(bare->activeSelf());

    // One living entry is enough for false. A Ref to a destroyed object counts as gone, and so
    // does a missing list.
    std::vector<engine::Ref<GameObject>> list{withCollider, plain};
    EXPECT_FALSE(Tools::allInstancesDestroyed(&list));
    engine::destroyImmediate(withCollider);
    EXPECT_FALSE(Tools::allInstancesDestroyed(&list));
    engine::destroyImmediate(plain);
    EXPECT_TRUE(Tools::allInstancesDestroyed(&list));
    EXPECT_TRUE(Tools::allInstancesDestroyed(nullptr));
}

TEST(ToolsSceneTest, ATerrainMaskComponentReadsTheLayerNames) {
    testsupport::Harness h;  // the game's layers: Water 4, Terrain 15
    // The masks are static, so they are zeroed first; the values below can then come only from the
    // component that is added next. They are set as soon as it is added, without a frame step.
    Tools::layermaskTerrain = Tools::layermaskTerrainWater = 0;
    GameObject::create("tools")->addComponent<Tools>();
    // A mask has one bit per layer number: Terrain gives 1 << 15, and the second mask adds Water's
    // 1 << 4.
    EXPECT_EQ(Tools::layermaskTerrain, 1 << 15);
    EXPECT_EQ(Tools::layermaskTerrainWater, (1 << 15) | (1 << 4));

    // The ray-down helpers use those masks.
    GameObject* ground = GameObject::create("ground");
    ground->setLayer(15);
    ground->addComponent<engine::BoxCollider>();
    ground->transform()->setLocalScale(Vector3(10, 1, 10));
    Vector3 pos(1, 5, 2);
    // The ground is a box of height 1 centred at 0, so its top is at 0.5. The ray from height 5
    // reaches it, and pos is moved onto the hit with x unchanged.
    EXPECT_TRUE(Tools::raycastDownTerrain(pos, 10));
    EXPECT_NEAR(pos.y, 0.5f, 1e-4f);
    EXPECT_NEAR(pos.x, 1.0f, 1e-4f);
    Vector3 high(1, 50, 2);
    EXPECT_FALSE(Tools::raycastDownTerrainWater(high, 10)) << "too short a ray";
    // From height 50 a ray of 10 ends at 40. On a miss the position passed in is not written.
    EXPECT_EQ(high, Vector3(1, 50, 2));
    Vector3 other(1, 5, 2);
    EXPECT_FALSE(Tools::raycastDown(other, 10, 1 << 4)) << "another layer";

    // A sphere swept sideways at a height: blocked by a wall, not by the target's own collider.
    GameObject* target = GameObject::create("target");
    target->transform()->setPosition(Vector3(0, 0, 20));
    target->addComponent<engine::BoxCollider>();
    GameObject* wall = GameObject::create("wall");
    wall->transform()->setPosition(Vector3(6, 1, 20));
    wall->addComponent<engine::BoxCollider>();
    // The wall spans x 5.5 to 6.5 at the swept height of 1, so the way towards +x is blocked and
    // the way towards -x is free. The mask ~0 takes in all layers, the target's own as well.
    EXPECT_TRUE(Tools::IsTargetBlocked_SphereCast(target->transform(), Vector3(1, 0, 0), 1, ~0));
    EXPECT_FALSE(Tools::IsTargetBlocked_SphereCast(target->transform(), Vector3(-1, 0, 0), 1, ~0));
    Tools::layermaskTerrain = Tools::layermaskTerrainWater = 0;
}

// ---- random values ----

TEST(ToolsRandomTest, DirectionsAreUnitAxesOrTenths) {
    // A fixed seed makes the draws repeatable, so the checks on counts below cannot fail by chance
    // from run to run.
    engine::Random::seed(7);
    std::set<std::tuple<float, float, float>> seen;
    for (int i = 0; i < 300; ++i) {
        const Vector3 d = Tools::returnRandomDir();
        ASSERT_FLOAT_EQ(d.magnitude(), 1.0f);
        // A length of 1 together with absolute parts that sum to 1 leaves room for just one
        // non-zero axis.
        ASSERT_EQ(std::abs(d.x) + std::abs(d.y) + std::abs(d.z), 1.0f);
        seen.insert({d.x, d.y, d.z});

        const Vector3 zx = Tools::returnRandomZXDir();
        ASSERT_EQ(zx.y, 0.0f);
        // x and z share their sign because one sign is applied to the whole vector; mixed signs
        // such as (0.3, 0, -0.5) do not occur.
        ASSERT_EQ(zx.x > 0, zx.z > 0) << "negated as a whole";
        ASSERT_GE(std::abs(zx.x), 0.1f - 1e-6f);
        ASSERT_LE(std::abs(zx.z), 1.0f);
    }
    EXPECT_EQ(seen.size(), 6u) << "every axis, both ways";

    const Vector3 d = Tools::returnRandomFloatinPointBasedDirection(Vector3(1, 0, 3));
    // Each component of the argument is a limit for its own axis, in both directions, so a zero
    // component stays zero.
    EXPECT_LE(std::abs(d.x), 1.0f);
    EXPECT_EQ(d.y, 0.0f);
    EXPECT_LE(std::abs(d.z), 3.0f);
}

TEST(ToolsRandomTest, WeightedPick) {
    engine::Random::seed(3);
    std::mt19937 mt(11);
    // Weights that are all zero fall through to the last index, here 2, while an empty list has no
    // index to give and returns -1.
    const std::vector<float> onlyLast{0, 0, 1}, allZero{0, 0, 0}, empty;
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Tools::doRandomSelect(onlyLast), 2);
        ASSERT_EQ(Tools::doRandomSelect(onlyLast, mt), 2);
        ASSERT_EQ(Tools::doRandomSelect(allZero), 2);
        ASSERT_EQ(Tools::doRandomSelect(allZero, mt), 2);
    }
    EXPECT_EQ(Tools::doRandomSelect(empty), -1);

    // Weights 1 : 3 give about a quarter of index 0.
    const std::vector<float> weights{1, 3};
    int zeros = 0, zerosMt = 0;
    for (int i = 0; i < 4000; ++i) {
        zeros += Tools::doRandomSelect(weights) == 0;
        zerosMt += Tools::doRandomSelect(weights, mt) == 0;
    }
    // Of 4000 draws a quarter is 1000, with a standard deviation of about 27, so a margin of 120
    // is more than four deviations wide.
    EXPECT_NEAR(zeros, 1000, 120);
    EXPECT_NEAR(zerosMt, 1000, 120);
}

// ---- targets ----

TEST(ToolsTargetsTest, NearestTargetSkipsItselfAndFilteredKindsAndPrefersTheLaterOnTies) {
    targetstest::Targets s;
    // A start value that no call would return shows that the index is overwritten with -1 when
    // nothing is found.
    int index = 7;
    EXPECT_EQ(Tools::returnNearestTarget(s.list, Vector3::zero(), Gval::GLOBALTYPE_FLAG::Nothing, index), nullptr);
    EXPECT_EQ(index, -1) << "empty list";

    ObjectGlobalInfo* me = s.add("me", Vector3(0, 0, 0));
    // The transform form leaves out the entry that belongs to that transform, so a list with just
    // the asker in it has no target.
    EXPECT_EQ(Tools::returnNearestTarget(s.list, me->transform(), Gval::GLOBALTYPE_FLAG::Nothing, index), nullptr);
    EXPECT_EQ(index, -1) << "only itself";

    ObjectGlobalInfo* left = s.add("left", Vector3(-5, 0, 0));
    ObjectGlobalInfo* right = s.add("right", Vector3(5, 0, 0));
    ObjectGlobalInfo* bear = s.add("bear", Vector3(1, 0, 0), Gval::GLOBALTYPE::Character_Bear);
    EXPECT_EQ(Tools::returnNearestTarget(s.list, me->transform(), Gval::GLOBALTYPE_FLAG::Nothing, index),
              bear->gameObject());
    // Indexes refer to the list as passed in (me 0, left 1, right 2, bear 3), not to a filtered
    // one. The flag Nothing switches the filter off, so the bear at distance 1 wins.
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Tools::returnNearestTarget(s.list, me->transform(), Gval::GLOBALTYPE_FLAG::Enemy, index),
              right->gameObject());
    EXPECT_EQ(index, 2) << "equal distances: the later entry";
    EXPECT_EQ(Tools::returnNearestTarget(s.list, me->transform(), Gval::GLOBALTYPE_FLAG::Enemy), right->gameObject());
    EXPECT_EQ(Tools::returnNearestTarget(s.list, Vector3(-4, 0, 0), Gval::GLOBALTYPE_FLAG::Enemy, index),
              left->gameObject());
    EXPECT_EQ(index, 1);
    // The position form has no self test.
    EXPECT_EQ(Tools::returnNearestTarget(s.list, Vector3(0, 0, 0), Gval::GLOBALTYPE_FLAG::Enemy, index),
              me->gameObject());

    // Without a kind table nothing passes a filter.
    ResLoad::instance.reset();
    EXPECT_EQ(Tools::returnNearestTarget(s.list, me->transform(), Gval::GLOBALTYPE_FLAG::Enemy, index), nullptr);
    EXPECT_EQ(index, -1);
    // The list keeps its entry for the bear after the object is gone. With the flag Nothing no
    // table is needed, so the search works again and passes over the dead entry.
    engine::destroyImmediate(bear->gameObject());
    EXPECT_EQ(Tools::returnNearestTarget(s.list, me->transform(), Gval::GLOBALTYPE_FLAG::Nothing, index),
              right->gameObject())
        << "gone entries are skipped";
}

TEST(ToolsTargetsTest, TargetsByDistanceAndRandomEnemies) {
    targetstest::Targets s;
    ObjectGlobalInfo* center = s.add("center", Vector3(0, 0, 0));
    s.add("near", Vector3(0, 0, 3));
    s.add("edge", Vector3(0, 0, 5));  // not nearer than 5
    s.add("bear", Vector3(1, 0, 0), Gval::GLOBALTYPE::Character_Bear);
    s.add("close", Vector3(0, 2, 0));
    Tools::TargetList found;
    // The distances are near 3, edge 5, bear 1 and close 2. The limit is exclusive, so edge drops
    // out, and the asker itself is left out too.
    Tools::returnTargetsBasedOnDistance(found, s.list, center->transform(), 5, Gval::GLOBALTYPE_FLAG::Nothing);
    std::vector<std::string> names;
    for (auto& e : found) names.push_back(e->name());
    EXPECT_THAT(names, ::testing::ElementsAre("close", "bear", "near")) << "last entry first";
    // The list is walked from its end and the finds are not sorted by distance, so callers cannot
    // take the first as the nearest.
    found.clear();
    Tools::returnTargetsBasedOnDistance(found, s.list, center->transform(), 5, Gval::GLOBALTYPE_FLAG::Enemy);
    EXPECT_EQ(found.size(), 2u);

    // Random enemies: each enemy index once, the player kind never.
    engine::Random::seed(5);
    // Index 0 counts as already picked. Of the enemies at 0, 1, 2 and 4 three are left, so a
    // request for ten returns 3, the number added and not the length of the list.
    std::vector<int> picked{0};
    EXPECT_EQ(Tools::returnRandomEnemyTargets(s.list, picked, Gval::GLOBALTYPE_FLAG::Nothing, 10, 200), 3);
    // The picks come in random order, so they are sorted before the comparison.
    std::sort(picked.begin(), picked.end());
    EXPECT_THAT(picked, ::testing::ElementsAre(0, 1, 2, 4));
    std::vector<int> two;
    EXPECT_EQ(Tools::returnRandomEnemyTargets(s.list, two, Gval::GLOBALTYPE_FLAG::Nothing, 2, 200), 2);
    EXPECT_EQ(two.size(), 2u);
    std::vector<int> none;
    EXPECT_EQ(Tools::returnRandomEnemyTargets(Tools::TargetList(), none, Gval::GLOBALTYPE_FLAG::Nothing, 2, 10), 0);
    EXPECT_EQ(Tools::returnRandomTarget(Tools::TargetList(), nullptr, Gval::GLOBALTYPE_FLAG::Nothing), nullptr);
    EXPECT_NE(Tools::returnRandomTarget(s.list, nullptr, Gval::GLOBALTYPE_FLAG::Nothing), nullptr);
}

TEST(ToolsTargetsTest, ConeAndAutoAim) {
    targetstest::Targets s;
    s.add("ahead", Vector3(0, 40, 10));  // height does not count in the cone
    s.add("side", Vector3(10, 0, 8));    // 51 degrees off
    s.add("far", Vector3(0, 0, 30));
    Tools::TargetList cone;
    // The angle is the full opening, 45 degrees to each side, so "side" at 51 is out, and "far" is
    // beyond the range of 20. Both the offset and the axis are flattened to the ground, which puts
    // "ahead" at distance 10 and angle 0 despite its height of 40.
    Tools::getEnemiesInCone(s.list, Vector3(0, 5, 0), Vector3(0, -1, 1), 90, 20, cone);
    ASSERT_EQ(cone.size(), 1u);
    EXPECT_EQ(cone[0]->name(), "ahead");

    GameObject* shooter = GameObject::create("shooter");
    auto* body = shooter->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity(Vector3(0, 0, 10));
    Tools::TargetList aimList{s.list[1]};  // "side": 51 degrees from the velocity, 12.8 away
    // Here the angle counts to each side of the velocity, unlike the full opening of the cone: 51
    // degrees pass with 60 and fail with 45. The aim point lies 30 units out towards the target,
    // about (23.4, 0.1, 18.7).
    const Vector3 aimed = Tools::autoAimToTarget(aimList, Vector3::zero(), "", 60, shooter->transform());
    const float alpha = std::atan2(8.0f, 10.0f);
    EXPECT_NEAR(aimed.x, std::cos(alpha) * 30, 1e-3f);
    EXPECT_NEAR(aimed.y, 0.1f, 1e-6f);
    EXPECT_NEAR(aimed.z, std::sin(alpha) * 30, 1e-3f);
    // Without a fitting target the shot goes straight on along the velocity, which here gives (0,
    // 0, 20).
    EXPECT_EQ(Tools::autoAimToTarget(aimList, Vector3::zero(), "", 45, shooter->transform()), Vector3(0, 0, 20))
        << "outside the aiming angle";
    // "far" stands exactly in the direction of flight, so the angle fits and the distance alone
    // rules it out.
    Tools::TargetList farList{s.list[2]};
    EXPECT_EQ(Tools::autoAimToTarget(farList, Vector3::zero(), "", 90, shooter->transform()), Vector3(0, 0, 20))
        << "30 away is too far";
}

TEST(ToolsTargetsTest, FirstOrderInterceptTime) {
    struct Case {
        const char* name;
        float shotSpeed;
        Vector3 position, velocity;
        float time;
    };
    // The time solves |position + velocity x t| = shotSpeed x t. Going away at 1 before a shot of
    // 2 means 10 + t = 2t, so t = 10; coming closer means 10 - t = 2t, so t = 10/3. Equal speeds
    // remove the square term and need the linear form. Cases that cannot be met give 0. A target
    // at rest gives 0 as well, which does not shift the aim point because velocity x time is zero
    // either way.
    const Case cases[] = {
        {"target standing still", 5, {10, 0, 0}, {0, 0, 0}, 0},
        {"as fast as the shot, coming closer (linear)", 1, {10, 0, 0}, {-1, 0, 0}, 5},
        {"as fast as the shot, going away (linear, negative)", 1, {10, 0, 0}, {1, 0, 0}, 0},
        {"going away, slower than the shot", 2, {10, 0, 0}, {1, 0, 0}, 10},
        {"coming closer, slower than the shot", 2, {10, 0, 0}, {-1, 0, 0}, 10.0f / 3.0f},
        {"going away, faster than the shot", 1, {10, 0, 0}, {3, 0, 0}, 0},
        {"crossing too fast: no root", 1, {10, 0, 0}, {0, 3, 0}, 0},
        {"one double root", 1, {1, 1, 0}, {-2, -2, 1}, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Tools::FirstOrderInterceptTime(c.shotSpeed, c.position, c.velocity), c.time, 1e-4f) << c.name;

    // The aim point uses the velocity relative to the shooter.
    const Vector3 aim = Tools::FirstOrderIntercept(Vector3(0, 0, 0), Vector3(0, 0, 1), 2, Vector3(10, 0, 0),
                                                   Vector3(1, 0, 1));
    // The relative velocity is (1, 0, 1) - (0, 0, 1) = (1, 0, 0), which gives t = 10 as in the
    // table above, so the aim point is 10 + 10 x 1 = 20. The shared motion along z cancels out.
    EXPECT_NEAR(aim.x, 20, 1e-3f);
    EXPECT_NEAR(aim.z, 0, 1e-3f);
    EXPECT_EQ(Tools::getDirection(Vector3(1, 1, 1), Vector3(1, 1, 4)), Vector3(0, 0, 1));
}

// ---- canvas, camera and UI ----

namespace {

float rad(float deg) { return deg * engine::Mathf::Deg2Rad; }

// Where the camera's view ray through a viewport point meets the ground plane.
Vector3 groundHit(const engine::Camera* cam, Vector2 viewport, float groundY) {
    const engine::Ray ray = cam->viewportPointToRay(Vector3(viewport.x, viewport.y, 0));
    // Solves origin.y + t x direction.y = groundY. The ray must not run parallel to the ground, or
    // this divides by zero.
    const float t = (groundY - ray.origin.y) / ray.direction.y;
    return ray.origin + ray.direction * t;
}

}  // namespace

TEST(ToolsCameraTest, ViewSizesAgreeWithTheCamera) {
    testsupport::Harness h;
    auto* cam = GameObject::create("cam")->addComponent<engine::Camera>();
    cam->fieldOfView = 50;
    cam->setAspect(1.5f);
    const Vector2 quick = Tools::cameraViewportSize(50, 1.5f, 20);
    const Vector2 measured = Tools::cameraViewportSize_slow(cam, 20);
    EXPECT_NEAR(quick.x, measured.x, 1e-3f);
    EXPECT_NEAR(quick.y, measured.y, 1e-3f);
    // The view height at distance 20 is 2 x 20 x tan(25 degrees), about 18.65; the field of view
    // is the vertical one, and the width is that height times the aspect.
    EXPECT_NEAR(quick.y, 2 * 20 * std::tan(rad(25)), 1e-3f);
    // Sprite size times scale over the view size, per axis: 2 x 3 / 12 = 0.5 and 4 x 0.5 / 8 =
    // 0.25.
    EXPECT_EQ(Tools::spriteViewportSize(Vector2(2, 4), Vector3(3, 0.5f, 1), Vector2(12, 8)), Vector2(0.5f, 0.25f));
}

TEST(ToolsCameraTest, GroundFootprintsOfATiltedCamera) {
    testsupport::Harness h;
    const Vector3 camPos(3, 20, 100);
    GameObject* go = GameObject::create("cam");
    go->transform()->setPosition(camPos);
    // A pitch of 35 with half the field of view of 40 gives view rays between 15 and 55 degrees
    // below the horizon, so all four corners meet the ground.
    go->transform()->setEulerAngles(Vector3(35, 0, 0));
    auto* cam = go->addComponent<engine::Camera>();
    cam->fieldOfView = 40;
    cam->setAspect(2);

    float height = 0, widthFar = 0, widthNear = 0;
    const Vector3 center = Tools::cameraViewportSizeAtGroundLevel(camPos, 2, 40, 2, 35, height, widthFar, widthNear);
    const Vector3 nearMid = groundHit(cam, {0.5f, 0}, 2), farMid = groundHit(cam, {0.5f, 1}, 2);
    // The camera is 18 above the ground, so the near edge lies 18 / tan(55) = 12.6 ahead and the
    // far edge 18 / tan(15) = 67.2, a depth of about 54.6.
    EXPECT_NEAR(height, farMid.z - nearMid.z, 1e-2f);
    // The centre is the midpoint of the two edges, about 39.9 ahead, and not the point the camera
    // looks at, which perspective puts nearer at 18 / tan(35) = 25.7.
    EXPECT_NEAR(center.z, (nearMid.z + farMid.z) / 2, 1e-2f);
    EXPECT_EQ(center.x, 3.0f);
    EXPECT_EQ(center.y, 2.0f);
    EXPECT_NEAR(widthNear, groundHit(cam, {1, 0}, 2).x - groundHit(cam, {0, 0}, 2).x, 1e-2f);
    EXPECT_NEAR(widthFar, groundHit(cam, {1, 1}, 2).x - groundHit(cam, {0, 1}, 2).x, 1e-2f);

    cam->orthographic = true;
    // The size is half the view height, so the view is 12 high and 24 wide at aspect 2. Tilted by
    // 35 degrees the height covers 12 / sin(35), about 20.9, of ground, while the width is the
    // same at both edges.
    cam->orthographicSize = 6;
    float orthoHeight = 0, orthoWidth = 0;
    const Vector3 orthoCenter =
        Tools::cameraViewportSizeAtGroundLevelOrtho(camPos, 2, 6, 2, 35, orthoHeight, orthoWidth);
    const Vector3 bottom = groundHit(cam, {0.5f, 0}, 2), top = groundHit(cam, {0.5f, 1}, 2);
    EXPECT_NEAR(orthoHeight, top.z - bottom.z, 1e-2f) << "the view's height laid onto the ground";
    EXPECT_NEAR(orthoWidth, 24, 1e-4f);
    // With parallel rays the midpoint of the footprint and the hit of the central ray coincide,
    // unlike in the perspective case.
    EXPECT_NEAR(orthoCenter.z, groundHit(cam, {0.5f, 0.5f}, 2).z, 1e-2f);
}

TEST(ToolsCanvasTest, WorldAndCanvasConversions) {
    uitest::UiScene ui;  // an 800 x 600 overlay canvas
    auto* cam = GameObject::create("cam")->addComponent<engine::Camera>();
    // The camera gets the proportions of the canvas, so that one viewport point means the same
    // spot in both.
    cam->setAspect(800.0f / 600.0f);
    engine::RectTransform* canvasRect = ui.root();
    // The canvas rectangles are read right below without a frame in between, so they have to be
    // brought up to date here.
    engine::Canvas::forceUpdateCanvases();

    // A point straight ahead of the camera lies at the middle of the screen canvas.
    const Vector2 middle = Tools::WorldToCanvasPosition(ui.canvas, canvasRect, cam, Vector3(0, 0, 10));
    EXPECT_NEAR(middle.x, 400, 1e-2f);
    EXPECT_NEAR(middle.y, 300, 1e-2f);

    // A canvas object in the upper right quarter maps to the same viewport point of the camera.
    auto* marker = ui.add("marker", canvasRect, Vector2(600, 450), Vector2(0, 0));
    // The marker's place as a share of the canvas: 600 / 800 and 450 / 600 are both 0.75.
    const Vector3 viewport = Tools::CanvasWorldPosToViewportPoint(marker->transform()->position(), canvasRect);
    EXPECT_NEAR(viewport.x, 0.75f, 1e-4f);
    EXPECT_NEAR(viewport.y, 0.75f, 1e-4f);
    const Vector3 world = Tools::canvasObjectToCamera(marker->transform(), canvasRect, cam, 10);
    const Vector3 expected = cam->viewportToWorldPoint(Vector3(0.75f, 0.75f, 10));
    EXPECT_NEAR(world.x, expected.x, 1e-3f);
    EXPECT_NEAR(world.y, expected.y, 1e-3f);
    EXPECT_NEAR(world.z, 10, 1e-3f);
    // Anchored positions count from the middle of the canvas: (0.75 - 0.5) x 800 = 200 and (0 -
    // 0.5) x 600 = -300.
    EXPECT_EQ(Tools::ViewportPosToCanvasAnchoredPos(canvasRect, Vector2(0.75f, 0)), Vector2(200, -300));
}

TEST(ToolsCanvasTest, GraphicsRaycastListsTheHitsAndNeedsAnEventSystem) {
    uitest::UiScene ui;
    auto* image = ui.add("button", ui.root(), Vector2(100, 100), Vector2(50, 50));
    Tools::GraphicsRaycast(nullptr, Vector3(120, 120, 0));
    ASSERT_EQ(Tools::GraphicsRaycast_list.size(), 1u);
    EXPECT_EQ(Tools::GraphicsRaycast_list[0].gameObject.get(), image->gameObject());
    // A cast that meets nothing empties the shared list, so hits from the cast before do not
    // linger.
    Tools::GraphicsRaycast(nullptr, Vector3(300, 300, 0));
    EXPECT_TRUE(Tools::GraphicsRaycast_list.empty());

    // Fills the list again, so that a call that leaves it alone can be told from one that clears
    // it.
    Tools::GraphicsRaycast(nullptr, Vector3(120, 120, 0));
    engine::destroyImmediate(ui.events->gameObject());
    Tools::GraphicsRaycast(nullptr, Vector3(300, 300, 0));
    EXPECT_EQ(Tools::GraphicsRaycast_list.size(), 1u) << "without an event system the list is left as it was";
    // The list is static and would otherwise carry an entry from this scene into later tests.
    Tools::GraphicsRaycast_list.clear();
}

TEST(ToolsCanvasTest, ScrollGridSizes) {
    uitest::UiScene ui;
    auto* viewport = ui.add("view", ui.root(), Vector2(0, 0), Vector2(200, 200));
    auto* scroll = viewport->gameObject()->addComponent<engine::ScrollRect>();
    GameObject* gridObject = GameObject::createWithRectTransform("grid");
    auto* gridRect = uitest::UiScene::place(gridObject, viewport->transform(), Vector2(0, 0), Vector2(10, 10));
    auto* grid = gridObject->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize(Vector2(100, 40));
    grid->setSpacing(Vector2(10, 6));
    grid->setPadding(engine::RectOffset{5, 5, 3, 2});
    scroll->setContent(gridRect);
    // Unrestricted movement does not pull the content back into the view, so the scroll positions
    // read below are the ones the helpers set.
    scroll->setMovementType(engine::ScrollRect::MovementType::Unrestricted);

    Tools::setScrollRectSizeHorizontal(gridRect, scroll, 3);
    // Three columns of cell plus spacing: 3 x (100 + 10) = 330. This form adds no padding and
    // keeps the last gap.
    EXPECT_FLOAT_EQ(gridRect->rect().width, 330);
    EXPECT_EQ(gridRect->anchorMin(), Vector2(0, 0)) << "anchors kept";
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);

    Tools::setScrollRectSizeVertical(gridRect, scroll, 2);
    // The vertical form adds the top and bottom padding and takes off the gap after the last row:
    // 2 x 46 + 3 + 2 - 6 = 91.
    EXPECT_FLOAT_EQ(gridRect->rect().height, 2 * 46 + 3 + 2 - 6);

    Tools::setScrollRectPositionAndSize(gridRect, scroll, 1, 4);
    // Four steps lie between five columns, so the width covers 5; the side padding of 10 and the
    // surplus gap of 10 cancel out. Step 1 of 4 gives the scroll position 0.25.
    EXPECT_FLOAT_EQ(gridRect->rect().width, 5 * 110 + 10 - 10);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);
    Tools::setScrollRectPositionAndSize(gridRect, scroll, 1, 0);  // no steps: no division by zero
    EXPECT_FALSE(std::isnan(gridRect->anchoredPosition().x));
}

TEST(ToolsCanvasTest, NotificationObjectsSitAtTheirAnchorSpot) {
    uitest::ScreenSize screen(800, 600);
    testsupport::TempContent content;
    content.write("ProjectSettings/Layers.json", R"({"layers": ["Default"]})");
    content.write("Prefabs/Note.json",
                  R"({"name": "Note", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]})");
    testsupport::Harness::Options o;
    o.contentRoot = content.root();
    testsupport::Harness h(o);
    GameObject* holder = GameObject::createWithRectTransform("holder");
    auto* parent = static_cast<engine::RectTransform*>(holder->transform());
    parent->setSizeDelta(Vector2(400, 200));

    struct Case {
        int anchor;
        Vector2 position;
    };
    // The anchors number a 3 x 3 grid row by row from the upper left. The object stays inside its
    // parent, so the offsets are (400 - 100) / 2 = 150 and (200 - 50) / 2 = 75, with y positive
    // upwards.
    for (const Case& c : {Case{8, {150, -75}}, Case{0, {-150, 75}}, Case{4, {0, 0}}, Case{5, {150, 0}}}) {
        GameObject* note = Tools::addNotificationObject("Prefabs/Note", parent, c.anchor, nullptr, Vector3(100, 50, 1));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->transform()->parent(), parent);
        EXPECT_EQ(static_cast<engine::RectTransform*>(note->transform())->anchoredPosition(), c.position)
            << "anchor " << c.anchor;
    }
    EXPECT_EQ(Tools::addNotificationObject("Prefabs/Missing", parent), nullptr);
}

// ---- effects and measures ----

TEST(ToolsEffectsTest, EffectsFollowTheirParentAndEndAfterThreeSeconds) {
    testsupport::TempContent content;
    content.write("ProjectSettings/Layers.json", R"({"layers": ["Default"]})");
    content.write("Prefabs/Effects/Puff.json",
                  R"({"name": "Puff", "rotation": [0, 90, 0], "components": [{"$type": "ParticleSystem"}]})");
    testsupport::Harness::Options o;
    o.contentRoot = content.root();
    testsupport::Harness h(o);
    h.setFrameTime(0.25);
    auto prefab = engine::Resources::load<GameObject>("Prefabs/Effects/Puff");
    ASSERT_TRUE(prefab);
    GameObject* holder = GameObject::create("holder");

    // The position comes from the call and the rotation from the prefab, while the last argument
    // overrides the particle limit. Without it, as for plain below, the prefab's own limit stays.
    engine::Ref<GameObject> puff = Tools::PlayEffectAsset(Vector3(1, 2, 3), prefab, holder->transform(), 7);
    ASSERT_TRUE(puff);
    EXPECT_EQ(puff->transform()->parent(), holder->transform());
    EXPECT_EQ(puff->transform()->position(), Vector3(1, 2, 3));
    EXPECT_NEAR(puff->transform()->eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(puff->getComponent<engine::ParticleSystem>()->main().maxParticles, 7);
    engine::Ref<GameObject> plain = Tools::PlayEffectAsset(Vector3(0, 0, 0), prefab);
    EXPECT_EQ(plain->transform()->parent(), nullptr);
    EXPECT_EQ(plain->getComponent<engine::ParticleSystem>()->main().maxParticles,
              prefab->getComponent<engine::ParticleSystem>()->main().maxParticles);
    EXPECT_EQ(Tools::PlayEffectAsset(Vector3(0, 0, 0), nullptr), nullptr);

    // Ten steps of 0.25 s end at 2.5 s and three more at 3.25 s, on either side of the
    // three-second lifetime.
    h.step(10);  // 2.5 s
    EXPECT_TRUE(puff);
    h.step(3);
    EXPECT_FALSE(puff);
    EXPECT_FALSE(plain);
}

TEST(ToolsMeasuresTest, ClipLengthsAndMeshExtents) {
    testsupport::Harness h;
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    engine::AnimatorState idle, jump;
    // idle names no clip and is found by its state name. jump names one, so the lookup goes by
    // "jump", and the state name "JumpState" yields 0 like any unknown name.
    idle.name = "Idle";
    idle.length = 1.5f;
    jump.name = "JumpState";
    jump.clip = "jump";
    jump.length = 0.75f;
    layer.states = {idle, jump};
    controller->layers.push_back(layer);
    GameObject* actor = GameObject::create("actor");
    auto* animator = actor->addComponent<engine::Animator>();
    animator->setController(controller);
    EXPECT_FLOAT_EQ(Tools::GetAnimationClipLength(animator, "Idle"), 1.5f);
    EXPECT_FLOAT_EQ(Tools::GetAnimationClipLength(animator, "jump"), 0.75f) << "by the clip's name";
    EXPECT_EQ(Tools::GetAnimationClipLength(animator, "JumpState"), 0.0f);
    EXPECT_EQ(Tools::GetAnimationClipLength(nullptr, "Idle"), 0.0f);

    // A unit cube scaled by 2 in x and 4 in z, standing at x 5.
    GameObject* block = GameObject::create("block");
    block->transform()->setPosition(Vector3(5, 0, -1));
    block->transform()->setLocalScale(Vector3(2, 1, 4));
    auto cube = engine::Mesh::primitive(engine::PrimitiveType::Cube);
    EXPECT_FLOAT_EQ(Tools::GetWorldSpaceSizeX(cube.get(), block->transform()), 2);
    EXPECT_FLOAT_EQ(Tools::GetWorldSpaceSizeZ(cube.get(), block->transform()), 4);
    // The cube reaches half its scaled size to each side of the position: 5 - 1 to 5 + 1 in x, and
    // -1 - 2 to -1 + 2 in z. The Vector2 holds the lower bound first.
    EXPECT_EQ(Tools::GetWorldBoundsX(cube.get(), block->transform()), Vector2(4, 6));
    EXPECT_EQ(Tools::GetWorldBoundsZ(cube.get(), block->transform()), Vector2(-3, 1));
    auto empty = std::make_shared<engine::Mesh>();
    // A mesh without vertices has no extent, so the size is 0 and not a leftover of the bounds
    // search.
    EXPECT_EQ(Tools::GetWorldSpaceSizeX(empty.get(), block->transform()), 0.0f);
}
