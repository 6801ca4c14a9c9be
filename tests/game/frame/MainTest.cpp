#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Sdk.h"
#include "game/base/AudioLoading.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/net/PacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/world/LevelController.h"
#include "game/services/Analytics.h"
#include "game/services/Highscores.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

using IV = UserData::IntValues;
using GS = Gval::GAMESTATE;

namespace {

// The game booted on its own content: the start scene with the frame controller.
class MainTest : public ::testing::Test {
protected:
    // The nick, the tutorial asset and the waiting flag are static, so a value left by an earlier
    // test would steer the menu set-up down another branch. They are cleared after the boot, which
    // could itself have set them.
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        // A fatal failure here keeps the test body from running, so the tests can use main without
        // a null check.
        ASSERT_TRUE(Main::instance);
        main = Main::instance.get();
        PacketHandler::userNick.reset();
        EventHandler::currentTutorialAsset.reset();
        Main::WaitingDDNARequest = false;
    }
    // The harness goes first, so that no frame of the game can change the time again after it is
    // restored. The watchdog test, for one, ends with a time scale of 0.
    void TearDown() override {
        h.reset();
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);
    }

    // The vehicle record the start-up's loading would select: a run needs one to start.
    void selectVehicle() {
        main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
        main->selectedVehicle->characterInfoAsset = engine::Resources::load<CharacterInfoAsset>("XFiles/Vehicles/Vehicle_FanBox");
    }
    // Gives the live save data, so a value set here is what Main reads next. It needs the booted
    // game: userData is not checked for null.
    UserData& ud() { return *main->userData; }
    // Gives the resource path of the clip held by the source that currentSource points at. Without
    // an audio loader, a source or a clip it gives an empty string, so a comparison fails instead
    // of crashing. It looks at the clip only, not at whether the source is sounding.
    std::string playingMusic() {
        AudioLoading* a = AudioLoading::instance.get();
        if (!a) return "";
        engine::AudioSource* s = a->myAudioSources[size_t(a->currentSource)].get();
        return s && s->clip ? s->clip->resourcePath() : "";
    }
    // These are the live switches, not a copy. A test that sets one must set it back before it
    // ends.
    FeatureOnOff& features() { return *Settings::instance->features; }
    GeneralConfigsAsset& configs() { return *ResLoad::instance->generalConfigsAsset; }
    bool sceneIs(const char* name) { return engine::SceneManager::activeScene()->name() == name; }

    std::unique_ptr<testsupport::Harness> h;
    // Not owned, and valid until TearDown drops the harness. The round trip compares it with
    // Main::instance to show that no second controller has taken over.
    Main* main = nullptr;
};

// Follows one controller through init, the menu, a run and the menu again. The pointer check is
// repeated after the scene changes because a newly loaded scene could bring its own controller and
// replace the first.
TEST_F(MainTest, SurvivesTheStartUpScenesAndARunRoundTrip) {
    selectVehicle();
    EXPECT_EQ(Main::gameState, GS::Init);
    ASSERT_TRUE(Main::activeCamera || engine::GameObject::findWithTag("MainCamera"));

    // The load gets one frame before the active scene is read.
    engine::SceneManager::loadScene("init");
    h->step();
    ASSERT_TRUE(sceneIs("init"));
    EXPECT_EQ(Main::instance.get(), main);

    // A new player goes from the menu straight into the first tutorial run.
    engine::SceneManager::loadScene("MainMenu");
    h->step();
    EXPECT_EQ(Main::instance.get(), main);
    EXPECT_EQ(ud().getInt(IV::Feature_FearFactor_Enabled), 1);
    EXPECT_EQ(ud().getInt(IV::Gacha_Value1), 100);
    // A new player's run count is 0, the case in which the menu set-up starts the tutorial run by
    // itself. No call in this test asks for the level.
    EXPECT_TRUE(main->loadingLevel);
    // SetUp cleared this asset, so finding one here shows that it was chosen since then.
    ASSERT_TRUE(EventHandler::currentTutorialAsset);

    GUIPanels* panels = GUIPanels::instance.get();
    ASSERT_TRUE(panels);
    // The limit of 600 frames turns a load that never ends into a failure instead of a hang.
    ASSERT_TRUE(h->stepUntil([&] { return !main->loadingLevel; }, 600));
    EXPECT_TRUE(sceneIs("Level"));
    EXPECT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_game_characters));
    EXPECT_EQ(Main::gameState, GS::Game);
    EXPECT_EQ(playingMusic(), "Sounds/Music/MUSIC_GAME");
    EXPECT_EQ(Main::instance.get(), main);

    // The end of the run brings the menu back.
    ud().setInt(IV::RunCount, 1);
    // The run count of 1 set just before matters: with 0 the returning menu would start the
    // tutorial run again, and loadingLevel would be true below.
    EventHandler::eventReceived(Loc::ID::event_end_level, "");
    ASSERT_TRUE(h->stepUntil([&] { return sceneIs("MainMenu"); }, 10));
    // The scene's name changes first. The state and the music are read one frame later, when the
    // menu has been set up.
    h->step();
    EXPECT_EQ(Main::gameState, GS::MainMenu);
    EXPECT_EQ(playingMusic(), "Sounds/Music/MUSIC_MENU");
    EXPECT_FALSE(main->loadingLevel);
    EXPECT_EQ(Main::instance.get(), main);
    // the menu hub and its panel manager are the ones of the first menu
    EXPECT_EQ(GUIPanels::instance.get(), panels);
    EXPECT_TRUE(GUIPanelActions::instance);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0) << (h->logs().empty() ? "" : h->logs()[0].text);
}

