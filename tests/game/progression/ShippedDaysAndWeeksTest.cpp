// The shipped weekly hunt series, login calendar and sample replies hold what the day and week
// rules expect, and the new-week rule runs through them week after week.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/EngagementTaskList.h"
#include "game/progression/LoginRewardAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskHandler.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/support/Harness.h"

namespace {

using GT = Gval::GLOBALTYPE;
using TT = Gval::TaskType;
using IV = UserData::IntValues;

// Needs python3 on the path and the generator script in the source tree. The check goes by exit
// status alone, so a missing interpreter or script fails this test just as stale output does.
TEST(ShippedDaysAndWeeksTest, TheGeneratedHuntCalendarAndSampleRepliesAreUpToDate) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_days_and_weeks.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_days_and_weeks.py and commit its output";
}

TEST(ShippedDaysAndWeeksTest, TheHuntSeriesAndCalendarWeeksHoldWhatTheRulesExpect) {
    testsupport::Harness h;
    // a series of three weeks at most (three claim flags), each week's first task one of the hunts
    auto series = engine::Resources::load<ProgressAsset>("XFiles/Progress/WeeklyHunt_01");
    ASSERT_TRUE(series);
    ASSERT_GE(series->progressTargets.size(), 1u);
    ASSERT_LE(series->progressTargets.size(), 3u);
    std::set<TT> kinds;
    for (const auto& week : series->progressTargets) {
        // These asserts end the test at once, because the lines below read tasks[0] and would
        // otherwise index an empty list or follow a null pointer.
        ASSERT_FALSE(week.tasks.empty());
        ASSERT_TRUE(week.tasks[0]);
        kinds.insert(week.tasks[0]->taskType);
        EXPECT_GE(week.tasks[0]->completionMax, 1);
        EXPECT_NE(week.tasks[0]->targetGType, GT::None);
        EXPECT_NE(week.reward.mysteryBoxType, Gval::MYSTERYBOXTYPES::NONE);
    }
    // Set equality ignores order and repeats, but together with the limit of three weeks it forces
    // exactly three weeks, one for each kind. Two boss weeks would leave a kind out and fail here.
    EXPECT_EQ(kinds, (std::set<TT>{TT::COLLECTMAPPEACES, TT::DEFEATBOSSES, TT::DRAWGACHA}));

    // five days a week, each giving something
    auto calendar = engine::Resources::load<LoginRewardAsset>("XFiles/Rewards/WeeklyLoginRewards");
    ASSERT_TRUE(calendar);
    ASSERT_GE(calendar->LoginRewards.size(), 1u);
    for (const auto& week : calendar->LoginRewards) {
        ASSERT_EQ(week.loginRewards.size(), 5u);
        for (const auto& day : week.loginRewards) {
            EXPECT_NE(day.GlobalType, GT::None);
            EXPECT_GT(day.GainAmount, 0);
        }
    }
}

// The sample configuration the README names: both replies read, with every kind of daily task the
// events panel shows.
TEST(ShippedDaysAndWeeksTest, TheSampleRepliesReadWithEveryDailyKind) {
    testsupport::Harness h;
    auto text = engine::Resources::readFile(testsupport::sourceDir() + "/tools/sdk-standins.sample.json");
    ASSERT_TRUE(text);
    // Malformed JSON makes parse throw, which ends the test as a failure.
    const nlohmann::json config = nlohmann::json::parse(*text);
    ASSERT_TRUE(h.scriptStandIns(config));
    const auto& replies = config["analytics"]["engagements"];
    const auto daily = EngagementTaskList::read(replies["DailyEvent"], true);
    ASSERT_EQ(daily.outcome, EngagementTaskList::Outcome::Read) << daily.error;
    std::set<TT> kinds;
    // Repeated kinds collapse in the set, and further kinds do no harm: the loop below only
    // requires that the four listed ones occur.
    for (const auto& t : daily.tasks) kinds.insert(t->taskType);
    for (TT k : {TT::COLLECTLETTERS, TT::DAILYTHEME, TT::BONUSVEHICLERUN, TT::COLLECTBOOSTTYPES})
        EXPECT_TRUE(kinds.count(k)) << engine::enumName(k);
    EXPECT_TRUE(daily.word && daily.theme);
    const auto weekly = EngagementTaskList::read(replies["WeeklyMissions"], false);
    ASSERT_EQ(weekly.outcome, EngagementTaskList::Outcome::Read) << weekly.error;
    ASSERT_EQ(weekly.tasks.size(), 1u);
    EXPECT_EQ(weekly.tasks[0]->taskType, TT::COLLECTMAPPEACES);
}

