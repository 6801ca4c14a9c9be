// The menu stage drawn in a window at the phone size: the home view shows the selected vehicle with
// its rider on the stand, and the garage its carousel with the selected vehicle in the middle over
// the darkened theme backdrop, which goes again with the garage. With SKIDLARK_PICTURES=DIR the pictures are written there as PNG
// (menu-home.png, menu-garage.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "tests/support/Harness.h"
#include "tests/support/HiddenWindow.h"

namespace {

using Panel = Gval::GUIPANEL;
constexpr int kWidth = 540, kHeight = 960;

int difference(const std::vector<uint8_t>& rgba, int x, int y, engine::Color c) {
    const size_t i = (size_t(kHeight - 1 - y) * kWidth + size_t(x)) * 4;
    return std::abs(rgba[i] - int(c.r * 255)) + std::abs(rgba[i + 1] - int(c.g * 255)) + std::abs(rgba[i + 2] - int(c.b * 255));
}

// How many pixels around a world point differ from the sky colour by more than a little.
int pixelsApartFromSky(engine::Window* window, engine::Vector3 world, int radius) {
    engine::Camera* cam = Main::playerCamera->getComponent<engine::Camera>();
    const engine::Vector3 p = cam->worldToScreenPoint(world);
    const std::vector<uint8_t> rgba = window->capture();
    int n = 0;
    for (int dy = -radius; dy <= radius; dy += 2)
        for (int dx = -radius; dx <= radius; dx += 2) {
            const int x = int(p.x) + dx, y = int(p.y) + dy;
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
            if (difference(rgba, x, y, cam->backgroundColor) > 60) ++n;
        }
    return n;
}

void save(engine::Window* window, testsupport::Harness& h, const char* file) {
    window->setKeepLastFrame(true);
    h.step();
    if (const char* dir = std::getenv("SKIDLARK_PICTURES")) window->saveLastFrame(std::string(dir) + "/" + file);
}

TEST(MenuStageWindowTest, TheHomeViewsVehicleAndRiderAndTheGarageCarousel) {
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    testsupport::Harness h(o);
    engine::Window* window = testsupport::openHiddenWindow(h, kWidth, kHeight);
    ASSERT_TRUE(window);
    ASSERT_TRUE(h.stepUntilRealTime(
        [] { return !Loading::instance && engine::SceneManager::activeScene()->name() == "MainMenu"; }));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 120));
    h.step(30);
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    ASSERT_TRUE(stage && stage->CharacterModelOnHomeView);
    save(window, h, "menu-home.png");
    // the rider and the vehicle below it are drawn where they stand
    EXPECT_GT(pixelsApartFromSky(window, stage->CharacterModelOnHomeView->transform()->position(), 12), 20);

    Main::instance->userData->setInt(UserData::IntValues::TutorialGeneralFlags, -1);  // the explanations were seen
    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Vehicles"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles); }, 60));
    h.step(60);
    save(window, h, "menu-garage.png");
    engine::Transform* middle = stage->holders()[2];
    ASSERT_GT(middle->childCount(), 0);
    EXPECT_GT(pixelsApartFromSky(window, middle->position() + engine::Vector3(0, 1, 0), 12), 20)
        << "the selected vehicle stands in the middle";
    // above the scenery the darkened theme backdrop stands in for the sky, behind the models
    const engine::Color sky = Main::playerCamera->getComponent<engine::Camera>()->backgroundColor;
    EXPECT_GT(difference(window->capture(), 270, 630, sky), 120);

    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Home"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 60));
    h.step(30);
    EXPECT_LT(difference(window->capture(), 270, 630, sky), 30) << "the backdrop goes with the garage";
}

}  // namespace
