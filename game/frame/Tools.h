#pragma once
// General helpers: bit flags, clock readings, duration and number texts and small text operations.
//
// Positions and lengths of texts count UTF-16 code units, as everywhere else in the game.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"

namespace engine {
class Transform;
}

class Tools {
public:
    // ---- scene objects ----
    // Detaches and destroys every child of parent, last child first; nothing for a null parent.
    static void destroyChildren(engine::Transform* parent);

    // ---- bit flags (32-bit ints) ----
    // Every bit of flag is set in val.
    static constexpr bool flagCheck(int val, int flag) { return (val & flag) == flag; }
    // val and flag share a bit.
    static constexpr bool flagContains(int val, int flag) { return (val & flag) != 0; }
    static constexpr int flagSet(int val, int flag) { return val | flag; }
    static constexpr int flagClear(int val, int flag) { return val & ~flag; }
    static constexpr int intToFlag(int val) { return static_cast<int>(1u << (val & 31)); }
    static constexpr int IndexToNegativeInt(int index) { return ~index; }

    // ---- clock: a tick is 100 ns, counted from 0001-01-01 00:00:00 ----
    // The tick count of 1970-01-01 00:00:00.
    static constexpr std::int64_t TicksEpoch = 621355968000000000LL;

    // The current UTC time in ticks. Safe on any thread.
    static std::int64_t getTicks();
    // Milliseconds from ticks to now, truncated toward zero; 2147483647 when 2^31 ms or more have
    // passed; negative for a tick count in the future. Safe on any thread.
    static int timeSince(std::int64_t ticks);
    // Whole seconds since 1970 in UTC.
    static int getSecondsSinceEpoch();
    // The same read from the local wall clock (off from the UTC form by the time-zone offset).
    static int getSecondsSinceEpochNow();
    // The local calendar date of today at 00:00:00, as seconds since 1970.
    static int getSecondsSinceEpochFromOnlyFullDays();
    static std::chrono::sys_seconds SecondsSinceEpochToDateTime(int secondsSinceEpoch);
    // The local time now as "HH:mm:ss.fff".
    static std::string timeString();
    // The duration has passed, or the clock went back past timeStart.
    static bool TimerPassed(float timeStart, float timeCurrent, float duration);

    // ---- duration texts (whole seconds) ----
    // "hh:mm:ss", with "d." in front from one day on and "-" when negative: 3725 is "01:02:05".
    static std::string returnTimeInHoursMinutesSecondsFormat_SeparatedByColons(int seconds);
    // Minutes (whole days not counted, at most 999), "m ", two-digit seconds, "s": 125 is "2m 05s".
    static std::string returnTimeInMinutesSecondsFormat(int seconds);
    // Whole hours "h " and minutes "m", or the seconds alone with "s": 3660 is "1h 1m", 42 is "42s".
    static std::string returnTimeInHoursMinutesSecondsFormat(int seconds);
    static std::string returnTimeInHoursMinutesSecondsFormat(int seconds, bool extraSpaceToSeconds);
    // From one day on the days "d " and the hours "h"; under a day the form above.
    static std::string returnTimeInDaysHoursMinutesSecondsFormat(int seconds);

    // ---- texts ----
    // Groups of three digits with a blank in front of each from the end: "12345" is "12 345 ".
    // Shorter than 3, or already holding a blank: unchanged.
    static std::string addNumberSpacing(std::string_view number);
    // "#RRGGBB" from channels 0..1; alpha is not used.
    static std::string returnColorHexValue(const engine::Color& textColor);
    // "<color=#RRGGBB>s</color>".
    static std::string changeStringColor(std::string_view s, const engine::Color& textColor);
    static std::string changeStringColor(std::string_view s, const engine::Color32& textColor);
    // Replaces the numbered placeholders {0}, {1,-5} ... by the arguments ("{{" and "}}" stand for
    // braces). A malformed text or a missing argument logs an error and gives the text unchanged.
    static std::string stringFormat(std::string_view text, std::span<const std::string> args);
    // The position just inside the first one-character placeholder ("{x}"), or -1.
    static int getArgumentIndexFromString(std::string_view s);
    // Only digits, "," and "." kept; then every "," becomes ".": "1,99 €" is "1.99".
    static std::string parsePrice(std::string_view stringToParse);
    // Keeps letters, numbers, punctuation and currency signs of a typed name; drops everything
    // else (blanks, symbols, marks, control characters, characters outside the basic plane).
    static std::string sanitizeTextMeshProInputText(std::string_view text);
    // "1.2.3" as 1002003. False when a part was not a number or was clamped to 0..999.
    static bool generateApplicationVersionInt(std::string_view appVer, int& ovi);
    // A byte count in units of 1024 with `decimals` digits: 1536 with 1 is "1.5KB".
    static std::string bytesToHumanReadable(std::int64_t bytes, std::uint8_t decimals);
    // The separators below are "/" and "\" standing at position 2 or later.
    // The text after the last separator; the whole path when there is none.
    static std::string ParseFileName(std::string_view path);
    // The path up to and including the last separator; empty when there is none.
    static std::string ParseFolderFromFilePath(std::string_view path);
    // From the last "." at position 2 or later, the point included; empty when there is none.
    static std::string ParseFileExtension(std::string_view filename);
    // A JSON object as a map; nothing when the text cannot be read, with the reason in error.
    static std::optional<std::map<std::string, nlohmann::json>> DeserializeDictionary(std::string_view json,
                                                                                      std::string& error);
    // The application's files folder.
    static std::string getPersistentDataPath();
};
