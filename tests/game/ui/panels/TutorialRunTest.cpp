// A new player's first run through the harness: the tutorial level's zones start their steps with
// their texts, pointers and paces; a swipe step holds every other command until its swipe, which
// then steers; a step's countdown ends it while the run is paused; the last zone turns the run into
// a normal one; its end credits the koins once without results and counts the run. Then a skip from
// the HUD during a replayed run, and the replay that shows no completed step again; and a tap on the
// HUD's skip text while a step's explanation shows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/panels/Text_SkipTutorial.h"
#include "engine/sdk/AnalyticsService.h"
#include "engine/sdk/Sdk.h"
#include "tests/support/Harness.h"
#include "tests/support/PanelPath.h"

namespace {

using ID = Loc::ID;
using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

testsupport::Harness::Options newPlayer() {
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}};
    return o;
}

bool inScene(const char* name) { return engine::SceneManager::activeScene()->name() == name; }
ID currentStep() { return EventHandler::currentTutorialEvent.tuto_id; }
MenuCanvas_tutorial* tutorialPanel() {
    return dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Panel::MenuCanvas_tutorial));
}
float lane() { return Gval::mainCharacterController ? Gval::mainCharacterController->targetOffset.x : 0; }

class TutorialRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<testsupport::Harness>(newPlayer());
        ASSERT_TRUE(h->stepUntilRealTime([] { return LevelController::instance && LevelController::instance->runStarted; }))
            << "a new player goes straight into the tutorial run";
    }
    // Steps until the step is current (its zone reached), then until its command block is over.
    void reach(ID step, int maxFrames = 60 * 90) {
        ASSERT_TRUE(h->stepUntil([&] { return currentStep() == step; }, maxFrames)) << "step " << int(step);
        ASSERT_TRUE(h->stepUntil([] { return EventHandler::eventsBlockedTime <= 0; }, 120));
    }
    // The step's text and pointer on the in-run panel.
    void expectShown(ID text, const char* pointer) {
        MenuCanvas_tutorial* panel = tutorialPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->Text_desc->text(), Loc::getString(text));
        if (pointer) {
            ASSERT_TRUE(panel->fingerIndicator);
            EXPECT_EQ(panel->fingerIndicator->gameObject()->name(), pointer);
            EXPECT_EQ(panel->fingerFollowTarget.get(), Gval::mainCharacterController->transform());
        } else {
            EXPECT_FALSE(panel->fingerIndicator);
        }
    }
    void swipe(float dx, float dy) {
        const float w = float(engine::Screen::width()), hh = float(engine::Screen::height());
        const engine::Vector2 from(w * 0.5f, hh * 0.4f);
        h->swipe(from, from + engine::Vector2(dx * w * 0.4f, dy * hh * 0.3f), 6);
    }
    // Holds the step with taps, a sideways swipe that is not its own and a HUD command.
    void expectHeld(ID step, float wrongDx) {
        const float before = lane();
        h->tap(50, 50);
        swipe(wrongDx, 0);
        EventHandler::eventReceived(ID::button_pause, "");
        h->step(3);
        EXPECT_EQ(currentStep(), step) << "only its swipe ends it";
        EXPECT_EQ(lane(), before) << "another swipe does not steer";
        EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_pause)) << "the HUD's command is dropped";
    }

    std::unique_ptr<testsupport::Harness> h;
};