// Checks both which clip plays and whether a new one was handed over, since the same path can mean
// either that the music went on or that it was started again.
TEST_F(MainTest, GameStatesChooseTheirMusic) {
    struct Case {
        GS state;
        Gval::THEME theme;
        const char* music;  // what plays afterwards
        bool changes;       // a new clip was handed over
    };
    // The order of the rows is part of the test, as each one starts from the state and music of
    // the row before. Wasteland and filmset share a clip, yet going from one to the other still
    // counts as a change.
    const Case cases[] = {
        {GS::MainMenu, Gval::THEME::CITY, "Sounds/Music/MUSIC_MENU", true},
        {GS::MainMenu, Gval::THEME::CITY, "Sounds/Music/MUSIC_MENU", false},  // already in the menu
        {GS::LoadingScreen, Gval::THEME::CITY, "Sounds/Music/MUSIC_MENU", false},
        {GS::Game, Gval::THEME::CITY, "Sounds/Music/MUSIC_GAME", true},
        {GS::Game, Gval::THEME::WASTELAND, "Sounds/Music/MUSIC_MENU_FILMSET_WASTELAND", true},
        {GS::Game, Gval::THEME::FILMSET, "Sounds/Music/MUSIC_MENU_FILMSET_WASTELAND", true},
        {GS::MainMenu, Gval::THEME::FILMSET, "Sounds/Music/MUSIC_MENU", true},
    };
    for (const Case& c : cases) {
        ud().setInt(IV::Selected_THEME, int(c.theme));
        // Must be read before the state is set. A hand-over moves the music to another source, so
        // a different index afterwards reveals it even when the clip is the same.
        int source = AudioLoading::instance->currentSource;
        main->setGameState(c.state);
        h->step();
        EXPECT_EQ(Main::gameState, c.state);
        EXPECT_EQ(playingMusic(), c.music) << engine::enumName(c.state);
        EXPECT_EQ(AudioLoading::instance->currentSource != source, c.changes) << engine::enumName(c.state);
    }
}

