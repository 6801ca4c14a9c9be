#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/frame/Tools.h"

namespace {

constexpr std::int64_t ticksPerMs = 10000;

// Sets the process time zone for one test.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
        setenv("TZ", tz, 1);
        tzset();
    }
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
    EXPECT_TRUE(Tools::flagCheck(6, 4));
    EXPECT_FALSE(Tools::flagCheck(6, 5));
    EXPECT_TRUE(Tools::flagContains(6, 5));
    EXPECT_FALSE(Tools::flagContains(6, 1));
    EXPECT_EQ(Tools::flagSet(6, 1), 7);
    EXPECT_EQ(Tools::flagClear(7, 5), 2);
    EXPECT_EQ(Tools::intToFlag(33), 2);
    EXPECT_EQ(Tools::intToFlag(31), INT32_MIN);
    EXPECT_EQ(Tools::IndexToNegativeInt(0), -1);
    EXPECT_EQ(Tools::IndexToNegativeInt(5), -6);
}

TEST(ToolsTest, ClockReadingsAgreeWithTheSystemClock) {
    const auto unixSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>((Tools::getTicks() - Tools::TicksEpoch) / 10000000), double(unixSeconds), 2.0);
    EXPECT_NEAR(Tools::getSecondsSinceEpoch(), double(unixSeconds), 2.0);
    EXPECT_EQ(Tools::SecondsSinceEpochToDateTime(86400).time_since_epoch().count(), 86400);
}

TEST(ToolsTest, TimeSinceTruncatesAndSaturates) {
    const std::int64_t now = Tools::getTicks();
    EXPECT_EQ(Tools::timeSince(now - 15000), 1);
    EXPECT_EQ(Tools::timeSince(now - 30LL * 86400 * 1000 * ticksPerMs), 2147483647);
    EXPECT_EQ(Tools::timeSince(now - 21474836480000LL), 2147483647);
    EXPECT_LT(Tools::timeSince(now + 5000 * ticksPerMs), -4000);
}

TEST(ToolsTest, LocalClockReadingsFollowTheTimeZone) {
    ScopedTimeZone tz("XYZ-3");  // three hours east of UTC
    const int offset = Tools::getSecondsSinceEpochNow() - Tools::getSecondsSinceEpoch();
    EXPECT_NEAR(offset, 3 * 3600, 2);
    const int dayStart = Tools::getSecondsSinceEpochFromOnlyFullDays();
    EXPECT_EQ(dayStart % 86400, 0);
    const int intoDay = Tools::getSecondsSinceEpochNow() - dayStart;
    EXPECT_GE(intoDay, 0);
    EXPECT_LT(intoDay, 86400 + 2);
    EXPECT_THAT(Tools::timeString(), ::testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9][0-9][0-9]"));
}

TEST(ToolsTest, TimerPassed) {
    EXPECT_TRUE(Tools::TimerPassed(1.0f, 3.0f, 2.0f));
    EXPECT_FALSE(Tools::TimerPassed(1.0f, 2.5f, 2.0f));
    EXPECT_TRUE(Tools::TimerPassed(5.0f, 4.0f, 100.0f));  // the clock went back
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
    const auto hms = static_cast<std::string (*)(int)>(&Tools::returnTimeInHoursMinutesSecondsFormat);
    const auto dhms = &Tools::returnTimeInDaysHoursMinutesSecondsFormat;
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
    EXPECT_EQ(Tools::returnTimeInHoursMinutesSecondsFormat(42, true), "42 s");
    EXPECT_EQ(Tools::returnTimeInHoursMinutesSecondsFormat(61, true), "1m");
}

TEST(ToolsTest, NumberSpacing) {
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"}, {"1 000", "1 000"}, {"123", "123 "}, {"12345", "12 345 "}, {"1234567", "1 234 567 "}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Tools::addNumberSpacing(in), out) << in;
}

TEST(ToolsTest, ColourTexts) {
    EXPECT_EQ(Tools::returnColorHexValue(engine::Color(1.0f, 0.5f, 0.0f, 0.3f)), "#FF7F00");
    EXPECT_EQ(Tools::returnColorHexValue(engine::Color(0.0f, 0.04f, 1.0f)), "#000AFF");
    EXPECT_EQ(Tools::changeStringColor("Hi", engine::Color(1.0f, 0.0f, 0.0f)), "<color=#FF0000>Hi</color>");
    EXPECT_EQ(Tools::changeStringColor("Hi", engine::Color32(255, 128, 1, 0)), "<color=#FF8001>Hi</color>");
}

TEST(ToolsTest, StringFormatReplacesNumberedPlaceholders) {
    const std::vector<std::string> args = {"ab", "7"};
    EXPECT_EQ(Tools::stringFormat("{1}-{0}-{1}", args), "7-ab-7");
    EXPECT_EQ(Tools::stringFormat("[{0,4}][{0,-4}]", args), "[  ab][ab  ]");
    EXPECT_EQ(Tools::stringFormat("{{{0}}} {1:D3}", args), "{ab} 7");

    std::vector<std::string> logged;
    engine::Log::setSink([&](engine::LogLevel, const std::string& text) { logged.push_back(text); });
    EXPECT_EQ(Tools::stringFormat("{2}", args), "{2}");
    EXPECT_EQ(Tools::stringFormat("{0", args), "{0");
    EXPECT_EQ(Tools::stringFormat("x}", args), "x}");
    engine::Log::resetSink();
    EXPECT_EQ(logged.size(), 3u);
}

TEST(ToolsTest, SmallTextOperations) {
    EXPECT_EQ(Tools::getArgumentIndexFromString("Win {0} koins"), 5);
    EXPECT_EQ(Tools::getArgumentIndexFromString("{} then {x}"), 9);
    EXPECT_EQ(Tools::getArgumentIndexFromString("none {10}"), -1);
    EXPECT_EQ(Tools::parsePrice("1,99 \xE2\x82\xAC"), "1.99");
    EXPECT_EQ(Tools::parsePrice("US$ 4.50"), "4.50");

    const std::pair<const char*, const char*> extensions[] = {
        {"photo.png", ".png"}, {"a.b", ""}, {"ab.c.tar", ".tar"}, {"noext", ""},
    };
    for (const auto& [in, out] : extensions) EXPECT_EQ(Tools::ParseFileExtension(in), out) << in;
    EXPECT_EQ(Tools::ParseFileName("dir/sub\\file.txt"), "file.txt");
    EXPECT_EQ(Tools::ParseFolderFromFilePath("dir/sub\\file.txt"), "dir/sub\\");
    EXPECT_EQ(Tools::ParseFolderFromFilePath("a/file.txt"), "");  // the separator stands at position 1
    EXPECT_EQ(Tools::ParseFileName("a/file.txt"), "a/file.txt");
}

TEST(ToolsTest, NicknameFilterKeepsLettersNumbersPunctuationAndCurrency) {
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
    const Case cases[] = {
        {"1.2.3", 1002003, true},     {"1.2.x", 1002000, false}, {"1.1000.0", 1999000, false},
        {"1.-4.2", 1000002, false},   {"7", 7, true},            {"", 0, false},
        {"2.0.0.1", 2000000001, true},
    };
    for (const Case& c : cases) {
        int ovi = -1;
        EXPECT_EQ(Tools::generateApplicationVersionInt(c.text, ovi), c.clean) << c.text;
        EXPECT_EQ(ovi, c.value) << c.text;
    }
}

TEST(ToolsTest, ByteCounts) {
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
    EXPECT_FALSE(Tools::DeserializeDictionary("[1, 2]", error).has_value());
}