TEST_F(TutorialRunTest, ANewPlayersFirstRunTeachesItselfAndEndsAsANormalRun) {
    UserData& ud = *Main::instance->userData;
    ASSERT_EQ(ud.getInt(IV::RunCount), 0);
    // offline there is no log-in that starts the analytics; started here, it records the stages
    engine::AnalyticsSettings analytics;
    analytics.userId = "tutorial-player";
    engine::Sdk::analytics().start(analytics);
    ASSERT_TRUE(EventHandler::firstRunTutorialActive());
    EXPECT_FALSE(Main::instance->AllowAllMovementInputs);
    EXPECT_FALSE(Main::instance->jumpByInput) << "until the jump's zone";
    GUIPanelBase* hud = GUIPanels::getInstance(Panel::MenuCanvas_game_characters);
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->transform()->find("Button_pause")->gameObject()->activeSelf()) << "the tutorial run has no pause";

    // the welcome pauses the run and ends by its own countdown
    reach(ID::tuto_txt_welcome);
    expectShown(ID::tuto_txt_welcome, "Image_presshere");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    const float z = Gval::mainCharacterController->transform()->position().z;
    ASSERT_TRUE(h->stepUntil([] { return currentStep() != ID::tuto_txt_welcome; }, 60 * 4));
    EXPECT_FLOAT_EQ(Gval::mainCharacterController->transform()->position().z, z) << "paused until then";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // each swipe step slows the run, points the finger and waits for its swipe, which then steers
    struct SwipeStep {
        ID step;
        float dx, dy;
        float pace;
    };
    const SwipeStep swipes[] = {{ID::tuto_finger_left, -1, 0, 0.4f}, {ID::tuto_finger_right, 1, 0, 0.4f}};
    for (const SwipeStep& s : swipes) {
        SCOPED_TRACE(int(s.step));
        reach(s.step);
        expectShown(s.step, "Image_finger_Indicator");
        EXPECT_TRUE(tutorialPanel()->Image_finger_Indicator->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), s.pace);
        expectHeld(s.step, -s.dx);
        const float before = lane();
        swipe(s.dx, s.dy);
        h->step(2);
        EXPECT_NE(currentStep(), s.step);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(lane() - before > 0, s.dx > 0) << "the swipe steered";
        EXPECT_NE(lane(), before);
    }

    // the jump is announced, then asked for with its own swipe
    reach(ID::tuto_your_turn_to_jump);
    EXPECT_TRUE(Main::instance->jumpByInput) << "the zone lets the vehicle jump";
    reach(ID::tuto_finger_up, 60 * 3);
    expectShown(ID::tuto_finger_up, "Image_finger_Indicator");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    ASSERT_EQ(EventHandler::instance->tutorialIndicators.size(), 1u) << "its swipe hint";
    engine::Ref<engine::GameObject> hint = EventHandler::instance->tutorialIndicators[0];
    expectHeld(ID::tuto_finger_up, 1);
    swipe(0, 1);  // screen y grows upwards
    ASSERT_TRUE(h->stepUntil([] { return currentStep() != ID::tuto_finger_up; }, 10));
    ASSERT_TRUE(h->stepUntil([] {
        return Gval::mainCharacterController->moveFlagCheck(Gval::MovementMode::Jump);
    }, 30)) << "the swipe jumped";

    reach(ID::tuto_run_them_over);
    h->step(2);
    EXPECT_FALSE(hint) << "the next zone clears the hint";

    // the last zone turns the run into a normal one
    ASSERT_TRUE(h->stepUntil([] { return currentStep() == ID::tuto_gameplay_end; }, 60 * 90));
    EXPECT_TRUE(Main::instance->AllowAllMovementInputs);
    EXPECT_TRUE(LevelController::instance->RandomLevelPeaces);
    EXPECT_FALSE(LevelController::instance->PreventSpeedIncreaseAndDeathDuringTutorial);
    EXPECT_LE(Gval::mainCharacterController->getHealth(), 2);
    ASSERT_TRUE(Analytics::Analytics_TutorialRunStatistics);
    EXPECT_EQ(Analytics::Analytics_TutorialRunStatistics->stage_count, 6) << "one stage per zone";

    // the run's end: its koins once, no results panel, one run more
    const int koinsBefore = ud.getInt(IV::Currency);
    Main::instance->GamePlayValues->currency_reward += 12.5f;
    const float runKoins = Main::instance->GamePlayValues->currency_reward;
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    engine::GameObject* killer = engine::GameObject::create("Killer");
    killer->transform()->setPosition(vehicle->transform()->position() + engine::Vector3(0, 0, 2));
    vehicle->killCharacter(vehicle->transform()->position(), killer);
    ASSERT_TRUE(h->stepUntil([] { return inScene("MainMenu") && !EventHandler::currentTutorialAsset; }, 60 * 30));
    h->step(60);
    EXPECT_EQ(ud.getInt(IV::Currency), koinsBefore + int(std::trunc(runKoins)));
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_end_score));
    EXPECT_EQ(ud.getInt(IV::RunCount), 1);
    EXPECT_TRUE(Main::instance->jumpByInput);
    std::vector<int> stages;
    for (const auto& c : h->standInCalls("analytics", "recordEvent"))
        if (c.args.value("name", "") == "tutorialRunData") stages.push_back(c.args["params"].value("tutorial_step", 0));
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 6, 5})) << "a stage per zone, then the end's";
    h->step(120);
    EXPECT_EQ(ud.getInt(IV::Currency), koinsBefore + int(std::trunc(runKoins))) << "credited once";
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

