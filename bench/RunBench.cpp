// A run frame on the shipped road, driven by the tests' driver (tests/game/run/actors/RoadBot.h)
// through a player's swipes: the game boots, the start-up runs up to the consent question, the run
// scene is entered as a returning player (20 runs behind them, so the road holds its obstacles,
// hunters, cars and props), and the driver steers; the theme's boss is called in 2.5 km into
// every run and fought to its defeat (the koin burst included). The vehicle is made too tough to be
// wrecked; a run that ends anyway (a fall) is followed by a fresh one until the distance is driven.
//
// Each frame is timed from the first engine system's frame start to the last one's end of frame,
// and its heap allocations on the main thread are counted (a replaced global operator new). Reports
// the median, p99 and worst frame, the median allocations of a frame, the frames with a boss and
// the defeats. The set-up before the driving starts is not measured.
//
// Worst frames are given twice: in wall time, which a shared machine's other work inflates, and in
// the main thread's processor time. With SKIDLARK_RUNBENCH_SLOW set, every frame over 1.5 ms of
// processor time (or over the microseconds it gives, from 10 on) is listed (its place on the road,
// whether a boss is out, its allocations).
//
// Argument: the theme. With SKIDLARK_BENCH_BRIEF set (as scripts/test runs every bench once), a
// run covers 4 km with the boss at 1 km, so a bench that crashes or never ends shows at once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Ref.h"
#include "game/frame/Main.h"
#include "tests/game/run/actors/RoadBot.h"

namespace {

struct FrameRecord {
    std::vector<double> us;     // wall time
    std::vector<double> cpuUs;  // the main thread's processor time: what a shared machine's other work leaves out
    std::vector<long> allocations;
    std::vector<bool> boss;     // a boss was in the run
};

using Clock = std::chrono::steady_clock;

double threadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The first system of every frame: the frame's clock and allocation count start.
class FrameStartMark : public engine::EngineSystem {
public:
    int systemOrder() const override { return INT_MIN; }
    void onFrameStart() override {
        start = Clock::now();
        cpuStart = threadCpuUs();
        allocationsAtStart = g_allocations;
        started = true;
    }
    Clock::time_point start;
    double cpuStart = 0;
    long allocationsAtStart = 0;
    bool started = false;
};

// The last system of every frame: the frame is recorded.
class FrameEndMark : public engine::EngineSystem {
public:
    int systemOrder() const override { return INT_MAX; }
    void onEndOfFrame() override {
        if (!record || !begin || !begin->started) return;
        record->us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin->start).count());
        record->cpuUs.push_back(threadCpuUs() - begin->cpuStart);
        record->allocations.push_back(g_allocations - begin->allocationsAtStart);
        record->boss.push_back(bossNow && bossNow());
        begin->started = false;
    }
    FrameStartMark* begin = nullptr;
    FrameRecord* record = nullptr;
    std::function<bool()> bossNow;
};

class DrivenRun : public runtest::RoadBot {
public:
    void TestBody() override {}

