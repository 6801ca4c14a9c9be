// A run-like frame drawn in a 540 x 960 window with the OpenGL backend (the software renderer
// where there is no GPU): a three-lane road of 120 tiles, 40 blockers in three materials, 60
// koins, a vehicle of 8 parts, a trail, a particle burst, the curved world and its fog, and a
// HUD canvas of images and texts. Reports the draw calls of one frame. Needs a display: run it
// under xvfb-run -a. With SKIDLARK_BENCH_PICTURE=FILE it also writes the last frame as PNG.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Each call makes a new material, so callers hold on to the result and pass it to every box that
// should share it; the scene's boxes use seven in total.
std::shared_ptr<Material> material(Color c) {
    auto m = std::make_shared<Material>(Shader::find("Custom/Curved"));
    m->setColor(c);
    return m;
}

// Mesh and material are set as shared ones, so the 120 road tiles refer to one material instead of
// 120.
void box(const char* name, PrimitiveType shape, Vector3 pos, Vector3 scale, const std::shared_ptr<Material>& m) {
    GameObject* go = GameObject::create(name);
    go->transform()->setPosition(pos);
    go->transform()->setLocalScale(scale);
    go->addComponent<MeshFilter>()->setSharedMesh(Mesh::primitive(shape));
    go->addComponent<MeshRenderer>()->setSharedMaterial(m);
}

// Places the element by its lower left corner, measured from the parent's lower left corner. The
// component is returned so that the caller can go on to set it up; the game object keeps it.
template <class T>
T* hud(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::createWithRectTransform(name);
    // With false the element keeps its local values under the new parent instead of being adjusted
    // to hold its world position.
    go->transform()->setParent(parent, false);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0, 0});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return go->addComponent<T>();
}

