/*
 * Answers time queries from one mutex-guarded state. A fixed instant wins over a source, and a
 * source over the system clock; the UTC offset is independent of that choice and affects only
 * local time.
 */
#include "engine/app/WallClock.h"

#include <mutex>

namespace engine {

namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<WallClock::time_point> fixed;
    WallClock::Source source;
    std::optional<std::chrono::seconds> utcOffset;
};

// Built on first use, so the clock also works during the static initialisation of other files.
ClockState& state() {
    static ClockState s;
    return s;
}

}  // namespace

WallClock::time_point WallClock::now() {
    ClockState& s = state();
    Source source;
    {
        std::lock_guard lock(s.mutex);
        if (s.fixed) return *s.fixed;
        source = s.source;
    }
    // the source runs outside the lock: it may read other clocks that take their own locks
    return source ? source() : clock::now();
}

std::tm WallClock::localTime(time_point t) {
    std::optional<std::chrono::seconds> offset;
    {
        ClockState& s = state();
        std::lock_guard lock(s.mutex);
        offset = s.utcOffset;
    }
    // floor rounds down before 1970 too: -0.5 s becomes -1, where a plain cast would give 0.
    const auto secs = std::chrono::floor<std::chrono::seconds>(t.time_since_epoch());
    std::tm out{};
    if (offset) {
        // With an offset of 7200 s, 23:30 UTC is shifted to 01:30 of the next day; gmtime_r then
        // splits it without consulting the system's time zone.
        const std::time_t shifted = std::time_t((secs + *offset).count());
        gmtime_r(&shifted, &out);
        out.tm_gmtoff = long(offset->count());
        out.tm_isdst = 0;
        out.tm_zone = nullptr;
    } else {
        const std::time_t plain = std::time_t(secs.count());
        localtime_r(&plain, &out);
    }
    return out;
}

std::chrono::seconds WallClock::utcOffset(time_point t) { return std::chrono::seconds(localTime(t).tm_gmtoff); }

void WallClock::setFixed(time_point t) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    // The source stays stored but is hidden while the fixed instant is set.
    s.fixed = t;
}

void WallClock::advance(clock::duration d) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.fixed) *s.fixed += d;
}

void WallClock::setSource(Source source) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    // A fixed instant left in place would keep hiding the new source from now().
    s.fixed.reset();
    s.source = std::move(source);
}

void WallClock::setUtcOffset(std::optional<std::chrono::seconds> offset) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.utcOffset = offset;
}

void WallClock::reset() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.fixed.reset();
    s.source = nullptr;
    s.utcOffset.reset();
}

}  // namespace engine
