// The game's own content drawn in a window: a run of every theme, checked by its pixels. With
// SKIDLARK_PICTURES=DIR the pictures are also written there as PNG (the pictures under docs/ are
// made this way).

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Window.h"
#include "engine/core/Color32.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "tests/support/HiddenWindow.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using Theme = Gval::THEME;

int difference(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// How far apart two colours' hues are: their channels as shares of their sum.
float hueDistance(engine::Color a, engine::Color32 b) {
    float sa = a.r + a.g + a.b, sb = float(b.r + b.g + b.b) / 255.0f;
    if (sa <= 0 || sb <= 0) return 1;
    return std::fabs(a.r / sa - b.r / 255.0f / sb) + std::fabs(a.g / sa - b.g / 255.0f / sb) +
           std::fabs(a.b / sa - b.b / 255.0f / sb);
}

class RunPictureTest : public runtest::RunFixture {
protected:
    // Frames of 1/20 s: the run gets under way in fewer drawn frames.
    void openWindow() {
        boot(1.0 / 20.0);
        window = testsupport::openHiddenWindow(*h, 270, 480);
        ASSERT_TRUE(window);
        window->setKeepLastFrame(true);
    }
    void TearDown() override {
        RunFixture::TearDown();
        engine::Screen::reset();
    }
    void take(const std::string& name) {
        h->step();
        pixels = window->capture();
        if (const char* dir = std::getenv("SKIDLARK_PICTURES"))
            engine::PngFile::writeBytes(std::string(dir) + "/" + name + ".png",
                                        engine::PngFile::encode(window->width(), window->height(), 4, pixels));
    }
    // The pixel where a world point shows, bent down by the curved world as the shader bends it
    // (false when it is off the picture).
    bool pixelAt(engine::Vector3 world, engine::Color32& out) const {
        engine::Camera* cam = view ? view : engine::Camera::main();
        float depth = cam->worldToCameraMatrix().MultiplyPoint3x4(world).z;
        float d = std::max(0.0f, -depth - engine::Shader::getGlobalFloat("_Offset"));
        float bend = engine::Shader::getGlobalFloat("_CurveEffect") * d * d /
                     std::max(engine::Shader::getGlobalFloat("_ViewDist"), 1.0f);
        engine::Vector4 dir = engine::Shader::getGlobalVector("_CurveDir");
        world = world - engine::Vector3(dir.x, dir.y, dir.z) * bend;
        engine::Vector3 p = cam->worldToScreenPoint(world);
        int x = int(p.x), y = window->height() - 1 - int(p.y);
        if (p.z <= 0 || x < 0 || y < 0 || x >= window->width() || y >= window->height()) return false;
        size_t i = (size_t(y) * size_t(window->width()) + size_t(x)) * 4;
        out = {pixels[i], pixels[i + 1], pixels[i + 2], 255};
        return true;
    }
    engine::Window* window = nullptr;
    engine::Camera* view = nullptr;  // the camera the picture is measured by (null: the main one)
    std::vector<uint8_t> pixels;
};

TEST_F(RunPictureTest, EveryThemesRunShowsItsRoadItsSkyAndItsObstaclesApart) {
    openWindow();
    for (Theme theme : {Theme::WOODS, Theme::CITY, Theme::PARK, Theme::WASTELAND, Theme::MINE, Theme::FILMSET}) {
        SCOPED_TRACE(engine::enumName(theme));
        startRun(theme);
        hideLoadingScreen();
        h->step(220);  // 11 s: the stand-in vehicle is under way, with the first obstacles ahead
        take(std::string("run-") + std::string(engine::enumName(theme)));
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(cam);
        float camZ = cam->transform()->position().z;
        // the vehicle sits in the middle lane in front of the camera: measure past it and beside it
        const float vehicleZ = Gval::transform_player ? Gval::transform_player->transform()->position().z : camZ;

        // the sky: the camera's background, the theme's fog colour
        engine::Color32 sky = {pixels[size_t(window->width() / 2) * 4], pixels[size_t(window->width() / 2) * 4 + 1],
                               pixels[size_t(window->width() / 2) * 4 + 2], 255};
        EXPECT_LT(difference(sky, engine::Color32(cam->backgroundColor)), 12);

        // the road, seen between the lane lines just past the vehicle, in the road's own colour;
        // a few places are tried, as a barrier may stand on one of them
        engine::MeshRenderer* road = nullptr;
        for (engine::Renderer* r : engine::Renderer::all()) {
            auto* m = dynamic_cast<engine::MeshRenderer*>(r);
            if (m && m->sharedMaterial() && m->gameObject()->name() == "Road") {
                road = m;
                break;
            }
        }
        ASSERT_TRUE(road);
        const engine::Color roadColour = road->sharedMaterial()->color();
        engine::Color32 ground{};
        float groundHue = 1e9f;
        for (float x : {2.5f, -2.5f, 7.5f, -7.5f})
            for (float dz : {8.0f, 14.0f, 20.0f}) {
                engine::Color32 c;
                if (pixelAt(engine::Vector3(x, 0, vehicleZ + dz), c) && hueDistance(roadColour, c) < groundHue) {
                    groundHue = hueDistance(roadColour, c);
                    ground = c;
                }
            }
        EXPECT_LT(groundHue, 0.16f);  // the fog tints it a little
        EXPECT_GT(difference(ground, sky), 60);

        // an obstacle ahead shows in its own colour, apart from the road and the sky (one may
        // stand behind another, or far off in the fog, or behind koins: one of those in view in
        // one of a few pictures half a second apart is enough)
        int obstaclesInView = 0;
        bool obstacleShows = false;
        for (int picture = 0; picture < 4 && !obstacleShows; ++picture) {
            if (picture > 0) {
                h->step(24);
                take(std::string("run-") + std::string(engine::enumName(theme)) + "-" + std::to_string(picture));
                camZ = cam->transform()->position().z;
            }
            const float nearZ = std::max(camZ + 20,
                                         (Gval::transform_player ? Gval::transform_player->transform()->position().z : camZ) + 3);
            for (engine::Renderer* r : engine::Renderer::all()) {
                auto* m = dynamic_cast<engine::MeshRenderer*>(r);
                if (!m || !m->sharedMaterial() || m->gameObject()->name() != "Model") continue;
                engine::Transform* up = m->transform()->parent();
                float z = m->transform()->position().z;
                engine::Color32 block;
                if (!up || up->gameObject()->layer() != engine::LayerMask::nameToLayer("Blocker") || z < nearZ ||
                    !pixelAt(m->transform()->position(), block))
                    continue;
                ++obstaclesInView;
                if (hueDistance(m->sharedMaterial()->color(), block) < hueDistance(roadColour, block) &&
                    difference(block, sky) > 60 && difference(block, ground) > 45)
                    obstacleShows = true;
            }
        }
        ASSERT_GT(obstaclesInView, 0) << "no obstacle in view";
        EXPECT_TRUE(obstacleShows);
    }
}

TEST_F(RunPictureTest, TheMenuShowsItsShowroomUnderTheSky) {
    openWindow();
    engine::SceneManager::loadScene("MainMenu");
    h->step(2);
    hideLoadingScreen();
    take("menu");
    engine::GameObject* camObject = engine::GameObject::find("Main Camera_player");
    ASSERT_TRUE(camObject);
    engine::Camera* cam = view = camObject->getComponent<engine::Camera>();
    ASSERT_TRUE(cam);
    engine::GameObject* platform = engine::GameObject::find("Platform");
    engine::GameObject* lawn = engine::GameObject::find("Lawn");
    ASSERT_TRUE(platform && lawn);
    engine::Color32 sky, stand, grass;
    ASSERT_TRUE(pixelAt(engine::Vector3(0, 12, 60), sky));
    ASSERT_TRUE(pixelAt(platform->transform()->position() + engine::Vector3(0, 0, -1.7f), stand));
    ASSERT_TRUE(pixelAt(lawn->transform()->position() + engine::Vector3(2.9f, 0, -8), grass));  // right of the stand
    EXPECT_LT(difference(sky, engine::Color32(cam->backgroundColor)), 12);
    EXPECT_GT(difference(stand, sky), 60);
    EXPECT_GT(difference(grass, sky), 60);
    EXPECT_GT(difference(stand, grass), 60);
}

} // namespace
