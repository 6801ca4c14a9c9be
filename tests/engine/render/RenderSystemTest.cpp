/*
 * Checks what the render system asks of its backend in a frame, either through a backend that
 * records the calls or through the counters and target pixels of the null one. Each h.step(1)
 * passes the enabled cameras to renderCamera in depth order. Two further tests cover the
 * anti-aliasing setting and loading a PNG through the base Texture type.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

namespace {
// Logs each call as name:renderer count, such as "world:1". The list is borrowed from the test
// because the backend itself is handed over to the render system; it must stay valid as long as
// cameras are drawn.
struct RecordingBackend : RenderBackend {
    std::vector<std::string>* order;
    explicit RecordingBackend(std::vector<std::string>* o) : order(o) {}
    void renderCamera(const Camera& c, const std::vector<Renderer*>& rs) override {
        order->push_back(c.gameObject()->name() + ":" + std::to_string(rs.size()));
    }
};

Camera* makeCamera(const char* name, float depth) {
    Camera* c = GameObject::create(name)->addComponent<Camera>();
    c->depth = depth;
    return c;
}
} // namespace

TEST(RenderSystemFrames, EnabledCamerasDrawLowestDepthFirstThroughTheBackend) {
    Harness h;
    std::vector<std::string> order;
    // Made out of depth order, so drawing in creation order would fail. The disabled camera's
    // depth of 0 would put it between world and crash.
    makeCamera("ui", 100);
    makeCamera("world", -1);
    Camera* off = makeCamera("off", 0);
    makeCamera("crash", 5);
    off->setEnabled(false);
    GameObject::create("box")->addComponent<MeshRenderer>();
    h.engine().ensureSystem<RenderSystem>().setBackend(std::make_unique<RecordingBackend>(&order));
    h.step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"world:1", "crash:1", "ui:1"}));
}

TEST(RenderSystemFrames, TheNullBackendClearsTargetsOnlyWhenTheCameraClearsToAColour) {
    Harness h;
    auto rt = std::make_shared<RenderTexture>(4, 4);
    Camera* first = makeCamera("first", 0);
    first->clearFlags = CameraClearFlags::SolidColor;
    first->backgroundColor = Color::red();
    first->targetTexture = rt;
    Camera* overlay = makeCamera("overlay", 1);
    overlay->clearFlags = CameraClearFlags::Nothing;
    overlay->backgroundColor = Color::blue();
    overlay->targetTexture = rt;
    h.step(1);
    // Red survives although overlay draws later into the same target, because its flags say not to
    // clear.
    EXPECT_EQ(rt->pixels()[0], Color32(255, 0, 0, 255));
    // A cast to a reference throws if the default backend is of another type, so the test fails
    // here and does not go on with a null pointer.
    auto& null = dynamic_cast<NullRenderBackend&>(h.engine().ensureSystem<RenderSystem>().backend());
    EXPECT_EQ(null.frames(), 1);
    // Counts camera renders, not textures: both cameras share one target, and the one that clears
    // nothing still counts.
    EXPECT_EQ(null.textureRenders(), 2);

    // rendering by hand, as a snapshot does
    first->setEnabled(false);
    overlay->clearFlags = CameraClearFlags::SolidColor;
    // Draws during the call itself, with no frame step. Pixel 15 is the last of the 4 by 4 target,
    // so the clear has to reach the far end.
    overlay->render();
    EXPECT_EQ(rt->pixels()[15], Color32(0, 0, 255, 255));
}

TEST(RenderSystemFrames, QualityAntiAliasingKeepsToTheSupportedSampleCounts) {
    // Values round down to 0, 2, 4 or 8: 3 gives 2, 6 gives 4 and 16 is held at 8, while 1 and
    // negative values give 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {6, 4}, {8, 8}, {16, 8}, {-3, 0}};
    for (auto [set, expected] : cases) {
        QualitySettings::setAntiAliasing(set);
        EXPECT_EQ(QualitySettings::antiAliasing(), expected) << set;
    }
    // The setting is static and would otherwise stay at the last case for later tests.
    QualitySettings::reset();
}

TEST(RenderSystemFrames, AFieldOfAnyTextureTypeReadsAPng) {
    TempContent content;
    Texture2D t(3, 1);
    auto png = t.encodeToPNG();
    content.write("GeneralImages/Strip.png", std::string(png.begin(), png.end()));
    Harness::Options o;
    o.contentRoot = content.root();
    Harness h(o);
    auto any = Resources::load<Texture>("GeneralImages/Strip");
    ASSERT_TRUE(any);
    // Asking by base type or by exact type must give the same object, so the picture is not held
    // twice.
    EXPECT_EQ(any, std::static_pointer_cast<Texture>(Resources::load<Texture2D>("GeneralImages/Strip")));
    EXPECT_EQ(any->width(), 3);
}
