// The get-ready sign, the pause and the results drawn in a phone-sized window. With
// SKIDLARK_PICTURES=DIR the frames are also written there as PNG.

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/run/actors/MainCharacterController.h"
#include "tests/game/ui/panels/window/RunPanelsWindowFixture.h"

namespace {

class RunPanelsPictureTest : public runtest::RunPanelsWindowFixture {};

TEST_F(RunPanelsPictureTest, TheGetReadySignThePauseAndTheResults) {
    boot(1.0 / 20.0);
    engine::Window* window = testsupport::openHiddenWindow(*h, 540, 960);
    ASSERT_TRUE(window);
    main->userData->setInt(UserData::IntValues::RecordScore, 1561);
    addMenuHub();
    startRun(Gval::THEME::WOODS);
    hideLoadingScreen();
    Main::gameState = Gval::GAMESTATE::Game;
    h->step(3);
    EXPECT_GT(keepFrame(window, "get-ready.png"), 8u);
    // the sign's sentence reads whole in the window's own font, over the record
    for (const char* line : {"Title", "Subtitle"}) {
        engine::GameObject* text =
            engine::GameObject::find(std::string("MenuController/MenuCanvas_game_characters(Clone)/Image_get_ready/") + line);
        ASSERT_TRUE(text) << line;
        const engine::TextLayout l = text->getComponent<engine::Text>()->layout();
        EXPECT_EQ(l.boxes.size(), l.content.glyphs.size()) << text->getComponent<engine::Text>()->text();
    }

    h->step(60);
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_pause);
    ASSERT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_pause));
    h->step(10);
    EXPECT_GT(keepFrame(window, "pause.png"), 8u);
    GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_pause);
    h->step(10);

    ASSERT_NO_FATAL_FAILURE(showResults());
    EXPECT_GT(keepFrame(window, "results-phone.png"), 8u);
}

}  // namespace
