// The end of a run: the crash panel's fear, record and tutorial hand-over, and the results
// panel's credits, statistics, achievements, doubling, mine look and mine retry.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/Sdk.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/base/LocalizationUIElement.h"
#include "game/net/NetworkClient.h"
#include "game/net/PacketHandler.h"
#include "game/progression/TaskHandler.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/FearMeter.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/panels/MenuCanvas_continue.h"
#include "game/ui/panels/MenuCanvas_end_score.h"
#include "game/ui/panels/MenuCanvas_share_picture.h"
#include "tests/game/run/actors/VehicleFixture.h"
#include "tests/game/ui/framework/CommandRecorder.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

// The game server's log-in as the online layer reports it, for the life of the object.
class LoggedIn {
public:
    LoggedIn() {
        client_ = engine::GameObject::create("NetworkClient");
        client_->addComponent<NetworkClient>();
        PacketHandler::userId = 42;
        PacketHandler::saveDataReceived = PacketHandler::connected = PacketHandler::clientConfigReceived = true;
    }
    ~LoggedIn() {
        PacketHandler::userId = 0;
        PacketHandler::saveDataReceived = PacketHandler::connected = PacketHandler::clientConfigReceived = false;
        if (engine::GameObject* c = client_.get()) engine::destroyImmediate(c);
    }

private:
    engine::Ref<engine::GameObject> client_;
};

engine::Text* textAt(engine::Transform* t, int index) {
    return t->getChild(index)->gameObject()->getComponent<engine::Text>();
}

// The results panel over the menu, for a run record the test fills.
class ResultsPanelTest : public runtest::RunFixture {
protected:
    void SetUp() override {
        boot();
        addMenuHub();
        GUIPanels::closePanel(Panel::MenuCanvas_game_characters);
        ud().setInt(IV::Selected_THEME, int(Gval::THEME::WOODS));
        ud().setInt(IV::RunCount, 3);
        ASSERT_TRUE(Analytics::Analytics_Session && Analytics::Analytics_Session_RunEnd) << "the start-up makes them";
        // events are recorded only once the service runs; no push registration starts it here
        engine::Sdk::analytics().start(engine::AnalyticsSettings{"7", "test", {}});
        newRun();
    }
    void TearDown() override {
        if (TaskHandler* tasks = TaskHandler::instance.get()) tasks->PlayerAchievementsList.clear();
        RunFixture::TearDown();
    }

    UserData& ud() { return *main->userData; }
    Main::GamePlayData& record() { return *main->GamePlayValues; }
    void newRun() {
        main->GamePlayValues = std::make_shared<Main::GamePlayData>();
        record().runDataAvailable = true;
    }
    MenuCanvas_end_score* open() {
        GUIPanels::showGUIPanel(Panel::MenuCanvas_end_score);
        return dynamic_cast<MenuCanvas_end_score*>(GUIPanels::getInstance(Panel::MenuCanvas_end_score));
    }
    // The panel goes without closing, as it does when the scene goes under it.
    void drop(MenuCanvas_end_score* p) {
        engine::destroyImmediate(p->gameObject());
        GUIPanels::instance->panels[size_t(Panel::MenuCanvas_end_score)].reset();
    }
    engine::Text* koinNumber(MenuCanvas_end_score* p) { return textAt(p->Text_holder_koins.get(), 3); }
    engine::Text* pointsNumber(MenuCanvas_end_score* p) { return textAt(p->Text_holder_points.get(), 3); }
    std::string runEndReported(const char* field) {
        auto events = engine::Sdk::calls().of("analytics", "recordEvent");
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->args["name"] == "runEnd") return it->args["params"][field].dump();
        return "none";
    }
};

