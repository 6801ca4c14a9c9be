#pragma once
// Shared pieces of the database tests: a headless engine, a job engine on a file of the test's
// choosing, jobs that hold the worker or fail on it, and waiting in real time while frames run.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/app/ManualResetEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/playerdata/DatabaseBase.h"
#include "tests/support/Harness.h"

namespace dbtest {

using Done = DatabaseBase::JobDoneBase;
using JobPtr = DatabaseBase::JobPtr;

// The job engine on the file named by nextPath.
class TestDatabase : public DatabaseBase {
public:
    static inline std::string nextPath;
    static inline int quittingCalls = 0;
    SQLite& connection() { return db(); }

protected:
    bool openDatabase() override {
        if (db().isOpen() || db().open(filepath())) return true;
        setStartupError(1);
        return false;
    }
    void quitting() override { ++quittingCalls; }
    void init() override { setFilepath(nextPath); }
};

// Holds the worker inside its statement until opened: what is queued meanwhile waits for the
// next pass, which then takes all of it together.
class GateJob : public DatabaseBase::Job {
public:
    GateJob() : Job(0, false) {}
    std::string getStatement() override {
        running.store(true);
        gate.wait();
        return "SELECT 1 WHERE 0;";
    }
    std::atomic<bool> running{false};
    engine::ManualResetEvent gate;
};

// A read job whose row handling throws on the worker.
class ThrowingJob : public DatabaseBase::Job {
public:
    ThrowingJob() : Job(0, true) {}
    std::string getStatement() override { return "SELECT 1;"; }

protected:
    void _readValues() override { throw std::runtime_error("bad row"); }
};

// Runs frames (each one drains finished jobs) until cond holds or the time is up.
inline bool waitFor(testsupport::Harness& h, const std::function<bool()>& cond, double seconds = 20) {
    return h.stepUntilRealTime(cond, seconds);
}

inline std::shared_ptr<DatabaseBase::JobWriteDummy> write(const std::string& statement) {
    return std::make_shared<DatabaseBase::JobWriteDummy>(statement);
}

// A harness with a job engine on a file in its data folder (or the path given).
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { h = std::make_unique<testsupport::Harness>(); }
    void TearDown() override {
        if (db) engine::destroyImmediate(db->gameObject());
        h.reset();
    }

    TestDatabase* start(const std::string& path = "") {
        TestDatabase::nextPath = path.empty() ? h->dataDir() + "/test.sqlite" : path;
        engine::GameObject* go = engine::GameObject::create("db");
        db = go->addComponent<TestDatabase>();
        db->setThreadSleepMillis(1);
        EXPECT_TRUE(waitFor(*h, [this] { return db->startupDone(); }));
        return db;
    }
    // Queues the job and runs frames until its callback has run.
    void runAsync(const JobPtr& job) {
        bool called = false;
        auto previous = job->onDone;
        job->onDone = [&called, previous](const JobPtr& j) {
            if (previous) previous(j);
            called = true;
        };
        db->executeAsync(job);
        ASSERT_TRUE(waitFor(*h, [&called] { return called; }));
        job->onDone = previous;
    }
    // Holds the worker; returns the gate to open once everything meant for one pass is queued.
    std::shared_ptr<GateJob> holdWorker() {
        auto gate = std::make_shared<GateJob>();
        db->executeAsync(gate);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!gate->running.load() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        EXPECT_TRUE(gate->running.load());
        return gate;
    }

    std::unique_ptr<testsupport::Harness> h;
    TestDatabase* db = nullptr;
};

}  // namespace dbtest