using testsupport::inPanel;

const std::string& skipText() {
    static const std::string path = inPanel(Panel::MenuCanvas_game_characters, "Text_SkipTutorial");
    return path;
}
// The HUD's skip text is on screen and its delay is over.
bool skipShown(const testsupport::Harness& h) {
    engine::Vector2 at;
    return h.buttonScreenPoint(skipText(), at) && !GUIPanels::getInstance(Panel::MenuCanvas_game_characters)
                                                        ->transform()->find("Text_SkipTutorial")
                                                        ->gameObject()->getComponent<Text_SkipTutorial>();
}

// The step's explanation is a dialog over the HUD: while it shows, the HUD takes no presses. A tap on
// the skip text during a swipe step is held like any other tap; during a step that waits for nothing
// the tap ends the step, and the next one on the skip text asks.
TEST_F(TutorialRunTest, WhileAStepShowsATapOnTheSkipTextGoesToTheStep) {
    reach(ID::tuto_finger_left);
    ASSERT_TRUE(h->stepUntil([&] { return skipShown(*h); }, 60 * 20));
    ASSERT_EQ(currentStep(), ID::tuto_finger_left);
    ASSERT_TRUE(h->pressButton(skipText()));
    h->step(3);
    EXPECT_EQ(currentStep(), ID::tuto_finger_left) << "only its swipe ends it";
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_skip_tutorial));
    swipe(-1, 0);
    ASSERT_TRUE(h->stepUntil([] { return currentStep() != ID::tuto_finger_left; }, 10));

    // a damaging hit's encouragement waits for nothing
    EventHandler::SetNewTutorialEvent(ID::tuto_no_worries, false);
    reach(ID::tuto_no_worries, 5);
    ASSERT_TRUE(h->pressButton(skipText()));
    h->step(2);
    EXPECT_EQ(currentStep(), ID::loc_none) << "the tap ended the step";
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_tutorial));
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_skip_tutorial));
    ASSERT_TRUE(h->pressButton(skipText()));
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_skip_tutorial); }, 10))
        << "with the explanation gone the HUD takes the press";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

TEST_F(TutorialRunTest, ASkipFromTheHudEndsTheRunAndAReplayShowsOnlyTheStepsNotDone) {
    UserData& ud = *Main::instance->userData;
    reach(ID::tuto_txt_welcome);
    ASSERT_TRUE(h->stepUntil([] { return currentStep() == ID::loc_none; }, 60 * 4)) << "the welcome is done";

    // the HUD's skip button shows after a few seconds and asks first; the question freezes the run
    const std::string& skip = skipText();
    ASSERT_TRUE(h->stepUntil([&] { return skipShown(*h); }, 60 * 6));
    ASSERT_EQ(currentStep(), ID::loc_none) << "between two zones";
    ASSERT_TRUE(h->pressButton(skip));
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_skip_tutorial); }, 10));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(h->pressButton(inPanel(Panel::MenuCanvas_skip_tutorial, "Window/Button_yes")));
    ASSERT_TRUE(h->stepUntil([] { return inScene("MainMenu") && !EventHandler::currentTutorialAsset; }, 60 * 10));
    EXPECT_EQ(ud.getInt(IV::TutorialSkipped), 1);
    EXPECT_TRUE(TutorialSettings::instance->AllMenututorialsCompleted);
    EXPECT_EQ(ud.getInt(IV::RunCount), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // the replay starts the tutorial run again; the welcome, done, does not show again
    h->step(30);
    EventHandler::eventReceived(ID::button_activate_tutorial, "");
    ASSERT_TRUE(h->stepUntil([] { return LevelController::instance && LevelController::instance->runStarted; }, 60 * 20));
    EXPECT_TRUE(EventHandler::firstRunTutorialActive());
    EXPECT_EQ(ud.getInt(IV::RunCount), 0);
    bool welcomeAgain = false;
    ASSERT_TRUE(h->stepUntil([&] {
        welcomeAgain = welcomeAgain || currentStep() == ID::tuto_txt_welcome;
        return currentStep() == ID::tuto_finger_left;
    }, 60 * 90));
    EXPECT_FALSE(welcomeAgain);
    expectShown(ID::tuto_finger_left, "Image_finger_Indicator");
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

}  // namespace
