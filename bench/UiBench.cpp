// Canvas UI: one graphic ray cast over a canvas of 2,000 images.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"

namespace {

void BM_GraphicRaycast(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::EngineConfig c;
    c.contentRoot = "/nonexistent";
    engine::Engine eng(c);
    // The screen size is shared state, set before the canvas exists and put back by the reset at
    // the end.
    engine::Screen::setSize(1280, 720);
    auto* canvasObject = engine::GameObject::createWithRectTransform("Canvas");
    canvasObject->addComponent<engine::Canvas>();
    auto* raycaster = canvasObject->addComponent<engine::GraphicRaycaster>();
    engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    const int n = int(state.range(0));
    // a 50 x 40 grid of overlapping 40-pixel images
    for (int i = 0; i < n; ++i) {
        auto* go = engine::GameObject::createWithRectTransform("Image");
        go->transform()->setParent(canvasObject->transform(), false);
        // The cast holds only because the object was created with a RectTransform; a plain create
        // would make it invalid.
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({0, 0});
        rt->setPivot({0, 0});
        rt->setSizeDelta({40, 40});
        // With anchors and pivot at zero this places the lower left corner. Steps of 25 and 17 are
        // under the 40-pixel size, hence the overlap; the last image ends at (1265, 703), still on
        // the screen.
        rt->setAnchoredPosition({float((i % 50) * 25), float((i / 50) * 17)});
        go->addComponent<engine::Image>();
    }
    // One untimed frame lets the engine process the new objects before the first cast.
    eng.frame();
    engine::PointerEventData data;
    // The screen's centre falls inside column 25 (625 to 665) and rows 19 to 21, and on the edge
    // of column 24, so nearly all images are misses.
    data.position = engine::Vector2(640, 360);
    std::vector<engine::RaycastResult> results;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later casts can reuse it, and the hits counter
        // reflects a single cast.
        results.clear();
        raycaster->raycast(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = double(results.size());
    engine::Screen::reset();
}
BENCHMARK(BM_GraphicRaycast)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
