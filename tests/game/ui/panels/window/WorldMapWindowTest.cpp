// The world map in a window: its atlas drawn in each colour mode, and the window's picture
// multisampled while anti-aliasing is on. With SKIDLARK_PICTURES=DIR the home view in the
// red-weak mode is written there (worldmap-colour-mode-1.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/ui/framework/GUIPanels.h"
#include "tests/support/Harness.h"
#include "tests/support/HiddenWindow.h"
#include "tests/support/MenuSession.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

TEST(WorldMapWindowTest, TheMapAtlasFollowsTheColourModeAndTheWindowTakesTheSampleCount) {
    testsupport::Harness h(testsupport::menuSession());
    engine::Window* window = testsupport::openHiddenWindow(h, kWidth, kHeight);
    ASSERT_TRUE(window);
    ASSERT_TRUE(h.stepUntilRealTime(testsupport::atHomeView));
    h.step(30);

    // the map's material on a board before the menu camera
    GeneralConfigsAsset& cfg = *ResLoad::instance->generalConfigsAsset;
    ASSERT_FALSE(cfg.Texture_Worldmap_Atlas_Materials.empty());
    ASSERT_TRUE(Main::playerCamera);
    engine::Transform* cam = Main::playerCamera->transform();
    engine::GameObject* board = engine::GameObject::create("WorldMapBoard");
    board->addComponent<engine::MeshFilter>()->setSharedMesh(engine::Mesh::primitive(engine::PrimitiveType::Quad));
    board->addComponent<engine::MeshRenderer>()->setSharedMaterial(cfg.Texture_Worldmap_Atlas_Materials[0]);
    board->transform()->setPosition(cam->position() + cam->forward() * 3.0f);
    board->transform()->setRotation(cam->rotation());
    board->transform()->setLocalScale(engine::Vector3(2.5f, 2.5f, 1));

    // the board's middle in every mode: each atlas draws its own colours
    engine::Camera* camera = Main::playerCamera->getComponent<engine::Camera>();
    const engine::Vector3 mid = camera->worldToScreenPoint(board->transform()->position() + cam->right() * -0.6f);
    const int x = int(mid.x), y = kHeight - 1 - int(mid.y);
    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight);
    std::vector<std::vector<int>> seen;
    for (int mode = 0; mode < int(cfg.Texture_Worldmap_Atlas_Textures.size()); ++mode) {
        Main::instance->SetColorBlindMode(mode, true);
        if (mode == 1) {
            testsupport::keepFrame(h, window, "worldmap-colour-mode-1.png");
        } else {
            h.step();
        }
        const std::vector<uint8_t> rgba = window->capture();
        const size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
        seen.push_back({rgba[i], rgba[i + 1], rgba[i + 2]});
    }
    for (size_t a = 0; a < seen.size(); ++a)
        for (size_t b = a + 1; b < seen.size(); ++b) EXPECT_NE(seen[a], seen[b]) << "modes " << a << " and " << b;

    // two samples while anti-aliasing is on, made again on a change; none when it is off
    engine::GLRenderBackend* backend = window->renderBackend();
    ASSERT_TRUE(backend);
    for (int level : {2, 0, 8, 0}) {
        engine::QualitySettings::setAntiAliasing(level);
        const size_t colours = testsupport::keepFrame(h, window, "worldmap-aa.png");
        EXPECT_EQ(backend->windowSamples(), level > 0 ? 2 : 0) << level;
        EXPECT_GT(colours, size_t(20)) << "the picture is drawn at level " << level;
    }
    Main::instance->SetColorBlindMode(0, true);
}

}  // namespace
