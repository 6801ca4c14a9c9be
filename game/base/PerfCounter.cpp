/*
 * Measures time by subtracting the ticks saved at the last reset from the current ones; a reading
 * leaves the start alone, so later readings keep growing. For example, 25000 ticks give 2 from
 * millis and 2.5 from millisf.
 */
#include "game/base/PerfCounter.h"

#include "game/base/Tools.h"

PerfCounter::PerfCounter() { reset(); }

void PerfCounter::reset() { ticksStart = Tools::getTicks(); }

std::int64_t PerfCounter::millis() const { return ticksToMillis(Tools::getTicks() - ticksStart); }
float PerfCounter::millisf() const { return ticksToMillisf(Tools::getTicks() - ticksStart); }
float PerfCounter::seconds() const { return ticksToSeconds(Tools::getTicks() - ticksStart); }
