#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/SQLite.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/run/world/LevelController.h"
#include "tests/support/Harness.h"

namespace {

using IV = UserData::IntValues;

// Whole starts of the game without a server on one data folder, as a player would start it again.
class LocalProgressTest : public ::testing::Test {
protected:
    void SetUp() override { dir = testsupport::makeTempDir("skidlark-progress"); }
    void TearDown() override {
        h.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Boots and runs the start-up until the menu has taken over.
    void startGame() {
        testsupport::Harness::Options o;
        o.boot = true;
        o.dataDir = dir;
        o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
        h = std::make_unique<testsupport::Harness>(o);
        ASSERT_TRUE(h->stepUntilRealTime(
            [] { return engine::SceneManager::activeScene()->name() == "MainMenu" && !Loading::instance; }));
        ASSERT_TRUE(PacketHandler::instance);
        EXPECT_TRUE(PacketHandler::instance->localProgress);
    }
    void quitGame() {
        h->engine().quit();
        h.reset();
    }
    UserData& ud() { return *Main::instance->userData; }

    // Runs frames until the game's database has run everything queued, so that the file can be read
    // beside it.
    void settle() {
        ASSERT_TRUE(h->stepUntilRealTime([] { return Database::instance && Database::instance->allJobsDone(); }));
    }
    // The stored progress rows (account id, block), read outside the game.
    std::vector<SQLite::Row> stored() {
        SQLite s;
        std::vector<SQLite::Row> rows;
        if (s.open(dir + "/db.sqlite")) s.executeSelect("SELECT accountId, data FROM SaveData;", s.noBinds, rows);
        return rows;
    }
    std::vector<uint8_t> block() {
        const auto rows = stored();
        return rows.size() == 1 ? std::get<std::vector<uint8_t>>(rows[0][1]) : std::vector<uint8_t>{};
    }

    std::string dir;
    std::unique_ptr<testsupport::Harness> h;
};

TEST_F(LocalProgressTest, ProgressSurvivesAQuitAndTheNextStartAppliesIt) {
    startGame();
    ud().setInt(IV::RecordScore, 4321);
    ud().setInt(IV::RunCount, 7);
    quitGame();
    const auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(rows[0][0]), 1);  // the anonymous account

    startGame();
    EXPECT_EQ(ud().getInt(IV::RecordScore), 4321);
    EXPECT_EQ(ud().getInt(IV::RunCount), 7);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

TEST_F(LocalProgressTest, PendingChangesAreStoredOnTheFlushRuleWhileTheMenuRuns) {
    startGame();
    // the first flush in the menu stored what the start-up changed
    h->step(2);
    EXPECT_EQ(ud().totalSaveChanges, 0);
    settle();
    const std::vector<uint8_t> first = block();
    ASSERT_FALSE(first.empty());

    // a new change waits for the 3 s delay, counted in unscaled frame time
    ud().setInt(IV::RecordScore, 99);
    const double frame = h->engine().config().frameTime;
    h->step(int(2.5 / frame));
    EXPECT_GT(ud().totalSaveChanges, 0);
    settle();
    EXPECT_EQ(block(), first);
    h->step(int(1.0 / frame));
    EXPECT_EQ(ud().totalSaveChanges, 0);
    settle();
    EXPECT_FALSE(block().empty());
    EXPECT_NE(block(), first);

    // pausing stores at once
    ud().setInt(IV::RecordScore, 100);
    h->engine().pause(true);
    EXPECT_EQ(ud().totalSaveChanges, 0);
    h->engine().pause(false);
    h.reset();  // ends without the quit: what the pause stored is there
    startGame();
    EXPECT_EQ(ud().getInt(IV::RecordScore), 100);
}

// Going to the background in a run keeps the run's theme missions; a restart finds them.
TEST_F(LocalProgressTest, APauseMidRunKeepsTheRunsMissions) {
    startGame();
    Main& m = *Main::instance;
    ud().setInt(IV::Selected_THEME, int(Gval::THEME::WOODS));
    ud().setInt(*UserData::findIntSlot("Progress_THEME_WOODS"), 0);
    m.selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
    m.selectedCharacter = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Character_Bear);
    engine::SceneManager::loadScene("Level");
    h->step();
    ASSERT_TRUE(LevelController::instance);
    Main::gameState = Gval::GAMESTATE::Game;
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks && tasks->ThemeBasedTasks);
    // the run's missions, as its set-up lays them out from the theme's step
    auto mission = [](int progress) {
        auto t = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTKOINS, Gval::GLOBALTYPE::None, 50, false, false);
        t->progress = progress;
        return t;
    };
    tasks->ThemeBasedTasks->tasks = {mission(1), mission(2)};
    h->step(3);
    h->engine().pause(true);
    h->engine().pause(false);
    h.reset();  // ends without the quit: what the pause stored is there

    startGame();
    EXPECT_EQ(ud().getInt(IV::TaskProgress1WOODS), 1);
    EXPECT_EQ(ud().getInt(IV::TaskProgress2WOODS), 2);
}