    // Boots, waits for the start-up and enters the run as a returning player; false when the run
    // did not start.
    bool enter(Gval::THEME theme, uint32_t seed) {
        boot(1.0 / 50.0, seed);  // one physics step a frame, as the driver is tuned
        if (HasFatalFailure() || !h) return false;
        addMenuHub();
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(theme));
        main->userData->setInt(UserData::IntValues::RunCount, 20);
        main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
        main->selectedVehicle->characterInfoAsset =
            engine::Resources::load<CharacterInfoAsset>("XFiles/Vehicles/Vehicle_FanBox");
        if (!main->selectedVehicle->characterInfoAsset) return false;
        main->currentVehicles = {main->selectedVehicle};
        main->selectedCharacter = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Character_Bear);
        engine::SceneManager::loadScene("Level");
        h->step();
        run = LevelController::instance.get();
        vehicle = Gval::mainCharacterController.get();
        if (!run || !vehicle) return false;
        main->jumpByInput = true;
        main->setGameState(Gval::GAMESTATE::Game);
        vehicle->myData->characterInfoAsset->characterLevelValues.turnSpeed = kTurnSpeed;
        startDriving();
        if (HasFatalFailure()) return false;
        vehicle->maxHealth = vehicle->health = 1000000;
        run->CanSpawnBoss = false;  // the boss comes when called
        return true;
    }

    // Drives length along the road, the boss called after bossAfter; the distance driven.
    float driveFor(float length, float bossAfter, FrameRecord& record, size_t& bossFrames, int& defeats) {
        engine::Engine& eng = h->engine();
        auto& begin = eng.ensureSystem<FrameStartMark>();
        auto& end = eng.ensureSystem<FrameEndMark>();
        end.begin = &begin;
        end.record = &record;
        end.bossNow = [] { return LevelController::instance && LevelController::instance->BossObject; };
        engine::Ref<LevelController> runRef = run;  // held weakly: a run that ends takes them with it
        engine::Ref<MainCharacterController> vehicleRef = vehicle;
        const float from = z();
        const int defeatsBefore = main->GamePlayValues ? main->GamePlayValues->bosses_knockedout : 0;
        bool bossCalled = false, bossSeen = false;
        float reached = from;
        const char* slow = std::getenv("SKIDLARK_RUNBENCH_SLOW");
        const double slowFrameUs = !slow ? 0 : std::atof(slow) >= 10 ? std::atof(slow) : 1500;
        g_counting = true;
        for (long f = 0; f < 200000 && runRef && vehicleRef && !dead() && z() < from + length; ++f) {
            if (!bossCalled && z() > from + bossAfter) {
                bossCalled = true;
                run->BossAsset = main->GetBossAsset(run->CurrentTheme);
                run->CanSpawnBoss = true;
                run->SpawnBossTime = 1;
            }
            if (run->BossObject) {
                bossSeen = true;
                ++bossFrames;
                decideInFight();
            } else {
                decide();
            }
            const size_t before = record.us.size();
            h->step();
            if (slowFrameUs > 0)
                for (size_t i = before; i < record.us.size(); ++i)
                    if (record.cpuUs[i] > slowFrameUs)
                        std::fprintf(stderr, "slow frame %zu: %.0f us (processor %.0f us) at z %.0f, boss %d, %ld allocations\n", i,
                                     record.us[i], record.cpuUs[i], double(z()), int(bool(record.boss[i])), record.allocations[i]);
            if (!runRef || !vehicleRef) break;
            reached = z();
            if (bossSeen && !run->BossObject) run->CanSpawnBoss = false;  // one boss a run
        }
        g_counting = false;
        end.record = nullptr;
        if (main->GamePlayValues) defeats += main->GamePlayValues->bosses_knockedout - defeatsBefore;
        return reached - from;
    }
};

bool brief() { return std::getenv("SKIDLARK_BENCH_BRIEF") != nullptr; }

template <class T>
T percentile(std::vector<T> v, double p) {
    if (v.empty()) return T{};
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

void BM_DrivenRunOver50Km(benchmark::State& state) {
    t_mainThread = true;
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const float total = brief() ? 4000.0f : 50000.0f;
    const float bossAt = brief() ? 1000.0f : 2500.0f;
    FrameRecord record;
    size_t bossFrames = 0;
    int defeats = 0, runs = 0;
    float driven = 0;
    for (auto _ : state) {
        for (uint32_t seed = 1; driven < total && runs < 20; ++seed) {
            DrivenRun drive;
            ++runs;
            if (!drive.enter(Gval::THEME(state.range(0)), 7000 + seed)) {
                state.SkipWithError("the run did not start");
                return;
            }
            const float got = drive.driveFor(total - driven, bossAt, record, bossFrames, defeats);
            driven += got;
            if (got < 1) break;  // it did not move: no point in another
        }
    }
    if (record.us.empty()) return;
    state.counters["frames"] = double(record.us.size());
    state.counters["median_us"] = percentile(record.us, 0.5);
    state.counters["p99_us"] = percentile(record.us, 0.99);
    state.counters["worst_us"] = *std::max_element(record.us.begin(), record.us.end());
    state.counters["median_cpu_us"] = percentile(record.cpuUs, 0.5);
    state.counters["worst_cpu_us"] = *std::max_element(record.cpuUs.begin(), record.cpuUs.end());
    double worstBoss = 0;
    for (size_t i = 0; i < record.cpuUs.size(); ++i)
        if (record.boss[i]) worstBoss = std::max(worstBoss, record.cpuUs[i]);
    state.counters["worst_boss_cpu_us"] = worstBoss;
    state.counters["median_allocs"] = double(percentile(record.allocations, 0.5));
    state.counters["p90_allocs"] = double(percentile(record.allocations, 0.9));
    if (percentile(record.allocations, 0.5) > 0) steadyFrameAllocated(state, "a run's median frame allocates");
    state.counters["km"] = double(driven / 1000);
    state.counters["runs"] = double(runs);
    state.counters["boss_frames"] = double(bossFrames);
    state.counters["defeats"] = double(defeats);
}
BENCHMARK(BM_DrivenRunOver50Km)
    ->Arg(int(Gval::THEME::WOODS))
    ->Arg(int(Gval::THEME::CITY))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