// The time scale and the physics step must fall together and come back together, to exactly 1 and
// 0.02.
TEST_F(MainTest, SlowMotionEasesAndRestores) {
    h->setFrameTime(0.02);
    main->slowDownTime(0.2f, 50, 1);
    EXPECT_FLOAT_EQ(main->fixedTimeValue, 0.001f);
    h->step();
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    EXPECT_LT(engine::Time::fixedDeltaTime(), 0.02f);
    // while the duration lasts the time scale stays near the target
    h->step(20);
    EXPECT_TRUE(main->slowTime);
    EXPECT_NEAR(engine::Time::timeScale(), 0.2f, 0.1f);
    // once it has run out, the next frame restores normal time
    ASSERT_TRUE(h->stepUntil([&] { return !main->slowTime; }, 60));
    EXPECT_GT(h->engine().config().frameTime, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    // The countdown ends below zero and is not clamped to it.
    EXPECT_LT(main->slowTimeDuration, 0);
}

TEST_F(MainTest, ShaderClockWrapsAtAHundred) {
    h->setFrameTime(0.02);
    // One frame of 0.02 s takes 99.99 to 100.01, and the wrap keeps the rest, 0.01, instead of
    // starting again from 0. The tolerance covers the precision a float loses close to 100.
    main->customTime = 99.99f;
    h->step();
    EXPECT_NEAR(main->customTime, 0.01f, 1e-4f);
    // The shader gets the value after the wrap, in the same frame.
    EXPECT_FLOAT_EQ(engine::Shader::getGlobalFloat(Gval::shader_id_customTime), main->customTime);
    // Two equal ids would make one global overwrite the other.
    EXPECT_NE(Gval::shader_id_customTime, Gval::shader_id_emissionEffect);
}

TEST_F(MainTest, WatchdogShowsTheNoNetworkPanelAfterTenSeconds) {
    Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
    // A quarter of a second is exact in binary, so 40 frames add up to 10 s without rounding and
    // the panel is due on precisely the 40th.
    h->setFrameTime(0.25);
    main->disconnectedFromServer = true;
    // 39 frames of 0.25 s: 9.75 s, no panel yet
    h->step(39);
    EXPECT_FALSE(main->disconnectedFromServerPopupActive);
    h->step();
    EXPECT_TRUE(main->disconnectedFromServerPopupActive);
    EXPECT_TRUE(main->MenuCanvas_no_network_connection_outsideUI);
    EXPECT_EQ(Analytics::Analytics_Session->disconnected_from_server, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    // Remembered to show that ten more frames neither build a second panel nor count the same
    // disconnection twice.
    engine::GameObject* panel = main->MenuCanvas_no_network_connection_outsideUI.get();
    h->step(10);
    EXPECT_EQ(main->MenuCanvas_no_network_connection_outsideUI.get(), panel);
    EXPECT_EQ(Analytics::Analytics_Session->disconnected_from_server, 1);
    Analytics::Analytics_Session.reset();
}

TEST_F(MainTest, WatchdogWaitsDuringARun) {
    h->setFrameTime(0.5);
    // The presence of a level controller is what makes this a run. The 30 frames of 0.5 s come to
    // 15 s, well past the ten-second limit, and the timer must not even have started: time spent
    // in a run does not count towards the panel.
    engine::GameObject::create("run")->addComponent<LevelController>();
    main->disconnectedFromServer = true;
    h->step(30);
    EXPECT_FLOAT_EQ(main->disconnectedFromServerTime, 0);
    EXPECT_FALSE(main->disconnectedFromServerPopupActive);
}

// Only the first menu visit with a run count of 0 leads into the tutorial. The login panel needs
// both a run count of exactly 1 and a nick of the ANON kind: another nick, no nick or a count of 2
// leaves it out.
TEST_F(MainTest, MenuSceneSetUpByRunCountAndNick) {
    selectVehicle();
    struct Case {
        int runCount;
        const char* nick;  // null: none
        bool tutorialRun;
        bool loginPanel;
    };
    const Case cases[] = {
        {0, nullptr, true, false},
        {1, "ANON4711", false, true},
        {1, "Ranger", false, false},
        {1, nullptr, false, false},
        {2, "ANON4711", false, false},
    };
    testsupport::CommandRecorder commands;  // the dispatcher, with its table
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.runCount << " " << (c.nick ? c.nick : "-"));
        ud().setInt(IV::RunCount, c.runCount);
        if (c.nick) PacketHandler::userNick = c.nick;
        else PacketHandler::userNick.reset();
        // Panel, loading flag and difficulty are put back for each row, or a result of the row
        // before would pass for this one's.
        main->MenuCanvas_login_outsideUI.reset();
        main->loadingLevel = false;
        // The -7 is a marker. If it is still there after the call, the difficulty was not
        // recomputed.
        main->PlayStateValuesInfo->CurrentDifficultyRampUpValue = -7;
        main->menuSceneLoaded();
        EXPECT_EQ(main->loadingLevel, c.tutorialRun);
        EXPECT_EQ(bool(main->MenuCanvas_login_outsideUI), c.loginPanel);
        // the tutorial path leaves before the difficulty is recomputed
        EXPECT_EQ(main->PlayStateValuesInfo->CurrentDifficultyRampUpValue == -7, c.tutorialRun);
        // Routines started by this row must not run on into the next.
        main->stopAllRoutines();
    }
}

