#pragma once
// The one wall clock the game reads dates and times from: time stamps, the server clock's base,
// the daily and weekly calendars, the analytics service. By default it is the system clock in the
// system's time zone; a test sets a fixed instant (and moves it on by hand) or its own source,
// and may fix the offset of local time from UTC so that local dates do not depend on the machine.
// The frame clock (engine::Time) is separate: it measures frames, not dates.
//
// Safe to call from any thread; tests set it from the main thread while nothing else reads it
// concurrently in a way that matters.

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>

namespace engine {

class WallClock {
public:
    using clock = std::chrono::system_clock;
    using time_point = clock::time_point;
    using Source = std::function<time_point()>;

    // The current UTC instant.
    static time_point now();
    // Local broken-down time of an instant (tm_gmtoff holds its offset from UTC in seconds).
    static std::tm localTime(time_point t);
    // The offset of local time from UTC at an instant.
    static std::chrono::seconds utcOffset(time_point t);

    // A fixed instant: now() answers it until it is moved on or the clock is reset.
    static void setFixed(time_point t);
    // Moves a fixed instant on; ignored while the clock follows a source or the system clock.
    static void advance(clock::duration d);
    // A source of instants (a server clock, a test's script); empty: the system clock.
    static void setSource(Source source);
    // A fixed offset of local time from UTC; none: the system's time zone.
    static void setUtcOffset(std::optional<std::chrono::seconds> offset);
    // Back to the system clock in the system's time zone.
    static void reset();
};

}  // namespace engine
