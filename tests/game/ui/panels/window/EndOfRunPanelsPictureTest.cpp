// The crash offer and the results drawn in a portrait window. With SKIDLARK_PICTURES=DIR the
// frames are also written there as PNG.

#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/run/actors/MainCharacterController.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/support/HiddenWindow.h"

namespace {

class EndOfRunPanelsPictureTest : public runtest::RunFixture {
protected:
    void TearDown() override {
        RunFixture::TearDown();
        engine::Screen::reset();
    }

    // The distinct colours of the window's picture; written out when asked for.
    size_t keepFrame(engine::Window* window, const char* file) { return testsupport::keepFrame(*h, window, file); }
};

TEST_F(EndOfRunPanelsPictureTest, TheCrashOfferAndTheResults) {
    boot(1.0 / 20.0);
    engine::Window* window = testsupport::openHiddenWindow(*h, 270, 480);
    ASSERT_TRUE(window);
    addMenuHub();
    startRun(Gval::THEME::WOODS);
    hideLoadingScreen();
    h->step(60);
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    ASSERT_TRUE(vehicle);
    vehicle->killCharacter(vehicle->transform()->position(), nullptr);
    ASSERT_TRUE(h->stepUntil([] { return GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_continue); }, 20));
    h->step(30);  // the skip hint is up
    EXPECT_GT(keepFrame(window, "crash-offer.png"), 8u);

    GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_continue);
    main->GamePlayValues->score = 12345;
    main->GamePlayValues->currency_reward = 173;
    main->GamePlayValues->new_highscore = true;
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_end_score);
    ASSERT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_end_score));
    h->step(40);
    EXPECT_GT(keepFrame(window, "results.png"), 8u);
}

}  // namespace