// The koins reach the balance once, boss loot included; the statistics take the whole koins, the
// run-end report the run's own koins before the loot joined them.
TEST_F(ResultsPanelTest, TheRunsKoinsAreCreditedOnceWithTheBossLoot) {
    struct Case {
        float koins, loot;
        int credited;
        const char* reported;
    };
    const Case cases[] = {{123.9f, 50, 173, "123"}, {40.99f, 0, 40, "40"}, {0.5f, 0, 0, "0"}, {0, 20.5f, 20, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.koins << " koins, " << c.loot << " loot");
        newRun();
        record().currency_reward = c.koins;
        record().boss_loot_currency_reward = c.loot;
        record().distance_travelled = 321;
        record().BossDefeatedFirstTime = true;  // no boss fight waiting: the meter shows unless the treasure does
        const int balance = ud().getInt(IV::Currency), stats = ud().getInt(IV::Stats_KoinsCollected);
        const int crashes = ud().getInt(IV::Stats_CrashedTimes);
        const int session = Analytics::Analytics_Session->runLengthOverall;

        MenuCanvas_end_score* p = open();
        ASSERT_TRUE(p);
        EXPECT_EQ(ud().getInt(IV::Currency), balance + c.credited);
        EXPECT_EQ(ud().getInt(IV::Stats_KoinsCollected), stats + c.credited);
        EXPECT_EQ(ud().getInt(IV::Stats_CrashedTimes), crashes + 1);
        EXPECT_EQ(runEndReported("currency_reward"), c.reported);
        EXPECT_EQ(runEndReported("distance_travelled"), "321");
        EXPECT_EQ(Analytics::Analytics_Session_RunEnd->currency_reward, 0) << "the report starts again empty";
        EXPECT_EQ(Analytics::Analytics_Session->runLengthOverall, session + 321);
        EXPECT_FALSE(record().runDataAvailable);
        EXPECT_FLOAT_EQ(record().boss_loot_currency_reward, 0);
        EXPECT_EQ(p->Image_FearMeter_Empty->gameObject()->activeSelf(), c.loot == 0) << "the treasure takes its place";
        h->stepUntil([&] { return koinNumber(p)->text() == std::to_string(c.credited); }, 300);
        EXPECT_EQ(koinNumber(p)->text(), std::to_string(c.credited));

        // shown again for the same run, and opened once more after it went without closing
        p->show();
        drop(p);
        p = open();
        ASSERT_TRUE(p);
        h->step();
        EXPECT_EQ(ud().getInt(IV::Currency), balance + c.credited) << "credited once";
        EXPECT_EQ(ud().getInt(IV::Stats_KoinsCollected), stats + c.credited);
        EXPECT_EQ(ud().getInt(IV::Stats_CrashedTimes), crashes + 1);
        EXPECT_EQ(Analytics::Analytics_Session->runLengthOverall, session + 321);

        // closing starts a new, empty run record
        GUIPanels::closePanel(Panel::MenuCanvas_end_score);
        EXPECT_FLOAT_EQ(record().currency_reward, 0);
        h->step(30);
        EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_end_score));
    }
}

// The treasure counts down from the loot and shows after its delay; the count's end hides it.
TEST_F(ResultsPanelTest, TheBossTreasureCountsDownAfterItsDelay) {
    record().boss_loot_currency_reward = 50;
    MenuCanvas_end_score* p = open();
    ASSERT_TRUE(p);
    engine::Transform* indicator = p->Treasure_Holder->getChild(1);
    EXPECT_EQ(textAt(indicator->getChild(0), 0)->text(), "50");
    EXPECT_FALSE(p->Treasure_Holder->gameObject()->activeSelf());
    h->step(50);  // 0.83 s
    EXPECT_TRUE(p->Treasure_Holder->gameObject()->activeSelf());
    EXPECT_FALSE(indicator->getChild(0)->gameObject()->activeSelf()) << "counted down to nothing";
}

// Doubling credits the credited koins again and counts from them to twice them; once per run.
TEST_F(ResultsPanelTest, DoublingCreditsTheKoinsAgainOnce) {
    record().currency_reward = 123.9f;
    record().boss_loot_currency_reward = 50;
    MenuCanvas_end_score* p = open();
    ASSERT_TRUE(p);
    const int balance = ud().getInt(IV::Currency), stats = ud().getInt(IV::Stats_KoinsCollected);
    h->step(120);
    EXPECT_EQ(koinNumber(p)->text(), "173");

    p->doubleKoins();
    EXPECT_EQ(ud().getInt(IV::Currency), balance + 173);
    EXPECT_EQ(koinNumber(p)->text(), "173") << "the count starts at the single amount";
    EXPECT_TRUE(p->Text_holder_koins->getChild(1)->gameObject()->activeSelf());
    h->step(120);
    EXPECT_EQ(koinNumber(p)->text(), "346");
    p->doubleKoins();
    EXPECT_EQ(ud().getInt(IV::Currency), balance + 173);
    EXPECT_FLOAT_EQ(record().currency_reward, 173.9f) << "the record keeps the single amount";
    EXPECT_EQ(ud().getInt(IV::Stats_KoinsCollected), stats);
}

