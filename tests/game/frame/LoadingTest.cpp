/*
 * Covers the start-up loader at three depths. The LoadingTest cases create a loader by hand and
 * call single methods on it; DataAssemblyTest boots the game, halts the loader's routines and runs
 * the vehicle, character and migration steps itself; StartUpTest lets the whole start-up run and
 * watches for Loading::instance to become null, the sign that it has finished. Main holds the
 * account, the user data and the selected records that these steps fill, so most checks read the
 * results from there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureOnOff.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/Jobs.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "tests/support/Harness.h"

using IV = UserData::IntValues;
using LP = Loading::LoadProgress;
using Kind = Gval::GLOBALTYPE;

namespace {

// With boot set, the harness brings up Main and Loading itself, which is why the tests using these
// options read the shared instances instead of creating the objects.
testsupport::Harness::Options booted(std::vector<std::pair<std::string, std::string>> switches = {}) {
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = std::move(switches);
    return o;
}

bool inScene(const char* name) { return engine::SceneManager::activeScene()->name() == name; }

// ---- the stage table ----

TEST(LoadingTest, StageWeightsFollowTheEstimates) {
    testsupport::Harness h;
    Loading* l = engine::GameObject::create("loader")->addComponent<Loading>();
    // Routines the loader may have started on waking would run beside the direct calls below and
    // change the same state.
    l->stopAllRoutines();
    struct Case {
        bool databaseDone;
        int64_t accountId;
        bool tryGoogle;
        int serverEstimate;
    };
    for (const Case& c : {Case{false, 3, false, 1000}, Case{true, 42, false, 1000}, Case{true, 9, false, 2500},
                          Case{true, 9, true, 3000}}) {
        Main::account = std::make_shared<Jobs::AccountData>();
        Main::account->accountId = c.accountId;
        auto holder = engine::GameObject::create("settings")->addComponent<Settings>();
        holder->features = std::make_shared<FeatureOnOff>();
        holder->features->tryGoogleLoginOnce = c.tryGoogle;
        l->updateLoadInfos(c.databaseDone);
        EXPECT_EQ(l->getEstimateLoadTime(int(LP::ConnectedToServer)), c.serverEstimate);
        float sum = 0;
        for (int i = 0; i <= 10; ++i) sum += l->getProgressIncrement(i);
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
        // The server estimate and the five fixed ones share 0.9 of the bar in proportion. With an
        // estimate of 1000 the sum is 2210 and the server stage gets 1000 / 2210 * 0.9, about
        // 0.407; with 3000 it gets 3000 / 4210 * 0.9, about 0.641. The other 0.1 does not depend
        // on the estimates, and 0.08 of it belongs to LoadDatabase1.
        float s = float(c.serverEstimate + 100 + 200 + 600 + 10 + 300);
        EXPECT_NEAR(l->getProgressIncrement(int(LP::ConnectedToServer)), float(c.serverEstimate) / s * 0.9f, 1e-6f);
        EXPECT_FLOAT_EQ(l->getProgressIncrement(int(LP::LoadDatabase1)), 0.08f);
        EXPECT_FLOAT_EQ(l->getProgressIncrement(int(LP::GooglePlayLinked)), 0);
        // Destroyed within the loop, so that the next case does not meet this case's settings
        // object and its Google switch.
        engine::destroyImmediate(holder->gameObject());
    }
    // The account is static and would otherwise carry over into later tests.
    Main::account.reset();
}

TEST(LoadingTest, PoliciesAcceptedByAge) {
    testsupport::Harness h;
    Main* m = engine::GameObject::create("Main")->addComponent<Main>();
    Loading* l = engine::GameObject::create("loader")->addComponent<Loading>();
    l->stopAllRoutines();
    // 13 and 12 lie on either side of the age limit. Both ages accept the policies and complete
    // the age gate; the only difference checked is whether Facebook login is allowed.
    for (auto [age, allowed] : {std::pair{13, 1}, std::pair{12, 0}}) {
        // Cleared on each pass, or the second age would pass on the flag the first one set.
        l->GDPRPoliciesAccepted = false;
        l->UserAcceptedPolicies(age);
        EXPECT_TRUE(l->GDPRPoliciesAccepted);
        EXPECT_EQ(m->userData->getInt(IV::AgeGateCompleted), 1);
        EXPECT_EQ(m->userData->getInt(IV::FacebookLoginAllowed), allowed) << age;
    }
}

TEST(LoadingTest, ServerWaitTextsAtTenAndFifteenSeconds) {
    testsupport::Harness h;
    // Half-second frames keep the step counts small: 19 steps make 9.5 s, 21 make 10.5 s and 31
    // make 15.5 s, so each check falls just beside the 10 s or 15 s limit.
    h.setFrameTime(0.5);
    Main* m = engine::GameObject::create("Main")->addComponent<Main>();
    Loading* l = engine::GameObject::create("loader")->addComponent<Loading>();
    l->stopAllRoutines();
    auto* label = engine::GameObject::createWithRectTransform("status")->addComponent<engine::Text>();
    l->checkInternetConnectionText = label;
    l->startRoutine(l->waitConnectedToServer(30));
    h.step(19);  // 9.5 s
    EXPECT_FALSE(m->disconnectedFromServer);
    h.step(2);
    EXPECT_TRUE(m->disconnectedFromServer);
    EXPECT_EQ(label->text(), "Connecting to server.");
    h.step(10);
    EXPECT_EQ(label->text(), "Connecting to server\nCheck your internet connection or try again later!");
}

// ---- the records of the kinds and the migration ----

class DataAssemblyTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<testsupport::Harness>(booted());
        m = Main::instance.get();
        l = Loading::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use l
        // without checking it again.
        ASSERT_TRUE(l);
        l->stopAllRoutines();  // the tests drive the steps themselves
    }
    // Owns the running game. m and l only point into it and are valid no longer than it is.
    std::unique_ptr<testsupport::Harness> h;
    Main* m = nullptr;
    Loading* l = nullptr;
};

TEST_F(DataAssemblyTest, ANewPlayerGetsTheFanBoxAndTheFirstRiderAtLevelOne) {
    Loading::setVehicleDatas();
    Loading::setCharacterDatas();
    ASSERT_TRUE(m->selectedVehicle);
    EXPECT_EQ(m->selectedVehicle->globalType, Kind::Vehicle_FanBox);
    EXPECT_EQ(m->selectedVehicle->characterLevel, 1);
    EXPECT_TRUE(m->selectedVehicle->isUnlocked());
    // The selected vehicle must share its save record with the user data. With a separate copy,
    // later level changes would not reach what is saved.
    EXPECT_EQ(m->userData->findVehicleSave(Kind::Vehicle_FanBox), m->selectedVehicle->serverData);
    ASSERT_TRUE(m->selectedCharacter);
    EXPECT_EQ(m->selectedCharacter, m->currentCharacters[0]);
    EXPECT_EQ(m->selectedCharacter->characterLevel, 1);
    EXPECT_EQ(m->userData->_characters.size(), 1u);
    EXPECT_GT(m->selectedVehicle->characterInfoAsset->characterLevelValues.Health, 0);
}

TEST_F(DataAssemblyTest, AVehicleAboveLevelFiveGoesBackToFive) {
    auto save = m->userData->addVehicleLevel(Kind::Vehicle_FanBox, 7);
    m->userData->addVehicleUpgradePoints(save, 12);
    Loading::setVehicleDatas();
    auto d = m->dictVehicles.at(Kind::Vehicle_FanBox);
    EXPECT_EQ(d->characterLevel, 5);
    EXPECT_EQ(d->serverData, save);
    // The record is corrected in place: the pointer taken before the call shows the new level, so
    // other holders of it see the change too.
    EXPECT_EQ(save->value, 5);
    EXPECT_EQ(save->value2, 0);  // 12 points less 20, not below 0
}

TEST_F(DataAssemblyTest, MigrationByVersion) {
    UserData& ud = *m->userData;
    // version 6: nothing changes
    ud.setInt(IV::UserDataVersion, 6);
    ud.setInt(IV::TravelDistance, 5);
    Loading::checkUserDataVersion();
    EXPECT_EQ(ud.getInt(IV::TravelDistance), 5);
    EXPECT_TRUE(m->LegacyDataAchievementChecks.empty());

    // version 3: the achievement checks and the distance, keeping a larger one
    ud.setInt(IV::UserDataVersion, 3);
    ud.setInt(IV::TravelDistance, 250000);
    Loading::checkUserDataVersion();
    EXPECT_EQ(ud.getInt(IV::UserDataVersion), 6);
    // The migration raises the distance to at least 100000: 250000 stays as it is here, while the
    // 0 of the version 0 case below becomes 100000.
    EXPECT_EQ(ud.getInt(IV::TravelDistance), 250000);
    EXPECT_EQ(ud.getInt(IV::FacebookLoginAllowed), 1);
    ASSERT_GE(m->LegacyDataAchievementChecks.size(), 3u);
    EXPECT_EQ(m->LegacyDataAchievementChecks[0], Loc::ID::achi_defeataboss);

    // version 0: initialised first
    m->LegacyDataAchievementChecks.clear();
    ud.setInt(IV::UserDataVersion, 0);
    ud.setInt(IV::TravelDistance, 0);
    Loading::checkUserDataVersion();
    EXPECT_EQ(ud.getInt(IV::PlayerLevel), 1);
    EXPECT_EQ(ud.getLong(UserData::LongValues::TreasureTimestamp), -1);
    EXPECT_EQ(ud.getInt(IV::TravelDistance), 100000);
    EXPECT_EQ(ud.getInt(IV::UserDataVersion), 6);
    EXPECT_FALSE(m->LegacyDataAchievementChecks.empty());
}

// ---- the whole start-up ----

TEST(StartUpTest, ReachesTheMenuWithNetworkingOffAndKeepsTheAccount) {
    testsupport::TempContent data;  // a data folder that outlives the first start
    auto options = booted({{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}});
    options.dataDir = data.root();
    int64_t rowid = 0;
    {
        testsupport::Harness h(options);
        // Without this check the wait below would succeed at once if no loader had been created,
        // and nothing would have been tested.
        ASSERT_TRUE(Loading::instance);
        ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
        EXPECT_TRUE(inScene("MainMenu"));
        EXPECT_EQ(Main::gameState, Gval::GAMESTATE::MainMenu);
        EXPECT_TRUE(Main::playerCamera);
        ASSERT_TRUE(Main::account);
        // Copied to a local outside the block, as the harness of the first start ends with the
        // block.
        rowid = Main::account->rowid;
        EXPECT_TRUE(Main::instance->selectedVehicle);
        EXPECT_FALSE(Loc::getString(Loc::ID::button_start).empty());
        EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "/db.sqlite"));
        // The first log line is added to the failure message; the test for an empty log keeps the
        // index from reaching past its end.
        EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0) << (h.logs().empty() ? "" : h.logs()[0].text);
    }
    // a second start in the same folder selects the same account
    testsupport::Harness h(options);
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->rowid, rowid);
}

TEST(StartUpTest, AnUnopenableDatabaseIsReportedOnceAndTheStartUpGoesOn) {
    testsupport::TempContent data;
    std::filesystem::create_directories(data.root() + "/db.sqlite");  // a folder where the file should be
    auto options = booted({{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}});
    options.dataDir = data.root();
    testsupport::Harness h(options);
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
    EXPECT_TRUE(inScene("MainMenu"));
    // The start-up must still provide an account when none can be read from the database file.
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "the local database could not be opened"), 1);
}

TEST(StartUpTest, WaitsForTheConsentGate) {
    testsupport::Harness h(booted({{"DisableTutorial_GamePlay", "true"}}));
    ASSERT_TRUE(h.stepUntilRealTime([] { return engine::GameObject::find("StandaloneCanvas_AcceptPolicies(Clone)") != nullptr; }))
        << (Loading::instance ? int(Loading::instance->currentProgress) : -1) << " " << (h.logs().empty() ? "" : h.logs().back().text);
    // The policy canvas is up by now. Another 30 frames show that the loader really waits for the
    // answer and does not merely pass through this stage.
    h.step(30);
    EXPECT_TRUE(Loading::instance);
    EXPECT_FALSE(inScene("MainMenu"));
    Loading::instance->UserAcceptedPolicies(20);
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }));
    EXPECT_TRUE(inScene("MainMenu"));
    EXPECT_EQ(Main::instance->userData->getInt(IV::AgeGateCompleted), 1);
}

}  // namespace