TEST_F(MainTest, SwitchedOffTutorialSkipsTheFirstRun) {
    features().DisableTutorial_GamePlay = true;
    ud().setInt(IV::RunCount, 0);
    // With a run count of 0 this would load the tutorial level, as the first row of the table
    // above shows, so the switch alone makes the difference.
    main->menuSceneLoaded();
    EXPECT_FALSE(main->loadingLevel);
    features().DisableTutorial_GamePlay = false;
}

// Covers two settings that clamp their input before storing it.
TEST_F(MainTest, TouchSensitivityAndColourBlindMode) {
    RangedFloat& r = configs().JumpSensitivityMaxMinValues;
    const RangedFloat saved = r;
    // The fractional bounds show that whole numbers are used: 1.5 and 9.5 act as 1 and 9. The
    // threshold runs the other way, as 9 minus the stored value, so 20 is stored as 9 with
    // threshold 0, -3 as 1 with threshold 8, and 4 as 4 with threshold 5.
    r.MinValue = 1.5f;
    r.MaxValue = 9.5f;
    struct Case {
        int value, stored;
        float threshold;
    };
    for (const Case& c : {Case{20, 9, 0}, Case{-3, 1, 8}, Case{4, 4, 5}}) {
        main->SetTouchSensitivityToJump(c.value);
        EXPECT_EQ(ud().getInt(IV::TouchSensitivityToJump), c.stored) << c.value;
        EXPECT_FLOAT_EQ(main->PlayStateValuesInfo->ToucheSensitivityToJump, c.threshold) << c.value;
    }
    r = saved;

    auto& cfg = configs();
    auto savedTextures = cfg.Texture_Worldmap_Atlas_Textures;
    auto savedMaterials = cfg.Texture_Worldmap_Atlas_Materials;
    auto t0 = std::make_shared<engine::Texture2D>(2, 2);
    auto t1 = std::make_shared<engine::Texture2D>(2, 2);
    auto mat = std::make_shared<engine::Material>();
    cfg.Texture_Worldmap_Atlas_Textures = {t0, t1};
    cfg.Texture_Worldmap_Atlas_Materials = {mat};
    // With two textures, 7 is cut to 1, and the cut value is what gets saved, not the 7.
    main->SetColorBlindMode(7, false);  // beyond the count: the last texture
    EXPECT_EQ(ud().getInt(IV::ColorBlindMode), 1);
    EXPECT_EQ(mat->mainTexture(), t1);
    // Emptying the material by hand makes the next call visible: the texture comes back only if
    // the mode is really applied.
    mat->setMainTexture(nullptr);
    main->SetColorBlindMode(1, false);  // unchanged: nothing happens
    EXPECT_EQ(mat->mainTexture(), nullptr);
    main->SetColorBlindMode(1, true);   // a reset applies it again
    EXPECT_EQ(mat->mainTexture(), t1);
    cfg.Texture_Worldmap_Atlas_Textures = savedTextures;
    cfg.Texture_Worldmap_Atlas_Materials = savedMaterials;
}

TEST_F(MainTest, LeagueCheckAndWeeklyBonusList) {
    auto& run = *main->GamePlayValues;
    run.previousHighScore = 9000;
    ud().setInt(IV::RecordScore, 12000);  // bronze crossed
    EXPECT_TRUE(run.CheckIfNewLeagueIsAchieved());
    // The same score asked about again gives false, so a crossing is reported once.
    EXPECT_FALSE(run.CheckIfNewLeagueIsAchieved());
    ud().setInt(IV::RecordScore, 30000);  // not above the silver divider
    EXPECT_FALSE(run.CheckIfNewLeagueIsAchieved());

    auto a = std::make_shared<ItemAsset>();
    a->globalType = Gval::GLOBALTYPE::Item_Permanent_Shield_01;
    // Two separate objects of one type: the list goes by globalType and not by pointer. Adding b
    // after a changes nothing, and removing b takes a out.
    auto b = std::make_shared<ItemAsset>();
    b->globalType = Gval::GLOBALTYPE::Item_Permanent_Shield_01;
    auto& ps = *main->PlayStateValuesInfo;
    ps.RemoveWeeklyTotemBonusToClaim(a);  // no list yet: nothing
    EXPECT_FALSE(ps.WeeklyBonusRewardsList);
    ps.AddWeeklyTotemBonusToClaim(a);
    ps.AddWeeklyTotemBonusToClaim(b);
    ASSERT_TRUE(ps.WeeklyBonusRewardsList);
    ASSERT_EQ(ps.WeeklyBonusRewardsList->size(), 1u);
    EXPECT_EQ((*ps.WeeklyBonusRewardsList)[0], a);
    ps.RemoveWeeklyTotemBonusToClaim(b);
    // Taking out the last entry leaves an empty list, not a null one. Null means that nothing was
    // ever added.
    EXPECT_TRUE(ps.WeeklyBonusRewardsList->empty());
}