// A mine run shows its diamonds under "collected"; no list, no fear meter, no continue button.
TEST_F(ResultsPanelTest, AMineRunShowsItsDiamonds) {
    ud().setInt(IV::Selected_THEME, int(Gval::THEME::MINE));
    record().score = 5000;
    record().DiamondsCollected = 12;
    MenuCanvas_end_score* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(pointsNumber(p)->text(), "12");
    EXPECT_EQ(p->Text_score_header->id, Loc::ID::text_collected);
    EXPECT_FALSE(p->ScrollRect_records->gameObject()->activeSelf());
    EXPECT_FALSE(p->Button_scores_friend->activeSelf());
    EXPECT_FALSE(p->Button_score_global->activeSelf());
    EXPECT_FALSE(p->Image_FearMeter_Empty->gameObject()->activeSelf());
    EXPECT_FALSE(p->button_continue->activeSelf());
    EXPECT_TRUE(p->MINERunObjects->activeSelf());
    // a later refresh keeps the mine look
    p->updateUI("highscores_data_received");
    EXPECT_EQ(pointsNumber(p)->text(), "12");
    EXPECT_FALSE(p->ScrollRect_records->gameObject()->activeSelf());
}

// Any other run shows its points and the fear it added, or the maximum once the theme is full.
TEST_F(ResultsPanelTest, ANormalRunShowsPointsAndFear) {
    struct Case {
        int themeFear, runFear;
        std::string text;
        bool bossDefeatedFirstTime;
    };
    ud().setInt(IV::Feature_FearFactor_Enabled, 1);
    const int max = main->GetThemeFearFactorMaxValue(Gval::THEME::WOODS);
    ASSERT_GT(max, 0);
    const Case cases[] = {{0, 7, "+7", true}, {max, 7, "", true}, {0, 7, "+7", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.themeFear << (c.bossDefeatedFirstTime ? ", boss just defeated" : ""));
        newRun();
        ud().setInt(IV::FearFactor_WOODS, c.themeFear);
        record().score = 4321;
        record().setFearFactor(c.runFear);
        record().BossDefeatedFirstTime = c.bossDefeatedFirstTime;
        // a boss fight waiting in the theme takes the meter's place
        const bool meterShown = c.bossDefeatedFirstTime || !main->BossDefeatedAndAvailableOnThemeByRandom(Gval::THEME::WOODS);
        MenuCanvas_end_score* p = open();
        ASSERT_TRUE(p);
        EXPECT_EQ(pointsNumber(p)->text(), "4321");
        EXPECT_TRUE(p->button_continue->activeSelf());
        EXPECT_FALSE(p->MINERunObjects->activeSelf());
        EXPECT_EQ(p->Image_FearMeter_Empty->gameObject()->activeSelf(), meterShown);
        auto* label = p->Image_FearMeter_Empty->transform()->getChild(3)->gameObject()->getComponent<LocalizationUIElement>();
        if (c.text.empty()) EXPECT_EQ(label->id, Loc::ID::text_max);
        else EXPECT_EQ(label->text(), c.text);
        EXPECT_FLOAT_EQ(p->Image_FearMeter_Empty->targetValue, float(c.themeFear) / float(max));
        GUIPanels::closePanel(Panel::MenuCanvas_end_score);
        h->step(30);
    }
}

