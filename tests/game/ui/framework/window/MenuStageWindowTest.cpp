// The menu stage drawn in a window at the phone size: the home view shows the selected vehicle with
// its rider on the stand, the garage its carousel with the selected vehicle in the middle over
// the darkened theme backdrop, which goes again with the garage, and the gacha its yard in the pit
// with the claw, a drawn box waiting to be tapped and the reveal of its content. With
// SKIDLARK_PICTURES=DIR the pictures are written there as PNG (menu-home.png, menu-garage.png,
// menu-gacha.png, menu-gacha-drawn.png, menu-gacha-reveal.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/Main.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/MysteryBox.h"
#include "game/ui/framework/RigidbodyPositionSaver.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/MenuCanvas_gatcha.h"
#include "tests/support/Harness.h"
#include "tests/support/HiddenWindow.h"
#include "tests/support/MenuSession.h"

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

// How many pixels around an object's place change when it is hidden: it is drawn there.
int pixelsDrawnBy(engine::Window* window, testsupport::Harness& h, engine::GameObject* object, int radius) {
    engine::Camera* cam = Main::playerCamera->getComponent<engine::Camera>();
    const engine::Vector3 p = cam->worldToScreenPoint(object->transform()->position());
    window->setKeepLastFrame(true);
    h.step();
    const std::vector<uint8_t> shown = window->capture();
    object->setActive(false);
    h.step();
    const std::vector<uint8_t> hidden = window->capture();
    object->setActive(true);
    int n = 0;
    for (int dy = -radius; dy <= radius; dy += 2)
        for (int dx = -radius; dx <= radius; dx += 2) {
            const int x = int(p.x) + dx, y = int(p.y) + dy;
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
            const size_t i = (size_t(kHeight - 1 - y) * kWidth + size_t(x)) * 4;
            n += std::abs(shown[i] - hidden[i]) + std::abs(shown[i + 1] - hidden[i + 1]) +
                     std::abs(shown[i + 2] - hidden[i + 2]) > 60;
        }
    return n;
}

void save(engine::Window* window, testsupport::Harness& h, const char* file) {
    window->setKeepLastFrame(true);
    h.step();
    if (const char* dir = std::getenv("SKIDLARK_PICTURES")) window->saveLastFrame(std::string(dir) + "/" + file);
}

TEST(MenuStageWindowTest, TheHomeViewsVehicleAndRiderAndTheGarageCarousel) {
    testsupport::Harness h(testsupport::menuSession());
    engine::Window* window = testsupport::openHiddenWindow(h, kWidth, kHeight);
    ASSERT_TRUE(window);
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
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

TEST(MenuStageWindowTest, TheGachaYardADrawnBoxAndTheReveal) {
    testsupport::Harness h(testsupport::menuSession());
    engine::Window* window = testsupport::openHiddenWindow(h, kWidth, kHeight);
    ASSERT_TRUE(window);
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    Main::instance->userData->setInt(UserData::IntValues::TutorialGeneralFlags, -1);
    Main::instance->userData->setInt(UserData::IntValues::RunCount, 2);
    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/Main_Buttons/Button_Gatcha"));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha); }, 60));
    h.step(30);
    save(window, h, "menu-gacha.png");
    RigidbodyPositionSaver* yard = RigidbodyPositionSaver::onStage();
    ASSERT_TRUE(yard);
    const std::vector<MysteryBox*> boxes = yard->boxes();
    ASSERT_GE(boxes.size(), 2u);
    engine::Camera* player = Main::playerCamera->getComponent<engine::Camera>();
    for (MysteryBox* box : boxes)
        EXPECT_GT(pixelsDrawnBy(window, h, box->gameObject(), 10), 10)
            << "a box of the yard is drawn where it stands: " << box->name() << " at "
            << player->worldToScreenPoint(box->transform()->position()).x << ", "
            << player->worldToScreenPoint(box->transform()->position()).y;
    Gatcha_Object* claw = Gatcha_Object::onStage();
    ASSERT_TRUE(claw && claw->Raccoon_Claw);
    EXPECT_GT(pixelsDrawnBy(window, h, claw->Raccoon_Claw.get(), 10), 10) << "the claw over the yard";

    // the draw button pays with koins when no prize token is left
    Main::instance->userData->setInt(UserData::IntValues::Currency_Mystery_Box, 0);
    Main::instance->userData->setInt(UserData::IntValues::Currency, 5000);
    ASSERT_TRUE(h.pressButton("GUIPanels/MenuCanvas_nodestroy/press_buttons/Press_Button_Gatcha_by_Koins"));
    ASSERT_TRUE(claw->target) << "the draw button starts a draw";
    engine::GameObject* drawn = claw->target.get();
    ASSERT_TRUE(h.stepUntil([&] { return drawn->transform()->parent() == claw->Pos_mysterybox->transform(); }, 900));
    h.step(5);
    save(window, h, "menu-gacha-drawn.png");
    EXPECT_GT(pixelsDrawnBy(window, h, drawn, 20), 40) << "the drawn box waits in front of the camera";

    engine::Camera* cam = Main::darkenedCamera->getComponent<engine::Camera>();
    const engine::Vector3 p = cam->worldToScreenPoint(drawn->transform()->position());
    h.tap(p.x, p.y);
    h.step(130);  // the box's pieces and burst are gone
    save(window, h, "menu-gacha-reveal.png");
    auto* panel = dynamic_cast<MenuCanvas_gatcha*>(GUIPanels::getInstance(Panel::MenuCanvas_gatcha));
    ASSERT_TRUE(panel && panel->currentReward);
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::Transform* spot = stage->Vehicle_Position_Gatcha->transform();
    // a vehicle or a rider stands on the reveal's spot; items show in their holder
    if (panel->currentReward->reward_Vehicle || panel->currentReward->reward_Character) {
        ASSERT_GT(spot->childCount(), 0) << "the reveal shows the reward's model";
        EXPECT_GT(pixelsDrawnBy(window, h, spot->gameObject(), 40), 40) << "the reveal's model is drawn";
    } else if (!panel->currentReward->reward_Items.empty()) {
        EXPECT_TRUE(panel->ItemInstanceObject && panel->ItemInstanceObject->activeInHierarchy());
    }
}

}  // namespace
