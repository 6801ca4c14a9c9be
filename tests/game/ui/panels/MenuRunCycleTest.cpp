// A player's session through the harness, pressing the buttons a player would: a returning player
// is handed to the menu hub, the start button runs a level, a crash opens the crash panel, the end
// of the run opens the results panel, which credits the run's koins once, and its button leads back
// to the home view for the next run; ten runs over, with one continue, and nothing left behind.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "tests/support/Harness.h"
#include "tests/support/PanelPath.h"
#include "tests/support/SceneObjects.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

testsupport::Harness::Options session(const std::string& dataDir, bool tutorialOff) {
    testsupport::Harness::Options o;
    o.boot = true;
    o.dataDir = dataDir;
    o.switches = {{"GDPRQueryDisabled", "true"}};
    if (tutorialOff) o.switches.push_back({"DisableTutorial_GamePlay", "true"});
    return o;
}

bool inScene(const char* name) { return engine::SceneManager::activeScene()->name() == name; }
bool open(Panel p) { return GUIPanels::isPanelActive(p); }

using testsupport::inPanel;

// The vehicle's crash as an obstacle in front of it makes it.
void crash() {
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    ASSERT_TRUE(vehicle);
    if (LevelController::instance->gameEnded) return;  // it met an obstacle of the road first
    engine::GameObject* killer = engine::GameObject::create("Killer");
    killer->transform()->setPosition(vehicle->transform()->position() + engine::Vector3(0, 0, 2));
    vehicle->killCharacter(vehicle->transform()->position(), killer);
    engine::destroy(killer);
    ASSERT_TRUE(LevelController::instance->gameEnded);
}

TEST(MenuRunCycleTest, TenRunsFromTheMenuAndBackCreditEachRunsKoinsOnce) {
    testsupport::TempContent data;
    // an earlier session left a player past the first runs
    {
        testsupport::Harness first(session(data.root(), true));
        ASSERT_TRUE(first.stepUntilRealTime([] { return !Loading::instance && inScene("MainMenu"); }));
        Main::instance->userData->setInt(IV::RunCount, 3);
        // and has seen the menu's explanations
        Main::instance->userData->setInt(IV::TutorialGeneralFlags, -1);
    }
    testsupport::Harness h(session(data.root(), false));
    ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance && inScene("MainMenu"); }));
    UserData& ud = *Main::instance->userData;
    ASSERT_EQ(ud.getInt(IV::RunCount), 3) << "the returning player's progress was kept";
    EXPECT_FALSE(EventHandler::currentTutorialAsset);
    ASSERT_TRUE(h.stepUntil([] { return open(Panel::MenuCanvas_game_targets); }, 120)) << "the home view";

    size_t menuObjectsAfterFirstRun = 0;
    for (int runIndex = 0; runIndex < 10; ++runIndex) {
        SCOPED_TRACE(runIndex);
        const int koinsBefore = ud.getInt(IV::Currency);
        h.step(5);
        ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_game_targets, "Button_Start")));
        ASSERT_TRUE(h.stepUntil([] { return LevelController::instance && LevelController::instance->runStarted; }, 900));
        EXPECT_TRUE(open(Panel::MenuCanvas_game_characters)) << "the HUD";
        EXPECT_FALSE(open(Panel::MenuCanvas_game_targets));
        MenuController* hub = MenuController::instance.get();
        ASSERT_TRUE(hub);
        EXPECT_FALSE(hub->Button_Home->gameObject()->activeInHierarchy()) << "the menu's buttons leave with the menu";
        EXPECT_TRUE(hub->menuEffects->activeInHierarchy()) << "flying koins still show over the run";
        h.step(60);
        // the run's koins, as its pickups count them
        Main::instance->GamePlayValues->currency_reward += 10.75f + float(runIndex);
        crash();
        ASSERT_TRUE(h.stepUntil([] { return open(Panel::MenuCanvas_continue); }, 30)) << "the crash panel";
        EXPECT_TRUE(open(Panel::MenuCanvas_game_characters)) << "the HUD stays under the crash panel";

        if (runIndex == 0) {
            // one continue: the run goes on, more koins, and a second crash
            ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_continue, "Button_Continue")));
            ASSERT_TRUE(h.stepUntil([] { return !LevelController::instance->gameEnded; }, 10));
            EXPECT_FALSE(open(Panel::MenuCanvas_continue));
            h.step(60);
            Main::instance->GamePlayValues->currency_reward += 5;
            crash();
            ASSERT_TRUE(h.stepUntil([] { return open(Panel::MenuCanvas_continue); }, 30));
        }
        const auto record = Main::instance->GamePlayValues;
        const float runKoins = record->currency_reward;
        EXPECT_EQ(ud.getInt(IV::Currency), koinsBefore) << "nothing is credited in the run";

        // seven seconds of real time later the run ends into the results panel
        ASSERT_TRUE(h.stepUntil([] { return inScene("MainMenu") && open(Panel::MenuCanvas_end_score); }, 900));
        const int credited = int(std::trunc(runKoins));
        EXPECT_EQ(ud.getInt(IV::Currency), koinsBefore + credited);
        EXPECT_FALSE(record->runDataAvailable);
        h.step(30);
        EXPECT_EQ(ud.getInt(IV::Currency), koinsBefore + credited) << "credited once";

        ASSERT_TRUE(h.pressButton(inPanel(Panel::MenuCanvas_end_score, "Panel/button_continue")));
        ASSERT_TRUE(h.stepUntil([] { return open(Panel::MenuCanvas_game_targets) && !open(Panel::MenuCanvas_end_score); }, 60))
            << "back to the home view";
        EXPECT_EQ(ud.getInt(IV::Currency), koinsBefore + credited);
        EXPECT_NE(Main::instance->GamePlayValues, record) << "a fresh run record for the next run";
        EXPECT_TRUE(MenuController::instance->Button_Home->gameObject()->activeInHierarchy());

        // the menu between runs holds the same objects every time
        h.step(120);
        if (runIndex == 1) menuObjectsAfterFirstRun = testsupport::sceneObjects();
        if (runIndex > 1) {
            EXPECT_LE(testsupport::sceneObjects(), menuObjectsAfterFirstRun);
        }
    }
    EXPECT_EQ(ud.getInt(IV::RunCount), 13);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
}

}  // namespace