// The lifetime statistics and the platform achievements they move; the koins one in whole steps.
TEST_F(ResultsPanelTest, LifetimeStatisticsReportTheirAchievements) {
    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks);
    for (Loc::ID id : {Loc::ID::achi_runintoenemies, Loc::ID::achi_jumpxtimes, Loc::ID::achi_crashxtimes,
                       Loc::ID::achi_collectkoins})
        tasks->PlayerAchievementsList.push_back(std::make_shared<TaskHandler::PlayerAchievementInfo>(TaskHandler::Achievement(), id));
    ud().setInt(IV::Stats_EnemiesKnockedDown, 10);
    ud().setInt(IV::Stats_JumpCount, 100);
    ud().setInt(IV::Stats_CrashedTimes, 20);
    ud().setInt(IV::Stats_KoinsCollected, 99999 - 173);
    record().knockouts = 3;
    record().JumpedAmount = 7;
    record().currency_reward = 123.9f;
    record().boss_loot_currency_reward = 50;
    ASSERT_TRUE(open());
    EXPECT_EQ(ud().getInt(IV::Stats_EnemiesKnockedDown), 13);
    EXPECT_EQ(ud().getInt(IV::Stats_JumpCount), 107);
    EXPECT_EQ(ud().getInt(IV::Stats_CrashedTimes), 21);
    EXPECT_EQ(ud().getInt(IV::Stats_KoinsCollected), 99999);
    const double expected[] = {13 / 500.0 * 100, 107 / 500.0 * 100, 21 / 200.0 * 100, 99};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(tasks->PlayerAchievementsList[i]->Achi.percentCompleted, expected[i]);
    }
}

// Not logged in, the record is kept locally and the upload waits; logged in, it goes once, and a
// record the crash panel already uploaded is not sent again.
TEST_F(ResultsPanelTest, TheRecordIsUploadedOnce) {
    ud().setInt(IV::RecordScore, 100);
    record().score = 500;
    record().new_highscore = true;
    open();
    EXPECT_EQ(ud().getInt(IV::RecordScore), 500);
    EXPECT_FALSE(record().NewHighScoreUpdatedToServer);
    GUIPanels::closePanel(Panel::MenuCanvas_end_score);
    h->step(30);

    LoggedIn online;
    newRun();
    record().score = 900;
    open();
    EXPECT_EQ(ud().getInt(IV::RecordScore), 900);
    EXPECT_TRUE(record().NewHighScoreUpdatedToServer);
    GUIPanels::closePanel(Panel::MenuCanvas_end_score);
    h->step(30);

    newRun();
    record().score = 2000;
    record().NewHighScoreUpdatedToServer = true;  // the crash panel came first
    open();
    EXPECT_EQ(ud().getInt(IV::RecordScore), 900);
}

// The mine retry takes the run's koins back and starts the mine run again.
TEST_F(ResultsPanelTest, TheMineRetryTakesTheKoinsBack) {
    ud().setInt(IV::Selected_THEME, int(Gval::THEME::MINE));
    const int balance = ud().getInt(IV::Currency);
    record().currency_reward = 80.5f;
    MenuCanvas_end_score* p = open();
    ASSERT_TRUE(p);
    ASSERT_EQ(ud().getInt(IV::Currency), balance + 80);
    testsupport::CommandRecorder commands(false);
    p->RetryLevel();
    EXPECT_EQ(ud().getInt(IV::Currency), balance);
    ASSERT_FALSE(commands.seen.empty());
    EXPECT_EQ(commands.seen.back().id, Loc::ID::button_start);
    EXPECT_EQ(commands.seen.back().arg, "weeklymine");
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_end_score));
}

// The share panel shows the native share for a picture and hides it without one.
TEST_F(ResultsPanelTest, TheSharePanelOffersThePicture) {
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture);
        record().picture_tex = picture ? std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGB24, false) : nullptr;
        GUIPanels::showGUIPanel(Panel::MenuCanvas_share_picture);
        auto* p = dynamic_cast<MenuCanvas_share_picture*>(GUIPanels::getInstance(Panel::MenuCanvas_share_picture));
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->fb_share->activeSelf());
        EXPECT_EQ(p->native_share->activeSelf(), picture);
        GUIPanels::closePanel(Panel::MenuCanvas_share_picture);
        h->step(30);
    }
}

// The crash panel on a driven run.
class CrashPanelTest : public runtest::VehicleFixture {
protected:
    void SetUp() override { drive(Gval::THEME::WOODS, 12345, true); }
    void TearDown() override {
        EventHandler::currentTutorialAsset.reset();
        VehicleFixture::TearDown();
    }
    void crash() {
        vehicle->killCharacter(vehicle->transform()->position(), nullptr);
        ASSERT_TRUE(run->gameEnded);
        ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_continue); }, 20));
    }
    MenuCanvas_continue* offer() {
        return dynamic_cast<MenuCanvas_continue*>(GUIPanels::getInstance(Panel::MenuCanvas_continue));
    }
    UserData& ud() { return *main->userData; }
};

