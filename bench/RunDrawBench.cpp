// The shipped run drawn in a 540 x 960 window with the OpenGL backend (the software renderer where
// there is no GPU): a seasoned player's seeded run on the game's own content, with the road's
// obstacles, hunters, cars and props and the in-run HUD over it. The vehicle drives itself and is
// made too tough to crash, and gaps are kept off the road, so every run lasts all its frames.
// Reports the draw calls of a frame (median and most) and the drawn frame's time (median, p99 and
// worst, logic and drawing together, as a player's frame), and the processor time the whole
// process spent on a frame (the software renderer's threads included: on a shared, loaded machine
// the figure that waits least on others). Needs a display: run it under xvfb-run -a. With
// SKIDLARK_BENCH_PICTURE=FILE it also writes the last frame as PNG.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/base/Gval.h"
#include "game/frame/Main.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"

namespace {

constexpr int kFrames = 1200;  // 20 s of the run at 60 frames a second

// The processor time of every thread of the process so far, in microseconds.
double processMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

void BM_RunDrawnFrame(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::EngineConfig c;
    c.contentRoot = std::string(SKIDLARK_SOURCE_DIR) + "/content";
    char pattern[] = "/tmp/skidlark-rundrawbench-XXXXXX";
    c.dataDir = mkdtemp(pattern);
    c.fixedClock = true;
    c.frameTime = 1.0 / 60.0;
    c.seed = 7;
    c.seedGiven = true;
    std::vector<double> frames, calls;
    size_t mostHunters = 0;
    double processTime = 0;
    engine::Window* window = nullptr;
    for (auto _ : state) {
        engine::Engine eng(c);
        eng.boot();
        engine::WindowOptions o;
        o.width = 540;
        o.height = 960;
        o.hidden = true;
        o.sound = false;
        auto opened = engine::Window::open(o);
        if (!opened) {
            state.SkipWithError("no window (run under xvfb-run -a)");
            return;
        }
        window = engine::Window::attach(eng, std::move(opened));
        Main* main = Main::instance.get();
        EventHandler::currentTutorialAsset.reset();
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(state.range(0)));
        main->userData->setInt(UserData::IntValues::RunCount, 20);
        main->userData->setInt(UserData::IntValues::Tuto_JetPack, 1);
        main->userData->setInt(UserData::IntValues::Tuto_Boss_Throw_Enemies, 1);
        main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
        main->selectedCharacter = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Character_Bear);
        // the menu's hub, which the run's HUD opens in, as the menu scene leaves it
        engine::GameObject* hub = engine::GameObject::create("MenuController");
        hub->addComponent<MenuController>();
        hub->addComponent<GUIPanels>();
        engine::dontDestroyOnLoad(hub);
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_game_characters);
        engine::SceneManager::loadScene("Level");
        eng.frame();
        // straight from the start scene: the loading screen the menu would have faded is put away
        for (engine::Canvas* canvas : engine::UISystem::get()->canvases())
            if (canvas->gameObject()->name() == "Loading Canvas") canvas->gameObject()->setActive(false);
        for (int i = 0; i < 130; ++i) eng.frame();  // through the countdown
        engine::Ref<LevelController> run = LevelController::instance.get();
        engine::Ref<MainCharacterController> vehicle = Gval::mainCharacterController.get();
        if (!run || !vehicle) {
            state.SkipWithError("the run did not start");
            return;
        }
        vehicle->maxHealth = vehicle->health = 1000000;
        run->CanSpawnBoss = false;
        const double processStart = processMicros();
        for (int f = 0; f < kFrames && run && vehicle; ++f) {
            run->BlockChunkTypeSpawn = Gval::CHUNKTYPE::GAP;  // a fall would end the run
            auto t0 = std::chrono::steady_clock::now();
            eng.frame();
            frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            calls.push_back(double(window->renderBackend()->lastFrameDrawCalls()));
            if (f % 60 == 0) mostHunters = std::max(mostHunters, engine::findObjectsOfType<EnemyController>().size());
        }
        processTime += processMicros() - processStart;
        if (const char* file = std::getenv("SKIDLARK_BENCH_PICTURE"); file && *file)
            engine::PngFile::writeBytes(file, engine::PngFile::encode(window->width(), window->height(), 4,
                                                                      window->capture()));
        state.counters["width"] = window->width();
        state.counters["height"] = window->height();
    }
    engine::Screen::reset();
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    std::sort(calls.begin(), calls.end());
    state.counters["frames"] = double(frames.size());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    state.counters["worst_us"] = frames.back();
    state.counters["process_cpu_us"] = processTime / double(frames.size());
    state.counters["draw_calls"] = calls[calls.size() / 2];
    state.counters["most_draw_calls"] = calls.back();
    state.counters["most_hunters"] = double(mostHunters);
}
// Argument: the theme.
BENCHMARK(BM_RunDrawnFrame)
    ->Arg(int(Gval::THEME::WOODS))
    ->Arg(int(Gval::THEME::CITY))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