// The limit applies to the theme's part and the run's part together. With 1 already in the theme
// and a maximum of 10, a run value of 8 gives 9 and falls short, while 9 gives 10 and reaches it.
TEST_F(MainTest, FearFactorMaxesOutOnce) {
    auto& run = *main->GamePlayValues;
    LevelController::CurrentTheme = Gval::THEME::CITY;
    int max = main->GetThemeFearFactorMaxValue(Gval::THEME::CITY);
    ASSERT_GT(max, 0);
    run.FearFactorCurrentTheme = 1;
    run.setFearFactor(max - 2);
    EXPECT_FALSE(run.fearFactorMaxedOut);
    run.setFearFactor(max - 1);
    EXPECT_TRUE(run.fearFactorMaxedOut);
    // The getter gives the run's part alone, without the theme's 1.
    EXPECT_EQ(run.FearFactor(), max - 1);
}

TEST_F(MainTest, EngagementRequestsRepeatUntilAnswered) {
    // Counts the recorded calls afresh each time, so the number covers everything since the last
    // clearCalls.
    auto weekly = [&] {
        int n = 0;
        for (const auto& c : h->standInCalls("analytics", "requestEngagement"))
            if (c.args["decisionPoint"] == "WeeklyMissions") ++n;
        return n;
    };
    auto daily = [&] {
        int n = 0;
        for (const auto& c : h->standInCalls("analytics", "requestEngagement"))
            if (c.args["decisionPoint"] == "DailyEvent") ++n;
        return n;
    };
    h->setFrameTime(0.1);

    // no answer: three weekly requests 0.5 s apart, then the daily one
    ASSERT_TRUE(h->scriptStandIns(nlohmann::json::object()));
    engine::Sdk::clearCalls();
    // The routine runs up to its first wait as soon as it is started, so one request is counted
    // before any frame is stepped. After that, five frames of 0.1 s make up each wait of 0.5 s.
    main->startRoutine(main->SendAndWaitDDNARequests(true));
    EXPECT_EQ(weekly(), 1);
    h->step(5);
    EXPECT_EQ(weekly(), 2);
    h->step(5);
    EXPECT_EQ(weekly(), 3);
    EXPECT_EQ(daily(), 0);
    h->step(5);
    EXPECT_EQ(weekly(), 3);
    EXPECT_EQ(daily(), 1);
    // The flag is already down once the daily request has gone out, although nothing answered it.
    EXPECT_FALSE(Main::WaitingDDNARequest);

    // an answer within the first 0.5 s: one weekly request
    const nlohmann::json hunt = {{"eventParams", {{"x", 1}}},
                                 {"parameters",
                                  {{"playerEventTaskType1", "COLLECTMAPPEACES"}, {"playerEventTargetType1", "Enemy_Explorer"},
                                   {"playerEventRewardType1", "Koin"}, {"playerEventCompletionMax1", 3},
                                   {"playerEventId1", 1}}}};
    // Only the weekly decision point is given an answer.
    ASSERT_TRUE(h->scriptStandIns({{"analytics", {{"engagements", {{"WeeklyMissions", hunt}}}}}}));
    engine::Sdk::clearCalls();
    main->startRoutine(main->SendAndWaitDDNARequests(true));
    // Twenty frames are 2 s, longer than the 1.5 s that three unanswered rounds take, so a
    // needless repeat would have shown up.
    h->step(20);
    EXPECT_EQ(weekly(), 1);
    EXPECT_EQ(daily(), 1);
}