// Once the daily reply is in, every store carries the general missions and the day's events.
TEST_F(LocalProgressTest, TheStoredBlockCarriesTheTaskProgressOnceTheDailyReplyIsIn) {
    startGame();
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks && tasks->playerTasks && tasks->dailyPlayerEventTasks);
    auto task = [](int progress, IV slot) {
        auto t = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTKOINS, Gval::GLOBALTYPE::None, 50, false, false);
        t->progress = progress;
        t->userDataType = slot;
        return t;
    };
    tasks->playerTasks->tasks = {task(4, IV::None), task(5, IV::None), task(6, IV::None), task(7, IV::None)};
    tasks->dailyPlayerEventTasks->tasks = {task(9, IV::Daily_PlayerEvent_01), task(-1, IV::Daily_PlayerEvent_02),
                                           task(3, IV::Daily_PlayerEvent_03), task(8, IV::None)};
    // before the reply nothing is copied
    PacketHandler::DDNAResponseReceived = false;
    h->engine().pause(true);
    h->engine().pause(false);
    EXPECT_EQ(ud().getInt(IV::TaskProgress1), 0);
    EXPECT_EQ(ud().getInt(IV::Daily_PlayerEvent_01), 0);

    PacketHandler::DDNAResponseReceived = true;
    h->engine().pause(true);
    h->engine().pause(false);
    PacketHandler::DDNAResponseReceived = false;
    EXPECT_EQ(ud().totalSaveChanges, 0);
    h.reset();

    startGame();
    const IV slots[] = {IV::TaskProgress1, IV::TaskProgress2, IV::TaskProgress3,
                        IV::Daily_PlayerEvent_01, IV::Daily_PlayerEvent_02, IV::Daily_PlayerEvent_03};
    const int expected[] = {4, 5, 6, 9, -1, 3};
    for (size_t i = 0; i < std::size(slots); ++i) EXPECT_EQ(ud().getInt(slots[i]), expected[i]) << engine::enumName(slots[i]);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

TEST_F(LocalProgressTest, AStoredBlockThatDoesNotLoadIsReportedAndKept) {
    startGame();
    quitGame();
    {
        SQLite s;
        ASSERT_TRUE(s.open(dir + "/db.sqlite"));
        ASSERT_TRUE(s.executeNonSelect("UPDATE SaveData SET data = ? WHERE accountId = 1;",
                                       {std::vector<uint8_t>{0, 3, 0, 9, 1, 2}}));  // cut inside the ints
    }
    startGame();
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "cannot be read"), 0);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "does not load"), 1);
    ud().setInt(IV::RecordScore, 5);
    quitGame();
    EXPECT_EQ(block(), (std::vector<uint8_t>{0, 3, 0, 9, 1, 2}));
}

// A store that fails (here: the table is gone) keeps the changes pending and says why once; the next
// countdown tries again, and once the table is back the progress is stored and nothing is pending.
TEST_F(LocalProgressTest, AFailedStoreIsTriedAgainAndSaysWhyOnce) {
    startGame();
    h->step(2);
    settle();
    const auto table = [this](const char* sql) {
        SQLite s;
        ASSERT_TRUE(s.open(dir + "/db.sqlite"));
        ASSERT_TRUE(s.executeNonSelect(sql, s.noBinds));
    };
    table("DROP TABLE SaveData;");
    ud().setInt(IV::RecordScore, 77);
    const double frame = h->engine().config().frameTime;
    h->step(int(3.5 / frame));  // the countdown's store fails
    settle();
    h->step(2);
    EXPECT_GT(ud().totalSaveChanges, 0);
    h->step(int(3.5 / frame));  // and fails again, without a second line
    settle();
    h->step(2);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "could not be stored"), 1);
    EXPECT_GT(ud().totalSaveChanges, 0);

    table("CREATE TABLE SaveData (accountId BIGINT UNIQUE, data BLOB);");
    h->step(int(3.5 / frame));
    settle();
    h->step(2);
    EXPECT_EQ(ud().totalSaveChanges, 0);
    quitGame();
    startGame();
    EXPECT_EQ(ud().getInt(IV::RecordScore), 77);
}

// Settling a run stores the progress at once, without waiting for the countdown.
TEST_F(LocalProgressTest, ASettledRunIsStoredAtOnce) {
    startGame();
    h->step(2);
    settle();
    const int before = ud().getInt(IV::Currency);
    Main::GamePlayData run;
    run.currency_reward = 40;
    ASSERT_TRUE(Main::instance->progress().settleRun(run, PlayerProgress::RunEnd::Results));
    EXPECT_EQ(ud().totalSaveChanges, 0);
    settle();
    h.reset();  // ends without the quit, as a killed game would
    startGame();
    EXPECT_EQ(ud().getInt(IV::Currency), before + 40);
}

}  // namespace