void BM_RunFrameInWindow(benchmark::State& state) {
    Log::setMinimumLevel(LogLevel::Error);
    EngineConfig c;
    c.contentRoot = "/nonexistent";
    Engine eng(c);
    WindowOptions o;
    o.hidden = true;
    o.sound = false;
    // Opening yields nothing when there is no display; the benchmark is then marked as skipped and
    // left before the scene is built.
    auto opened = Window::open(o);
    if (!opened) {
        state.SkipWithError("no window (run under xvfb-run -a)");
        return;
    }
    // Ownership moves away from opened here, so the window is reached through the returned pointer
    // from now on, for as long as the engine lives.
    Window* window = Window::attach(eng, std::move(opened));

    GameObject* camObject = GameObject::create("Main Camera");
    camObject->setTag("MainCamera");
    // Behind and above the vehicle, whose parts stand at z 0 to 1.2, tilted 15 degrees down along
    // the road.
    camObject->transform()->setPosition({0, 4, -7});
    camObject->transform()->setLocalEulerAngles({15, 0, 0});
    auto* cam = camObject->addComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.55f, 0.75f, 0.95f, 1);
    GameObject* sun = GameObject::create("Sun");
    sun->transform()->setLocalEulerAngles({50, -30, 0});
    sun->addComponent<Light>()->type = LightType::Directional;
    // These are global shader values, not properties of one material, so setting them once before
    // the first frame is enough.
    Shader::setGlobalFloat("_CurveEffect", 0.04f);
    Shader::setGlobalVector("_CurveDir", Vector4(0, 1, 0, 0));
    Shader::setGlobalFloat("_ViewDist", 100);
    Shader::setGlobalFloat("_FogPow", 0.5f);
    Shader::setGlobalFloat("_FogMult", 0.01f);
    Shader::setGlobalFloat("_FogOffset", 2000);
    Shader::setGlobalColor("_FogColor", Color(0.4f, 0.4f, 0.4f, 0.4f));

    auto road = material(Color(0.35f, 0.35f, 0.38f));
    auto grass = material(Color(0.3f, 0.6f, 0.25f));
    const std::shared_ptr<Material> blockers[3] = {material(Color(0.8f, 0.3f, 0.2f)), material(Color(0.9f, 0.8f, 0.2f)),
                                                   material(Color(0.5f, 0.3f, 0.15f))};
    auto koin = material(Color(1.0f, 0.85f, 0.1f));
    auto body = material(Color(0.2f, 0.4f, 0.9f));
    // Tiles are 4 long and 4 apart, so they meet end to end, and their tops lie at y = 0. The
    // lanes span x -3 to 3, and the verges begin right there, 0.1 lower.
    for (int i = 0; i < 40; ++i) {
        for (int lane = -1; lane <= 1; ++lane)
            box("Road", PrimitiveType::Cube, {float(lane) * 2.0f, -0.5f, float(i) * 4.0f}, {2, 1, 4}, road);
        box("Verge", PrimitiveType::Cube, {-5, -0.6f, float(i) * 4.0f}, {4, 1, 4}, grass);
        box("Verge", PrimitiveType::Cube, {5, -0.6f, float(i) * 4.0f}, {4, 1, 4}, grass);
        // The same i % 3 picks lane and material, so each lane has blockers of one colour: i = 4
        // stands in the middle lane at z 26 with the second material.
        box("Blocker", PrimitiveType::Cube, {float(i % 3 - 1) * 2.0f, 0.5f, 10.0f + float(i) * 4.0f}, {1.5f, 1, 1},
            blockers[i % 3]);
    }
    // Twenty to a lane, 1.5 apart: i = 25 is the sixth koin of the middle lane, at z 11.5.
    for (int i = 0; i < 60; ++i)
        box("Koin", PrimitiveType::Cylinder, {float(i / 20 - 1) * 2.0f, 0.6f, 4.0f + float(i % 20) * 1.5f},
            {0.5f, 0.05f, 0.5f}, koin);
    // Two layers of four; within a layer the parts alternate left and right going forward: i = 5
    // sits at x 0.3, y 0.8, z 0.4.
    for (int i = 0; i < 8; ++i)
        box("Vehicle", PrimitiveType::Cube, {float(i % 2) * 0.6f - 0.3f, 0.3f + float(i / 4) * 0.5f, float(i % 4) * 0.4f},
            {0.5f, 0.4f, 0.4f}, body);
    auto* trail = GameObject::create("Trail")->addComponent<TrailRenderer>();
    // Kept below the 0.05 the trail moves each frame, so that every step is long enough to add a
    // vertex.
    trail->minVertexDistance = 0.01f;
    auto* burst = GameObject::create("Burst")->addComponent<ParticleSystem>();
    burst->transform()->setPosition({0, 1, 6});
    burst->emit(40);

    GameObject* canvasObject = GameObject::createWithRectTransform("HUD");
    canvasObject->addComponent<Canvas>();
    // The last icon ends at x 509 and the last label at 530, so the whole row fits the 540-pixel
    // width.
    for (int i = 0; i < 6; ++i) hud<Image>("Icon", canvasObject->transform(), {20.0f + float(i) * 85, 880}, {64, 64});
    // The third label carries bold tags, so marked-up text is part of the frame as well.
    const char* labels[4] = {"12 345", "x3", "<b>987</b> m", "Koins 42"};
    for (int i = 0; i < 4; ++i)
        hud<Text>("Label", canvasObject->transform(), {20.0f + float(i) * 130, 820}, {120, 40})->setText(labels[i]);

    // The first frame, with its one-time work on the new scene, is drawn before timing starts.
    eng.frame(1.0 / 60.0);
    float z = 0;
    for (auto _ : state) {
        trail->transform()->setPosition({0, 0.3f, z});
        // 0.05 a frame is 3 units a second at this frame time. The trail is the one object the
        // loop moves by hand.
        z += 0.05f;
        eng.frame(1.0 / 60.0);
    }
    // Capturing and encoding happen after the loop, outside the measured time. An empty variable
    // counts as unset.
    if (const char* file = std::getenv("SKIDLARK_BENCH_PICTURE"); file && *file)
        PngFile::writeBytes(file, PngFile::encode(window->width(), window->height(), 4, window->capture()));
    // The count belongs to the last frame drawn; it is not an average over the iterations.
    state.counters["draw_calls"] = double(window->renderBackend()->lastFrameDrawCalls());
    state.counters["width"] = window->width();
    state.counters["height"] = window->height();
}
// The iteration count is left to the library, which may call the function several times to find
// it; each call builds its own engine, window and scene.
BENCHMARK(BM_RunFrameInWindow)->Unit(benchmark::kMillisecond);

} // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