TEST_F(MainTest, RewardIndexStaysInRange) {
    struct Case {
        int level, maxIndex, storedIndex;
        int low, high;  // result range, both included
    };
    // Up to the maximum the index is the level less one, so level 3 gives 2. Above it a stored
    // index is used, with -1 standing for none, and otherwise one is drawn from 5 up to but not
    // including the maximum. When that leaves nothing to draw, the result is the smaller of 5 and
    // the maximum, which is itself a valid index.
    const Case cases[] = {
        {3, 10, -1, 2, 2},   // level within the range
        {20, 10, 7, 7, 7},   // a stored index
        {20, 10, -1, 5, 9},  // a draw from 5 to 9
        {20, 5, -1, 5, 5},   // empty draw, 5 is still valid
        {20, 3, -1, 3, 3},   // empty draw below 5: the highest valid index
    };
    for (const Case& c : cases) {
        ud().setInt(IV::PlayerLevel, c.level);
        ud().setInt(IV::MissionIndex, c.storedIndex);
        // A draw is random, so only its bounds can be checked.
        int r = main->GetPlayerLevelProgressAndRewardIndex(c.maxIndex);
        EXPECT_GE(r, c.low) << c.level << "/" << c.maxIndex;
        EXPECT_LE(r, c.high) << c.level << "/" << c.maxIndex;
    }
}

TEST_F(MainTest, RecordScoreAndKoins) {
    ud().setInt(IV::RecordScore, 500);
    main->highscores->timeUntilHighscoresUpdate = 60;
    EXPECT_FALSE(main->updateRecordScore(400));
    EXPECT_TRUE(main->updateRecordScore(800));
    EXPECT_EQ(ud().getInt(IV::RecordScore), 800);
    // networking is off: no upload, the refresh timer is left alone
    EXPECT_FLOAT_EQ(main->highscores->timeUntilHighscoresUpdate, 60);

    // addCurrency writes to the session's counters, which are read below. Losses are counted as a
    // positive number: 100 + 50 - 30 leaves 120, with 50 gained and 30 used.
    Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
    ud().setInt(IV::Currency, 100);
    main->addCurrency(50);
    main->addCurrency(-30);
    EXPECT_EQ(ud().getInt(IV::Currency), 120);
    EXPECT_DOUBLE_EQ(Analytics::Analytics_Session->coinsGained, 50);
    EXPECT_DOUBLE_EQ(Analytics::Analytics_Session->coinsUsed, 30);
    Analytics::Analytics_Session.reset();
}

TEST_F(MainTest, ForcedThemeIsReportedAtEveryCall) {
    ud().setInt(IV::Selected_THEME, int(Gval::THEME::CITY));
    EXPECT_EQ(main->GetSelectedTheme(), Gval::THEME::CITY);
    features().ForceCertainTheme = Gval::THEME::PARK;
    // Drops earlier lines so that the count of two belongs to the two calls below.
    h->clearLogs();
    EXPECT_EQ(main->GetSelectedTheme(), Gval::THEME::PARK);
    EXPECT_EQ(main->GetSelectedTheme(), Gval::THEME::PARK);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "IMPORTANT! Forced theme PARK remove from production!!!"), 2);
    // The forced theme is also written to the save, so it stays selected after the switch is back
    // at NONE.
    EXPECT_EQ(ud().getInt(IV::Selected_THEME), int(Gval::THEME::PARK));
    features().ForceCertainTheme = Gval::THEME::NONE;
}

TEST_F(MainTest, DeveloperOverridesAtTheirDefaultsChangeNothing) {
    // Zeroed so that the total read after the call covers only what the call itself changed.
    ud().clearSaveDataChangesCounters();
    main->Forced_things_at_start();
    EXPECT_EQ(ud().totalSaveChanges, 0);
    features().ForceRunCount = 7;
    features().TotemsForcedToLevel = 3;
    main->Forced_things_at_start();
    EXPECT_EQ(ud().getInt(IV::RunCount), 7);
    EXPECT_EQ(ud().getInt(IV::PowerTotem_CITY), 3);
    // A value of -1 turns either override off. Zero would not do, since it is a run count a player
    // can really have.
    features().ForceRunCount = -1;
    features().TotemsForcedToLevel = -1;
}

}  // namespace

