/*
 * Pins down the replaceable clock: it follows the system until a fixed instant or a source is set,
 * and local time can use a set offset instead of the machine's zone, which keeps the calendar
 * checks the same everywhere.
 */
#include "engine/app/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace {

class WallClockTest : public testing::Test {
protected:
    // The clock is static, so a setting left behind would reach later tests.
    void TearDown() override { WallClock::reset(); }
};

using std::chrono::seconds;

TEST_F(WallClockTest, FollowsTheSystemClockUntilSet) {
    const auto before = std::chrono::system_clock::now();
    const auto now = WallClock::now();
    EXPECT_GE(now, before);
    // Two seconds leave room for a slow machine.
    EXPECT_LE(now - before, seconds(2));
}

TEST_F(WallClockTest, AFixedInstantStaysUntilMovedOnOrReset) {
    const WallClock::time_point t(seconds(1772407815));  // 2026-03-01 23:30:15 UTC, a Sunday
    WallClock::setFixed(t);
    EXPECT_EQ(WallClock::now(), t);
    EXPECT_EQ(WallClock::now(), t);
    WallClock::advance(seconds(3600));
    EXPECT_EQ(WallClock::now(), t + seconds(3600));

    // a source replaces the fixed instant, and advance leaves a source alone
    WallClock::setSource([t] { return t - seconds(10); });
    WallClock::advance(seconds(5));
    EXPECT_EQ(WallClock::now(), t - seconds(10));

    WallClock::reset();
    EXPECT_GT(WallClock::now(), t);  // the machine's clock is past that date again
}

TEST_F(WallClockTest, LocalTimeUsesAFixedOffsetWhenOneIsSet) {
    const WallClock::time_point t(seconds(1772407815));
    WallClock::setUtcOffset(seconds(2 * 3600));
    const std::tm east = WallClock::localTime(t);
    // 23:30:15 plus two hours is 01:30:15 on the next day.
    EXPECT_EQ(east.tm_mday, 2);  // already Monday, 2 March
    EXPECT_EQ(east.tm_wday, 1);
    EXPECT_EQ(east.tm_hour, 1);
    EXPECT_EQ(east.tm_min, 30);
    EXPECT_EQ(WallClock::utcOffset(t), seconds(7200));

    WallClock::setUtcOffset(seconds(-5 * 3600));
    const std::tm west = WallClock::localTime(t);
    EXPECT_EQ(west.tm_mday, 1);
    EXPECT_EQ(west.tm_wday, 0);
    // 23:30:15 less five hours is 18:30:15, still Sunday.
    EXPECT_EQ(west.tm_hour, 18);
    // tm_yday counts from 0, so 1 March follows 31 + 28 days and is 59.
    EXPECT_EQ(west.tm_yday, 59);
}

}  // namespace
}  // namespace engine
