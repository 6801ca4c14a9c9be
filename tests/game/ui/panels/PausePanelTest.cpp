// The in-run pause on the game's own templates: the HUD's pause button and the back key open it,
// it stops time and gives back the time scale it found, and its buttons resume or leave the run.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/ui/panels/MenuCanvas_pause.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using Panel = Gval::GUIPANEL;

class PausePanelTest : public runtest::RunFixture {
protected:
    void SetUp() override {
        boot();
        addMenuHub();
        startRun(Gval::THEME::WOODS);
        hideLoadingScreen();
        h->step(30);
        Main::gameState = Gval::GAMESTATE::Game;  // as the run scene sets it
    }
    bool paused() { return GUIPanels::isPanelActive(Panel::MenuCanvas_pause); }
};

TEST_F(PausePanelTest, TheBackKeyPausesAndResumesKeepingTheTimeScale) {
    engine::Time::setTimeScale(0.3f);  // slow motion when the pause comes
    h->pressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const engine::Vector3 at = Gval::mainCharacterController->transform()->position();
    h->step(20);
    EXPECT_EQ(Gval::mainCharacterController->transform()->position(), at);  // the run stands still
    h->pressKey(engine::KeyCode::Escape);
    h->step(30);
    EXPECT_FALSE(paused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
}

TEST_F(PausePanelTest, ThePauseButtonOpensItAndItsButtonsResumeOrLeave) {
    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_game_characters(Clone)/Button_pause"));
    ASSERT_TRUE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_pause(Clone)/Window/Button_resume"));
    h->step(30);
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_game_characters(Clone)/Button_pause"));
    ASSERT_TRUE(paused());
    ASSERT_TRUE(h->pressButton("MenuController/MenuCanvas_pause(Clone)/Window/Button_menu"));
    ASSERT_TRUE(h->stepUntil([] { return Main::gameState == Gval::GAMESTATE::MainMenu; }, 600));
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(PausePanelContentTest, TheTemplateIsWhatItsGeneratorWrites) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_pause_panel.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_pause_panel.py and commit its output";
}

}  // namespace
