// The crash offer and the results drawn in a portrait window. With SKIDLARK_PICTURES=DIR the
// frames are also written there as PNG.

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/run/actors/MainCharacterController.h"
#include "tests/game/ui/panels/window/RunPanelsWindowFixture.h"

namespace {

class EndOfRunPanelsPictureTest : public runtest::RunPanelsWindowFixture {};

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
    ASSERT_NO_FATAL_FAILURE(showResults());
    EXPECT_GT(keepFrame(window, "results.png"), 8u);
}

}  // namespace
