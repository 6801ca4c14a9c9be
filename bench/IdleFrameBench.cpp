// Heap allocations of an idle frame: the real content booted to the main menu (as the tests'
// harness does, headless, with a fixed frame time), left to settle, then frames counted with a
// replaced global operator new. The figure to watch is the counter "allocs/frame".
//
// BM_FixedClockStartUp: the start-up from boot to the main menu on the fixed clock, as a bounded
// headless run makes it: before each frame the worker threads finish what the frames before gave
// them. Reports the wall time and the frames it took.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <thread>

#include "bench/AllocationCounter.h"
#include "engine/app/WorkerThread.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/Loading.h"

namespace {

namespace fs = std::filesystem;

// The shipped content, headless on the fixed clock, as a returning player (no consent page, no
// tutorial run), with its data in the given folder.
engine::EngineConfig returningPlayer(const fs::path& data) {
    engine::EngineConfig config;
    config.contentRoot = std::string(SKIDLARK_SOURCE_DIR) + "/content";
    config.dataDir = data.string();
    config.headless = true;
    config.fixedClock = true;
    config.seed = 12345;
    config.seedGiven = true;
    config.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    return config;
}

void BM_IdleMenuFrame(benchmark::State& state) {
    t_mainThread = true;
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    fs::path data = fs::temp_directory_path() / "skidlark-bench-idle-menu";
    fs::remove_all(data);
    fs::create_directories(data);
    const engine::EngineConfig config = returningPlayer(data);
    {
        engine::Engine eng(config);
        eng.boot();
        // the start-up waits for the database worker: frames in real time until the menu is up
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto inMenu = [] {
            engine::Scene* s = engine::SceneManager::activeScene();
            return !Loading::instance && s && s->name() == "MainMenu";
        };
        while (!inMenu() && std::chrono::steady_clock::now() < deadline) {
            eng.frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!inMenu()) {
            state.SkipWithError("the menu did not come up");
            return;
        }
        for (int i = 0; i < 600; ++i) eng.frame();  // tweens and first-time work settle
        long frames = 0;
        g_allocations = 0;
        g_counting = true;
        for (auto _ : state) {
            eng.frame();
            ++frames;
        }
        g_counting = false;
        state.counters["allocs/frame"] = frames ? double(g_allocations.load()) / double(frames) : 0.0;
        if (g_allocations.load() > 0) steadyFrameAllocated(state, "a steady menu frame allocates");
    }
    fs::remove_all(data);
}
BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_FixedClockStartUp(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    fs::path data = fs::temp_directory_path() / "skidlark-bench-start-up";
    const engine::EngineConfig config = returningPlayer(data);
    auto inMenu = [] {
        engine::Scene* s = engine::SceneManager::activeScene();
        return !Loading::instance && s && s->name() == "MainMenu";
    };
    int frames = 0;
    bool reached = true;
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        // timed by hand: the data folder's set-up and the engine's shutdown are not the start-up
        const auto t0 = std::chrono::steady_clock::now();
        engine::Engine eng(config);
        eng.boot();
        frames = 0;
        while (!inMenu() && frames < 3000) {
            engine::WorkerThread::waitUntilIdle(std::chrono::seconds(2));
            eng.frame();
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        reached = reached && inMenu();
    }
    if (!reached) state.SkipWithError("the menu did not come up");
    state.counters["frames"] = frames;
    fs::remove_all(data);
}
BENCHMARK(BM_FixedClockStartUp)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