namespace {

TEST_F(MainTest, SavedLanguageElseTheSystemLanguage) {
    // Tab-separated, with the label in column 0, so a language's column number is its loadedLang:
    // English 1, Finnish 2.
    std::string table = "label\tEnglish\tFinnish\nnative\tEnglish\tSuomi";
    // The loop includes LAST, so every id has a row, and each text carries its row number. That is
    // how "fi13" shows that button_start, the id with number 13, read its own row in the Finnish
    // column.
    for (int i = 0; i <= int(Loc::ID::LAST); ++i) table += "\nrow\ten" + std::to_string(i) + "\tfi" + std::to_string(i);
    Loc::instantiate(table);
    // Fixed here so that the fallback does not depend on the machine running the test.
    engine::Application::setSystemLanguage(engine::SystemLanguage::English);

    Settings::instance->setCurrentLang("Finnish");
    main->LoadSavedLanguage();
    EXPECT_EQ(Loc::instance->loadedLang, 2);
    EXPECT_EQ(Settings::instance->currentLang, "Finnish");
    EXPECT_EQ(Loc::getString(Loc::ID::button_start), "fi13");

    Settings::instance->setCurrentLang("Klingon");  // not in the table: the system language
    main->LoadSavedLanguage();
    EXPECT_EQ(Loc::instance->loadedLang, 1);
    // The fallback also replaces the unknown name in the settings.
    EXPECT_EQ(Settings::instance->currentLang, "English");
    engine::Application::clearSystemLanguageOverride();
    Loc::instance.reset();
}

}  // namespace

namespace {

TEST_F(MainTest, ThemeAndTotemProgress) {
    ud().setInt(IV::Progress_THEME_PARK, 3);
    ud().setInt(IV::Progress_THEME_FILMSET, -1);
    EXPECT_EQ(main->GetThemeProgressDataValue(Gval::THEME::PARK), 3);
    EXPECT_EQ(main->GetThemeProgressDataValue(Gval::THEME::FILMSET), -1);
    // NONE and LAST are not playable themes and give the marker 555. The -1 of a real theme is
    // passed on unchanged.
    EXPECT_EQ(main->GetThemeProgressDataValue(Gval::THEME::NONE), 555);
    EXPECT_EQ(main->GetThemeProgressDataValue(Gval::THEME::LAST), 555);

    ud().setInt(IV::PowerTotem_CITY, 5);
    ud().setInt(IV::PowerTotem_PARK, 4);
    ud().setInt(IV::PowerTotem_WASTELAND, 9);
    // The levels 5 and 9 count and 4 does not, so a totem is unlocked from level 5 on. The totems
    // not set here must be below that for the count to be 2.
    EXPECT_EQ(main->TotemsUnlockedCount(), 2);
    // a theme whose table names no totem has none
    EXPECT_EQ(main->GetThemeTotemProgress(Gval::THEME::NONE), -1);
}

TEST_F(MainTest, AntiAliasingLevelByFrameRateLimitAndTutorialFlags) {
    // Created only if there is none yet, because the loop writes to it directly.
    if (!Analytics::Analytics_Session_RunEnd) Analytics::Analytics_Session_RunEnd = std::make_shared<Analytics::SessionStatisticsRunEnd>();
    configs().AntiAliasingOffFpsLimit = 40;
    struct Case {
        float fps;
        bool force, tutorial;
        int level;
        bool measureAgain;
    };
    // Level 2 is on and 0 is off. It goes off only for a measured rate strictly below the limit of
    // 40, and a rate of zero or less counts as not measured.
    const Case cases[] = {
        {0, false, false, 2, false},    // nothing measured
        {-5, false, false, 2, false},   // nothing measured
        {39, false, false, 0, false},   // one below the limit
        {40, false, false, 2, false},   // at the limit
        {90, false, false, 2, false},
        {39, true, false, 0, false},    // force counts only with the tutorial check
        {39, false, true, 0, false},
        {39, true, true, 2, true},      // a skipped tutorial turns it on and measures again
        {60, true, true, 2, true},
        {60, false, true, 2, false},
    };
    for (const Case& c : cases) {
        // Cleared for each row, or the true of a skipped-tutorial row would carry over into the
        // next one.
        main->PlayStateValuesInfo->MeasureAntiAliasingSettingIfTutorialIsSkipped = false;
        Analytics::Analytics_Session_RunEnd->average_fps = c.fps;
        main->SetAntialising(c.force, c.tutorial);
        EXPECT_EQ(ud().getInt(IV::AntiAliasingEnabled), c.level) << c.fps << " " << c.force << c.tutorial;
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), c.level) << c.fps;
        EXPECT_EQ(main->PlayStateValuesInfo->MeasureAntiAliasingSettingIfTutorialIsSkipped, c.measureAgain) << c.fps;
    }
}

