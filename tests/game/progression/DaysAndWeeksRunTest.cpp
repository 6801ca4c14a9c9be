// Whole starts of the game over days and weeks, without a server: the wall clock and the analytics
// stand-in's "DailyEvent" and "WeeklyMissions" replies are scripted for each start, and the
// player's slots and task lists are checked as each start leaves them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/net/PacketHandler.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "tests/game/progression/EngagementReplies.h"
#include "tests/support/Harness.h"

namespace {

using GT = Gval::GLOBALTYPE;
using TT = Gval::TaskType;
using T = Gval::THEME;
using IV = UserData::IntValues;
using json = nlohmann::json;
using namespace std::chrono;

// Monday 2027-03-01, 10:00 local time, two hours east of UTC.
const system_clock::time_point kMonday = system_clock::time_point(seconds(1803895200 - 2 * 3600));
constexpr seconds kDay(86400);

json replyOf(const std::vector<std::pair<std::string, std::string>>& kindAndTarget, int firstId) {
    std::vector<progressiontest::ReplyTask> tasks;
    // the maximum as text, as the service may send it
    for (const auto& [kind, target] : kindAndTarget)
        tasks.push_back({kind, target, "Bonus_Koin_Increase_01", "3", firstId + int(tasks.size())});
    return progressiontest::engagementReply(tasks);
}

// Three daily tasks (all kept), so a collect-all-treasures task always has a slot.
json dailyReply(int firstId) {
    return replyOf({{"COLLECTLETTERS", "LARK"}, {"COLLECTKOINS", "None"}, {"BONUSVEHICLERUN", "Vehicle_Formula"}}, firstId);
}
json weeklyReply(int id) { return replyOf({{"COLLECTMAPPEACES", "Enemy_Explorer"}}, id); }

class DaysAndWeeksRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::makeTempDir("skidlark-days");
        engine::WallClock::setUtcOffset(hours(2));
    }
    void TearDown() override {
        h.reset();
        engine::WallClock::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // One start at the instant, with these replies, until the day's reply has been taken in.
    void startGame(system_clock::time_point at, const json& daily, const json& weekly) {
        engine::WallClock::setFixed(at);
        std::ofstream(dir + "/sdk-standins.json")
            << json{{"analytics", {{"engagements", {{"DailyEvent", daily}, {"WeeklyMissions", weekly}}}}}}.dump();
        testsupport::Harness::Options o;
        o.boot = true;
        o.dataDir = dir;
        o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}, {"analytics", "true"}};
        h = std::make_unique<testsupport::Harness>(o);
        ASSERT_TRUE(h->stepUntilRealTime([] {
            return engine::SceneManager::activeScene()->name() == "MainMenu" && !Loading::instance &&
                   PacketHandler::DDNAResponseReceived;
        }));
        EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
    }
    // Ends the start the normal way (the progress is stored at the quit).
    void quitGame() {
        h->engine().quit();
        h.reset();
    }
    UserData& ud() { return *Main::instance->userData; }
    TaskHandler& tasks() { return *TaskHandler::instance; }
    std::vector<std::shared_ptr<TaskBase::Task>>& daily() { return tasks().dailyPlayerEventTasks->tasks; }
    std::vector<std::shared_ptr<TaskBase::Task>>& weekly() { return tasks().weeklyPlayerEventTasks->tasks; }
    void expectDailyIdsAndProgress(int firstId, std::vector<int> progress) {
        const IV ids[] = {IV::Daily_PlayerEvent_01_ID, IV::Daily_PlayerEvent_02_ID, IV::Daily_PlayerEvent_03_ID};
        const IV slots[] = {IV::Daily_PlayerEvent_01, IV::Daily_PlayerEvent_02, IV::Daily_PlayerEvent_03};
        ASSERT_EQ(daily().size(), 3u);
        for (size_t j = 0; j < 3; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(ud().getInt(ids[j]), firstId + int(j));
            EXPECT_EQ(ud().getInt(slots[j]), progress[j]);
            EXPECT_EQ(daily()[j]->progress, progress[j]);
            EXPECT_EQ(daily()[j]->userDataType, slots[j]);
        }
    }
    int collectAllTreasuresIndex() {
        for (size_t j = 0; j < daily().size(); ++j)
            if (daily()[j]->taskType == TT::COLLECTALLTREASURES) return int(j);
        return -1;
    }
    int now() { return int(duration_cast<seconds>(engine::WallClock::now().time_since_epoch()).count()); }

    std::string dir;
    std::unique_ptr<testsupport::Harness> h;
};

