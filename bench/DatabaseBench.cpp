// Database job round trip: one single-statement job queued on the main thread, which wakes the
// worker, run there and handed back through the frame's inbox phase, against the same statement run
// directly under the connection lock.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/playerdata/Database.h"

namespace {

const char* const statement = "SELECT value FROM b WHERE key = 'Version';";

// A headless engine with the game's database on a fresh data folder holding one small table.
class Bench {
public:
    Bench() {
        engine::Log::setMinimumLevel(engine::LogLevel::Error);
        char pattern[] = "/tmp/skidlark-dbbench-XXXXXX";
        dir_ = mkdtemp(pattern);
        engine::EngineConfig c;
        c.contentRoot = "/nonexistent";
        c.fixedClock = true;
        c.dataDir = dir_;
        eng_ = std::make_unique<engine::Engine>(c);
        db = engine::GameObject::create("db")->addComponent<Database>();
        db->setThreadSleepMillis(1);
        while (!db->startupDone()) eng_->frame();
        db->executeNonSelect("CREATE TABLE b (key TEXT, value TEXT);");
        db->executeNonSelect("INSERT INTO b VALUES ('Version', '1');");
    }
    ~Bench() {
        engine::destroyImmediate(db->gameObject());
        eng_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void frame() { eng_->frame(); }

    Database* db = nullptr;

private:
    std::string dir_;
    std::unique_ptr<engine::Engine> eng_;
};

// Argument: the worker's longest pause between passes in ms (500 in play, 1 during the start-up, 0
// for none); queueing wakes it, so the round trip does not wait for the pause.
void BM_JobRoundTrip(benchmark::State& state) {
    Bench b;
    b.db->setThreadSleepMillis(int32_t(state.range(0)));
    int64_t frames = 0;
    for (auto _ : state) {
        auto job = std::make_shared<DatabaseBase::JobReadString>(statement);
        bool called = false;
        job->onDone = [&called](const DatabaseBase::JobPtr&) { called = true; };
        b.db->executeAsync(job);
        while (!called) {
            b.frame();
            ++frames;
        }
        benchmark::DoNotOptimize(job->value);
    }
    state.counters["frames/job"] = benchmark::Counter(double(frames) / double(state.iterations()));
}
BENCHMARK(BM_JobRoundTrip)->Arg(500)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StatementDirect(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        auto job = std::make_shared<DatabaseBase::JobReadString>(statement);
        b.db->executeSelect(job, true);
        benchmark::DoNotOptimize(job->value);
    }
}
BENCHMARK(BM_StatementDirect)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
