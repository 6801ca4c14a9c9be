// Frame-loop cost: many idle behaviours, many routines waiting one frame.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {

// The empty override is still an update for the loop to call, so the timing shows the cost of
// reaching a behaviour rather than of any work inside it.
class Idle : public engine::Behaviour {
public:
    void update() override {}
};

class Waiter : public engine::Behaviour {
public:
    int resumes = 0;
    // Never returns: each call makes its own coroutine, which parks at the await and adds one to
    // the shared counter whenever it is resumed.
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
    // Items are behaviours, not frames: with 10000 of them, 50 timed frames count as 500000 items.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithOneFrameRoutines(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::Engine eng(benchConfig());
    const int n = int(state.range(0));
    auto* owner = engine::GameObject::create("waiter")->addComponent<Waiter>();
    // All n routines belong to one component, so this measures many waits under a single owner,
    // not many owners.
    for (int i = 0; i < n; ++i) owner->startRoutine(owner->loop());
    eng.frame();
    for (auto _ : state) eng.frame();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithOneFrameRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor for the routines above: the same number of bare coroutines, each suspended on every
// await, resumed once a frame from a plain list of handles (no scheduler, no owner, no waits).
struct BareTask {
    struct promise_type {
        // The task is a bare handle with no destructor, so whoever takes it must destroy the
        // coroutine.
        BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Suspending at the start means the body has not run at all when bareLoop returns.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareTask bareLoop(int* resumes) {
    for (;;) {
        co_await std::suspend_always{};
        ++*resumes;
    }
}

void BM_FrameWithBareCoroutines(benchmark::State& state) {
    const int n = int(state.range(0));
    int resumes = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < n; ++i) handles.push_back(bareLoop(&resumes).handle);
    // This untimed pass brings each coroutine from its initial suspension to its first await and
    // leaves the counter at 0. From here on, one resume is one full turn of the loop.
    for (auto h : handles) h.resume();
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::DoNotOptimize(resumes);
    }
    // The loops never finish, so their frames are freed here while suspended at the await.
    for (auto h : handles) h.destroy();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithBareCoroutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
