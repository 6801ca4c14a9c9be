// Frame-loop cost: many idle behaviours, many routines waiting one frame.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {

class Idle : public engine::Behaviour {
public:
    void update() override {}
};

class Waiter : public engine::Behaviour {
public:
    int resumes = 0;
    engine::Routine loop() {
        for (;;) {
            co_await engine::nextFrame();
            ++resumes;
        }
    }
};

engine::EngineConfig benchConfig() {
    engine::EngineConfig c;
    c.contentRoot = "/nonexistent";
    c.fixedClock = true;
    return c;
}

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::Engine eng(benchConfig());
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::create("idle")->addComponent<Idle>();
    eng.frame();  // start
    eng.frame();
    for (auto _ : state) eng.frame();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithOneFrameRoutines(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::Engine eng(benchConfig());
    const int n = int(state.range(0));
    auto* owner = engine::GameObject::create("waiter")->addComponent<Waiter>();
    for (int i = 0; i < n; ++i) owner->startRoutine(owner->loop());
    eng.frame();
    for (auto _ : state) eng.frame();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithOneFrameRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