// TEST_F takes its suite name from the fixture class, so this empty subclass gives the week test a
// suite of its own on the shared run fixture.
class ShippedWeeksTest : public runtest::RunFixture {};

// Week after week on the shipped series: map pieces, bosses, gacha, and again; the calendar weeks
// 1, 2, 3, then 0 (shown as the first) and 1 again.
TEST_F(ShippedWeeksTest, TheNewWeekRuleRunsThroughTheShippedSeriesAndCalendar) {
    boot();
    TaskHandler& tasks = *TaskHandler::instance;
    UserData& ud = *main->userData;
    const auto& series = *ResLoad::instance->WeeklyHuntsProgress.at(0);
    const size_t weeksInSeries = series.progressTargets.size();
    const int calendarWeeks = int(ResLoad::instance->WeeklyLoginRewardAsset->LoginRewards.size());
    ud.setInt(IV::RunCount, 5);
    // One step before the first week, so the first reply must land on index 0. The calendar starts
    // at 0 in the same way and must read 1 after that reply.
    ud.setInt(IV::WeeklyHuntsProgressIndex, -1);
    ud.setInt(IV::LoginCalendarWeekNumber, 0);
    // Two full rounds and one week more: a series of three gives w = 0 to 6 and steps 0, 1, 2, 0,
    // 1, 2, 0, so the wrap to the start is checked twice.
    for (int w = 0; w < 2 * int(weeksInSeries) + 1; ++w) {
        SCOPED_TRACE("week " + std::to_string(w));
        // Replies differ from week to week only in the id, 900 + w; task, target, reward and
        // maximum stay the same.
        nlohmann::json reply = {{"eventParams", {{"x", 1}}},
                                {"parameters",
                                 {{"playerEventTaskType1", "COLLECTMAPPEACES"}, {"playerEventTargetType1", "Enemy_Explorer"},
                                  {"playerEventRewardType1", "Koin"}, {"playerEventCompletionMax1", 4},
                                  {"playerEventId1", 900 + w}}}};
        // This one call has to move both the hunt index and the calendar week; nothing else in the
        // loop changes them.
        tasks.EngagementHandlerWeeklyMissions(reply);
        const size_t step = size_t(w) % weeksInSeries;
        EXPECT_EQ(ud.getInt(IV::WeeklyHuntsProgressIndex), int(step));
        EXPECT_EQ(ud.getInt(IV::WeeklyHuntsProgressAssetIndex), 0);
        const bool mapPieces = series.progressTargets[step].tasks[0]->taskType == TT::COLLECTMAPPEACES;
        // The reply offers map pieces every week, but the task is open only while the hunt is also
        // for map pieces. Its count then starts at 0; in other weeks it holds -2 and the task
        // below reads as completed. When the series wraps, the count has to return from -2 to 0.
        EXPECT_EQ(ud.getInt(IV::Progress_Weekly_Map_Peace_Collect), mapPieces ? 0 : -2);
        EXPECT_EQ(tasks.weeklyPlayerEventTasks->tasks.at(0)->completed, !mapPieces);
        // The active hunt follows the series, not the reply: in a boss week it is DEFEATBOSSES
        // although the reply names COLLECTMAPPEACES.
        EXPECT_EQ(tasks.GetCurrentActiveWeeklyHunt().tasks.at(0)->taskType, series.progressTargets[step].tasks[0]->taskType);
        // The calendar's cycle is one longer than its number of weeks, since 0 is a value of its
        // own. With three weeks, w = 2 gives 3, w = 3 gives 0 and w = 4 gives 1, so calendar and
        // hunt series drift apart.
        EXPECT_EQ(ud.getInt(IV::LoginCalendarWeekNumber), (w + 1) % (calendarWeeks + 1));
    }
}

}  // namespace
