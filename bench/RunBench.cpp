// A run frame on the shipped road: the vehicle driven 50 km in a theme while chunks are laid,
// built over their first frames and removed behind it. Reports the median and the worst frame,
// and the worst of the frames that lay a chunk.
//
// BM_RunFrameWithActors: a seasoned player's run of 5 km with everything the road holds (its
// obstacles, hunters, cars and props), the jetpack's balloon wave forced at 1 km and, with the
// second argument 1, the theme's boss called in at 2.5 km. The vehicle is made too tough to crash,
// so every run covers the whole distance. Reports the median, p99 and worst frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/frame/Gval.h"
#include "game/frame/Main.h"
#include "game/run/actors/CharacterData.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/EventHandler.h"

namespace {

// A headless engine on the shipped content with a fixed clock at 60 frames a second and a fixed
// seed, in a data folder of its own; only errors are logged.
engine::EngineConfig benchConfig() {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::EngineConfig c;
    c.contentRoot = std::string(SKIDLARK_SOURCE_DIR) + "/content";
    char pattern[] = "/tmp/skidlark-runbench-XXXXXX";
    c.dataDir = mkdtemp(pattern);
    c.headless = true;
    c.fixedClock = true;
    c.frameTime = 1.0 / 60.0;
    c.seed = 7;
    c.seedGiven = true;
    return c;
}

void BM_RunFrameOver50Km(benchmark::State& state) {
    const engine::EngineConfig c = benchConfig();
    std::vector<double> frames, layingFrames;
    for (auto _ : state) {
        engine::Engine eng(c);
        eng.boot();
        Main* main = Main::instance.get();
        EventHandler::currentTutorialAsset.reset();
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(state.range(0)));
        main->userData->setInt(UserData::IntValues::RunCount, 3);
        main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
        main->selectedCharacter = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Character_Bear);
        engine::SceneManager::loadScene("Level");
        for (int i = 0; i < 130; ++i) eng.frame();  // through the countdown
        LevelController* run = LevelController::instance.get();
        engine::Transform* road = run->TEMP_LevelPeaces->transform();
        while (run->vehicleZ() < 50000) {
            engine::Transform* newest = road->childCount() ? road->getChild(road->childCount() - 1) : nullptr;
            auto t0 = std::chrono::steady_clock::now();
            eng.frame();
            double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            frames.push_back(us);
            if (road->childCount() && road->getChild(road->childCount() - 1) != newest) layingFrames.push_back(us);
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = double(frames.size());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    state.counters["worst_us"] = frames.back();
    state.counters["worst_laying_us"] = layingFrames.empty() ? 0 : *std::max_element(layingFrames.begin(), layingFrames.end());
}
BENCHMARK(BM_RunFrameOver50Km)->Arg(int(Gval::THEME::WOODS))->Arg(int(Gval::THEME::MINE))->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RunFrameWithActors(benchmark::State& state) {
    const engine::EngineConfig c = benchConfig();
    const bool withBoss = state.range(1) != 0;
    std::vector<double> frames;
    size_t mostHunters = 0, waveFrames = 0, bossFrames = 0;
    float reached = 0;
    for (auto _ : state) {
        engine::Engine eng(c);
        eng.boot();
        Main* main = Main::instance.get();
        EventHandler::currentTutorialAsset.reset();
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(state.range(0)));
        main->userData->setInt(UserData::IntValues::RunCount, 20);
        // no pause to explain the jetpack or the boss's hanging hunters
        main->userData->setInt(UserData::IntValues::Tuto_JetPack, 1);
        main->userData->setInt(UserData::IntValues::Tuto_Boss_Throw_Enemies, 1);
        main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
        main->selectedCharacter = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Character_Bear);
        engine::SceneManager::loadScene("Level");
        for (int i = 0; i < 130; ++i) eng.frame();  // through the countdown
        // held weakly: a run that ends anyway goes back to the menu and takes them with it
        engine::Ref<LevelController> run = LevelController::instance.get();
        engine::Ref<MainCharacterController> vehicle = Gval::mainCharacterController.get();
        if (!run || !vehicle) {
            state.SkipWithError("the run did not start");
            return;
        }
        vehicle->maxHealth = vehicle->health = 1000000;
        run->CanSpawnBoss = false;  // the boss comes only when asked for
        bool waveStarted = false, bossCalled = false;
        for (int f = 0; f < 60 * 600 && run && vehicle && vehicle->health > 0 && run->vehicleZ() < 5000; ++f) {
            // no driver takes the gaps' ramps, and a fall ends a run whatever the health; a boost
            // chest lifts the block, so it is laid again every frame
            run->BlockChunkTypeSpawn = Gval::CHUNKTYPE::GAP;
            if (!waveStarted && run->vehicleZ() > 1000) {
                waveStarted = true;
                run->InitBalloonFlyEnemies();
                vehicle->activateBoost(Gval::GLOBALTYPE::Boost_Jetpack);
            }
            if (withBoss && !bossCalled && run->vehicleZ() > 2500) {
                bossCalled = true;
                run->BossAsset = main->GetBossAsset(Gval::THEME(state.range(0)));
                run->CanSpawnBoss = true;
                run->SpawnBoss();
            }
            auto t0 = std::chrono::steady_clock::now();
            eng.frame();
            frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            if (run && run->BalloonFlyEnemies) ++waveFrames;
            if (run && run->BossObject) ++bossFrames;
            if (f % 60 == 0) mostHunters = std::max(mostHunters, engine::findObjectsOfType<EnemyController>().size());
        }
        reached = run ? run->vehicleZ() : 0;
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = double(frames.size());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    state.counters["worst_us"] = frames.back();
    state.counters["reached_z"] = double(reached);
    state.counters["most_hunters"] = double(mostHunters);
    state.counters["wave_frames"] = double(waveFrames);
    state.counters["boss_frames"] = double(bossFrames);
}
// Arguments: the theme, and 1 to call the theme's boss in.
BENCHMARK(BM_RunFrameWithActors)
    ->Args({int(Gval::THEME::WOODS), 0})
    ->Args({int(Gval::THEME::CITY), 0})
    ->Args({int(Gval::THEME::WOODS), 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