// Every crash of a run adds the run's fear so far, up to the theme's maximum.
TEST_F(CrashPanelTest, EachCrashAddsTheRunsFearUpToTheMaximum) {
    const int max = main->GetThemeFearFactorMaxValue(Gval::THEME::WOODS);
    ASSERT_GT(max, 0);
    ud().setInt(IV::FearFactor_WOODS, max - 5);
    main->GamePlayValues->fearfactor = 3;
    run->IncreaseFearFactorValue = true;
    crash();
    if (HasFatalFailure()) return;
    EXPECT_EQ(ud().getInt(IV::FearFactor_WOODS), max - 2);
    EventHandler::eventReceived(Loc::ID::button_continue, "");
    h->step(5);
    ASSERT_FALSE(run->gameEnded);
    crash();
    if (HasFatalFailure()) return;
    EXPECT_EQ(ud().getInt(IV::FearFactor_WOODS), max) << "capped";
}

// A run that is continued reaches the results once: its koins are credited once.
TEST_F(CrashPanelTest, AContinuedRunIsCreditedOnce) {
    const int balance = ud().getInt(IV::Currency);
    crash();
    if (HasFatalFailure()) return;
    EventHandler::eventReceived(Loc::ID::button_continue, "");
    h->step(5);
    crash();
    if (HasFatalFailure()) return;
    main->GamePlayValues->currency_reward = 64.5f;
    EXPECT_EQ(ud().getInt(IV::Currency), balance) << "the crash panel credits nothing";
    GUIPanels::showGUIPanel(Panel::MenuCanvas_end_score);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_end_score, nullptr);
    h->step();
    EXPECT_EQ(ud().getInt(IV::Currency), balance + 64);
}

// The HUD's health bar empties with the crash and shows the health a continue gives back at once.
TEST_F(CrashPanelTest, AContinueShowsTheRestoredHealthAtOnce) {
    MenuCanvas_game_characters* hud = run->MenuCanvas_game_charactersScript.get();
    ASSERT_TRUE(hud && hud->Image_healthbar);
    const float full = vehicle->health;
    ASSERT_GT(full, 0.0f);
    crash();
    if (HasFatalFailure()) return;
    EXPECT_EQ(hud->Image_healthbar->fillAmount(), 0.0f);
    EventHandler::eventReceived(Loc::ID::button_continue, "");
    h->step();
    ASSERT_FALSE(run->gameEnded);
    EXPECT_EQ(vehicle->health, full);
    EXPECT_FLOAT_EQ(hud->Image_healthbar->fillAmount(), std::min(vehicle->health, 5.0f) / 5);
}

// A vehicle that fell off the road comes back on solid road with its rider on the seat, and drives on.
TEST_F(CrashPanelTest, AContinueAfterAFallPutsTheVehicleBackOnTheRoad) {
    SecondaryCharacterController* rider = vehicle->SecondaryCharacterControllerScript.get();
    ASSERT_TRUE(rider);
    const engine::Vector3 seat = rider->transform()->position() - vehicle->transform()->position();
    engine::Vector3 at = vehicle->transform()->position();
    // the ground under the vehicle goes: a gap, and the vehicle down in it
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::raycast(at + engine::Vector3(0, 20, 0), engine::Vector3::down(), hit, 80,
                                         Gval::layer_Blocker_Terrain));
    engine::GameObject* ground = hit.collider->gameObject();
    ground->setActive(false);
    vehicle->transform()->setPosition(engine::Vector3(at.x, -6, at.z));
    vehicle->killCharacter(vehicle->transform()->position(), nullptr);  // as a fall kills it
    ASSERT_TRUE(run->gameEnded);
    ASSERT_TRUE(vehicle->DeathByFalling);
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_continue); }, 20));
    EventHandler::eventReceived(Loc::ID::button_continue, "");
    const engine::Vector3 back = vehicle->transform()->position();
    for (int i = 0; i < 100 && !run->gameEnded; ++i) h->step();
    ASSERT_FALSE(run->gameEnded) << "it fell again: from " << at.z << " to " << back.z << " y " << back.y << " then "
                                 << vehicle->transform()->position().z << " y " << vehicle->transform()->position().y;
    EXPECT_GT(vehicle->transform()->position().z, at.z) << "it goes on from the road ahead";
    EXPECT_GT(vehicle->transform()->position().y, -0.5f);
    EXPECT_FALSE(vehicle->DeathByFalling);
    ASSERT_TRUE(rider->gameObject()->activeInHierarchy());
    const engine::Vector3 now = rider->transform()->position() - vehicle->transform()->position();
    EXPECT_LT((now - seat).magnitude(), 1.0f) << "the rider sits where it sat";
}

