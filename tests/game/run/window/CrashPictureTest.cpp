// The crash picture drawn in a window: after a crash the crash camera films the thrown rider and
// the picture is the middle square of that frame. With SKIDLARK_PICTURES=DIR it is also written
// there as PNG.

#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/run/actors/MainCharacterController.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/support/HiddenWindow.h"

namespace {

class CrashPictureTest : public runtest::RunFixture {
protected:
    void TearDown() override {
        RunFixture::TearDown();
        engine::Screen::reset();
    }
};

TEST_F(CrashPictureTest, ThePictureShowsTheCrashFromTheCrashCamera) {
    boot(1.0 / 20.0);
    engine::Window* window = testsupport::openHiddenWindow(*h, 270, 480);
    ASSERT_TRUE(window);
    addMenuHub();
    startRun(Gval::THEME::WOODS);
    hideLoadingScreen();
    h->step(160);  // under way
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    ASSERT_TRUE(vehicle);
    ASSERT_FALSE(run->gameEnded) << "crashed before the test's crash";
    engine::GameObject* killer = engine::GameObject::create("Killer");
    killer->transform()->setPosition(vehicle->transform()->position() + engine::Vector3(0, 0, 2));
    vehicle->killCharacter(vehicle->transform()->position(), killer);
    ASSERT_TRUE(run->gameEnded);
    engine::GameObject* crashCamera = run->CineMachineObjects[size_t(run->CinemachineObjectIndex)].get();
    ASSERT_TRUE(h->stepUntil([&] { return crashCamera->activeSelf(); }, 40));
    h->step(6);  // the rider in the air

    EventHandler::eventReceived(Loc::ID::button_take_picture, "");
    const auto picture = main->GamePlayValues->picture_tex;
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 270);
    ASSERT_EQ(picture->height(), 270);
    // a drawn scene, not one cleared colour: the road, the sky and the crash
    std::set<uint32_t> colours;
    for (const engine::Color32& p : picture->pixels()) colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    EXPECT_GT(colours.size(), 20u);
    if (const char* dir = std::getenv("SKIDLARK_PICTURES"))
        engine::PngFile::writeBytes(std::string(dir) + "/crash-picture.png", picture->encodeToPNG());
}

} // namespace