TEST_F(DaysAndWeeksRunTest, DaysAndWeeksOverRestarts) {
    // ---- a first start on Monday: a new day and a new week, the map-piece week ----
    startGame(kMonday, dailyReply(11), weeklyReply(501));
    ASSERT_EQ(weekly().size(), 1u);
    EXPECT_EQ(tasks().DailyWord, "LARK");
    EXPECT_EQ(daily()[0]->completionMax, 4);
    expectDailyIdsAndProgress(11, {0, 0, 0});
    EXPECT_EQ(ud().getInt(IV::Days_Played), 1);
    EXPECT_EQ(ud().getInt(IV::Weeks_Played), 1);
    EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 1);
    EXPECT_EQ(ud().getInt(IV::LoginCalendarWeekNumber), 1);
    EXPECT_EQ(ud().getInt(IV::Week_Currently_In_Progress), 501);
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntsProgressIndex), 0);
    EXPECT_EQ(ud().getInt(IV::Progress_Weekly_Map_Peace_Collect), 0);
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 1);
    EXPECT_EQ(weekly()[0]->targetRewardType, GT::Bonus_Koin_Increase_02);
    // the default theme's treasure can be collected: one task became the collect-all-treasures task
    const int treasuresIndex = collectAllTreasuresIndex();
    ASSERT_GE(treasuresIndex, 0);
    const int treasuresMax = daily()[size_t(treasuresIndex)]->completionMax;
    EXPECT_GE(treasuresMax, 1);
    // the day's markers and counts, copied into the slots by the store at the quit
    const int marks[] = {-1, -2, 2};
    for (size_t j = 0; j < 3; ++j) daily()[j]->progress = marks[j];
    quitGame();

    // ---- the same day, an hour later: every marker and the collect-all-treasures task are back ----
    startGame(kMonday + hours(1), dailyReply(11), weeklyReply(501));
    expectDailyIdsAndProgress(11, {-1, -2, 2});
    EXPECT_EQ(collectAllTreasuresIndex(), treasuresIndex);
    EXPECT_EQ(daily()[size_t(treasuresIndex)]->completionMax, treasuresMax);
    EXPECT_EQ(ud().getInt(IV::Days_Played), 1);
    EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 1);
    EXPECT_EQ(ud().getInt(IV::Weeks_Played), 1);
    ud().setInt(IV::RunCount, 5);  // past the first runs: new weeks move the hunt enemy on
    quitGame();

    // ---- Tuesday: a new day; a map piece moves the hunt enemy on ----
    startGame(kMonday + kDay, dailyReply(21), weeklyReply(501));
    expectDailyIdsAndProgress(21, {0, 0, 0});
    EXPECT_EQ(ud().getInt(IV::Days_Played), 2);
    EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 2);
    EXPECT_EQ(ud().getInt(IV::Weeks_Played), 1);
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 1);
    ud().setInt(IV::Selected_THEME, int(T::CITY));
    const int themeBefore = ud().getInt(IV::WeeklyHuntEnemy_Available_Theme);
    ud().setInt(IV::Progress_THEME_WOODS, 0);
    ud().setInt(IV::Progress_THEME_CITY, 0);
    tasks().tryUpdateEventProgress(TT::COLLECTMAPPEACES, GT::None, 1, -1);
    EXPECT_EQ(ud().getInt(IV::Progress_Weekly_Map_Peace_Collect), 1);
    EXPECT_NE(ud().getInt(IV::WeeklyHuntEnemy_Available_Theme), themeBefore);
    EXPECT_EQ(ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time), now() + 18000);
    daily()[0]->progress = -1;
    quitGame();

    // ---- the next Monday: a new week whose daily ids repeat; the boss week ----
    startGame(kMonday + 7 * kDay, dailyReply(21), weeklyReply(502));
    expectDailyIdsAndProgress(21, {0, 0, 0});
    EXPECT_EQ(ud().getInt(IV::Weeks_Played), 2);
    EXPECT_EQ(ud().getInt(IV::Days_Played), 3);
    EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 1);
    EXPECT_EQ(ud().getInt(IV::LoginCalendarWeekNumber), 2);
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntsProgressIndex), 1);
    EXPECT_EQ(tasks().GetCurrentActiveWeeklyHunt().tasks.at(0)->taskType, TT::DEFEATBOSSES);
    EXPECT_EQ(ud().getInt(IV::Progress_Weekly_Map_Peace_Collect), -2);
    EXPECT_TRUE(weekly()[0]->completed);
    EXPECT_EQ(ud().getInt(IV::Defeated_WeeklyBosses), 0);
    EXPECT_FALSE(tasks().NewWeekStarted);  // the day's rule took it
    tasks().SetBossDefeated(GT::Boss_WOODS);
    tasks().SetBossDefeated(GT::Boss_CITY);
    EXPECT_TRUE(tasks().IsWeeklyHuntUnclaimed());
    quitGame();

    // ---- the same week after a restart: the boss bits and the marker hold ----
    startGame(kMonday + 7 * kDay + hours(3), dailyReply(21), weeklyReply(502));
    EXPECT_EQ(tasks().GetBossDefeatedCount(), 2);
    EXPECT_TRUE(tasks().IsWeeklyHuntUnclaimed());
    EXPECT_EQ(ud().getInt(IV::Progress_Weekly_Map_Peace_Collect), -2);
    EXPECT_TRUE(weekly()[0]->completed);
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 0);
    EXPECT_EQ(ud().getInt(IV::Weeks_Played), 2);
    quitGame();

    // ---- the Monday after: the gacha week, the bosses counted anew ----
    startGame(kMonday + 14 * kDay, dailyReply(31), weeklyReply(503));
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntsProgressIndex), 2);
    EXPECT_EQ(tasks().GetCurrentActiveWeeklyHunt().tasks.at(0)->taskType, TT::DRAWGACHA);
    EXPECT_EQ(ud().getInt(IV::Progress_Weekly_Map_Peace_Collect), -2);
    EXPECT_EQ(ud().getInt(IV::Defeated_WeeklyBosses), 0);
    EXPECT_EQ(ud().getInt(IV::LoginCalendarWeekNumber), 3);
    EXPECT_EQ(ud().getInt(IV::Weeks_Played), 3);
    EXPECT_EQ(ud().getInt(IV::Days_Played), 4);
    expectDailyIdsAndProgress(31, {0, 0, 0});
    quitGame();
}

}  // namespace