// The crash camera films the wreck: the middle of the thrown parts stays inside its picture.
TEST_F(CrashPanelTest, TheCrashCameraFramesTheWreck) {
    engine::GameObject* killer = engine::GameObject::create("Killer");
    killer->transform()->setPosition(vehicle->transform()->position() + engine::Vector3(0, 0, 2));
    vehicle->killCharacter(vehicle->transform()->position(), killer);
    ASSERT_TRUE(run->gameEnded);
    for (int frame = 0; frame < 90; ++frame) {
        h->step();
        if (frame < 20) continue;
        engine::Vector3 middle;
        int parts = 0;
        for (const auto& focus : run->endCameraFocusObjects)
            if (engine::GameObject* o = focus.get()) {
                middle = middle + o->transform()->position();
                ++parts;
            }
        ASSERT_GT(parts, 0);
        engine::GameObject* crashCamera = run->CineMachineObjects[size_t(run->CinemachineObjectIndex)].get();
        ASSERT_TRUE(crashCamera && crashCamera->activeInHierarchy());
        auto* picture = crashCamera->transform()->getChild(1)->gameObject()->getComponent<engine::Camera>();
        ASSERT_TRUE(picture);
        const engine::Vector3 v = picture->worldToViewportPoint(middle / float(parts));
        EXPECT_GT(v.z, 0) << frame;
        EXPECT_TRUE(v.x > 0.2f && v.x < 0.8f && v.y > 0.2f && v.y < 0.8f) << frame << ": " << v.x << ", " << v.y;
    }
}

// In the first-gameplay tutorial the score goes to the tutorial on every frame and nothing is
// uploaded; the picture button stays hidden.
TEST_F(CrashPanelTest, TheFirstRunTutorialTakesTheScoreAndUploadsNothing) {
    LoggedIn online;
    auto tutorial = std::make_shared<TutorialAsset>();
    tutorial->tutorialType = Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY;
    ud().setInt(IV::RecordScore, 10);
    main->GamePlayValues->new_highscore = true;
    main->GamePlayValues->score = 300;
    crash();
    if (HasFatalFailure()) return;
    EventHandler::currentTutorialAsset = tutorial;
    for (int score : {300, 301, 450}) {
        main->GamePlayValues->score = score;
        h->step();
        EXPECT_EQ(main->PlayStateValuesInfo->TutorialTransferedRecordScore, score);
    }
    EXPECT_FALSE(main->GamePlayValues->NewHighScoreUpdatedToServer);
    EXPECT_EQ(ud().getInt(IV::RecordScore), 10);
    EXPECT_FALSE(offer()->Button_Take_Picture->activeSelf());
}

// Outside a tutorial a logged-in player's new record is uploaded once, and the skip area comes
// after a second of real time.
TEST_F(CrashPanelTest, ANewRecordIsUploadedOnceAndTheSkipAreaComes) {
    LoggedIn online;
    ud().setInt(IV::RecordScore, 10);
    main->GamePlayValues->new_highscore = true;
    main->GamePlayValues->score = 300;
    crash();
    if (HasFatalFailure()) return;
    h->step();
    EXPECT_TRUE(main->GamePlayValues->NewHighScoreUpdatedToServer);
    EXPECT_EQ(ud().getInt(IV::RecordScore), 300);
    main->GamePlayValues->score = 999;
    h->step();
    EXPECT_EQ(ud().getInt(IV::RecordScore), 300) << "once per run";
    MenuCanvas_continue* p = offer();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->Text_SkipCameraView->enabled());
    h->step(55);  // 1.1 s of frames of 1/50 s
    EXPECT_TRUE(p->Text_SkipCameraView->enabled());
    EXPECT_TRUE(p->background_skip->enabled());
}

}  // namespace
