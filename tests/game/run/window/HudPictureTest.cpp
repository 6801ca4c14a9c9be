// The in-run HUD drawn over a run in a phone-shaped window: its canvas scales the 1080 x 1920
// layout to the screen, so the counters sit in their corners at any size. With
// SKIDLARK_PICTURES=DIR the picture is also written there as PNG.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Color32.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/support/HiddenWindow.h"

namespace {

class HudPictureTest : public runtest::RunFixture {
protected:
    void TearDown() override {
        RunFixture::TearDown();
        engine::Screen::reset();
    }
};

TEST_F(HudPictureTest, TheCountersAndTheHealthBarSitInTheirCornersOnAPhoneScreen) {
    boot(1.0 / 20.0);
    const int w = 540, hgt = 960;
    engine::Window* window = testsupport::openHiddenWindow(*h, w, hgt);
    ASSERT_TRUE(window);
    window->setKeepLastFrame(true);
    addMenuHub();
    startRun(Gval::THEME::WOODS);
    hideLoadingScreen();
    h->step(60);
    MenuCanvas_game_characters* hud = run->MenuCanvas_game_charactersScript.get();
    ASSERT_TRUE(hud);
    main->GamePlayValues->currency_reward = 1234;
    hud->UpdateKoinIndicatorImmediately();
    hud->UpdateHealthIndicator(3, 3);
    h->step();
    const std::vector<uint8_t> pixels = window->capture();
    if (const char* dir = std::getenv("SKIDLARK_PICTURES"))
        engine::PngFile::writeBytes(std::string(dir) + "/hud.png", engine::PngFile::encode(w, hgt, 4, pixels));

    // a pixel by its place in the 1080 x 1920 layout, from the top left
    auto at = [&](int x, int y) {
        const size_t i = (size_t(y * hgt / 1920) * size_t(w) + size_t(x * w / 1080)) * 4;
        return engine::Color32{pixels[i], pixels[i + 1], pixels[i + 2], 255};
    };
    // the koin icon, top right
    const engine::Color32 koin = at(660, 100);  // on its face, beside the slot in the middle
    EXPECT_GT(koin.r, 200);
    EXPECT_GT(koin.g, 150);
    EXPECT_LT(koin.b, 80);
    // the health bar's fill at three fifths: green at its start, not at its end
    const engine::Color32 full = at(300, 245), empty = at(570, 245);
    EXPECT_GT(full.g, 180);
    EXPECT_LT(full.r, 120);
    EXPECT_LT(empty.g, 180);
}

}  // namespace