TEST_F(MainTest, ColoursAreEqualWithinTheirBounds) {
    // The floor is compared strictly: a difference of 7 subnormal steps is under the 8 and equal,
    // while 8 steps are not. The relative bound is no help there, as a millionth of such a number
    // rounds to zero. These rows need subnormals that are not flushed to zero.
    const float tiny = 8 * std::numeric_limits<float>::denorm_min();  // eight times the smallest subnormal
    const float sub = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool equal;
    };
    // The bound is a millionth of the larger magnitude: at 1000 it is 0.001, so 0.0009 apart is
    // equal and 0.0011 is not.
    const Case cases[] = {
        {0.5f, 0.5f, true},
        {1.0f, 1.0f + 0.9e-6f, true},        // within a millionth of the magnitude
        {1.0f, 1.0f + 2e-6f, false},
        {1000.0f, 1000.0f + 0.0009f, true},  // the bound grows with the magnitude
        {1000.0f, 1000.0f + 0.0011f, false},
        {0.0f, 7 * sub, true},                // near zero the subnormal floor holds
        {0.0f, tiny, false},                  // the floor itself is not below the floor
        {0.0f, 1e-30f, false},
        {-0.25f, 0.25f, false},
    };
    for (const Case& c : cases) {
        // One channel differs at a time while the other three match, so a channel left out of the
        // comparison would be noticed.
        for (int ch = 0; ch < 4; ++ch) {
            engine::Color x(0.2f, 0.4f, 0.6f, 1), y = x;
            float* px[] = {&x.r, &x.g, &x.b, &x.a};
            float* py[] = {&y.r, &y.g, &y.b, &y.a};
            *px[ch] = c.a;
            *py[ch] = c.b;
            EXPECT_EQ(Main::AreColorsEqual(x, y), c.equal) << c.a << " vs " << c.b << " channel " << ch;
            // The result must not depend on which colour comes first.
            EXPECT_EQ(Main::AreColorsEqual(y, x), c.equal) << "swapped, channel " << ch;
        }
    }
}

TEST_F(MainTest, OneArgumentColourModeAndAcceptedAdvertisement) {
    auto& cfg = configs();
    const auto savedTextures = cfg.Texture_Worldmap_Atlas_Textures;
    const auto savedMaterials = cfg.Texture_Worldmap_Atlas_Materials;
    auto t0 = std::make_shared<engine::Texture2D>(2, 2);
    auto t1 = std::make_shared<engine::Texture2D>(2, 2);
    auto mat = std::make_shared<engine::Material>();
    cfg.Texture_Worldmap_Atlas_Textures = {t0, t1};
    cfg.Texture_Worldmap_Atlas_Materials = {mat};
    // Forces the stored mode to 0 whatever the save held, so that the next call is a real change.
    main->SetColorBlindMode(0, true);
    main->SetColorBlindMode(1);
    EXPECT_EQ(ud().getInt(IV::ColorBlindMode), 1);
    EXPECT_EQ(mat->mainTexture(), t1);
    mat->setMainTexture(nullptr);
    main->SetColorBlindMode(1);  // the stored mode again: nothing is applied
    EXPECT_EQ(mat->mainTexture(), nullptr);
    cfg.Texture_Worldmap_Atlas_Textures = savedTextures;
    cfg.Texture_Worldmap_Atlas_Materials = savedMaterials;

    ud().setInt(IV::UserAcceptedTargetedAdvertisements, 0);
    main->AcceptedAdvertisement();
    EXPECT_EQ(ud().getInt(IV::UserAcceptedTargetedAdvertisements), 1);
}

}  // namespace
