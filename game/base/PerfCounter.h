#pragma once
// A stopwatch on the UTC clock (100-nanosecond ticks). Creating one starts it.

#include <cstdint>

class PerfCounter {
public:
    std::int64_t ticksStart = 0;  // ticks at the last reset

    PerfCounter();
    void reset();
    // Whole milliseconds since the start, rounded toward zero.
    std::int64_t millis() const;
    float millisf() const;
    float seconds() const;

    // The readings from a tick count.
    static std::int64_t ticksToMillis(std::int64_t ticks) { return ticks / 10000; }
    static float ticksToMillisf(std::int64_t ticks) { return float(double(ticks) / 10000.0); }
    static float ticksToSeconds(std::int64_t ticks) { return float(double(ticks) / 10000000.0); }
};
