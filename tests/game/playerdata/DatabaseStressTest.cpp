#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/playerdata/DatabaseBase.h"
#include "tests/game/playerdata/DatabaseFixture.h"

using namespace dbtest;

namespace {

class AddJob : public DatabaseBase::Job {
public:
    explicit AddJob(int value) : Job(0, false), value(value) { returnRowid = -1; }
    std::string getStatement() override { return "INSERT INTO s (v) VALUES (?);"; }
    int value;

protected:
    void _writeValues() override { writeInt32(value); }
};

class DatabaseStressTest : public EngineFixture {};

// Thousands of jobs queued from the main thread over many frames, singly and in transactions,
// while the worker runs passes back to back and the frames drain: every job comes back once,
// with its final code set, and the table holds exactly what was written.
TEST_F(DatabaseStressTest, ThousandsOfJobsFromTheMainThread) {
    start();
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE s (v INT);"));
    // what is measured is the engine, not the disk
    ASSERT_TRUE(db->executeNonSelect("PRAGMA synchronous = OFF;"));
    db->setThreadSleepMillis(0);

    constexpr int frames = 200, singlesPerFrame = 20, transactionsPerFrame = 2, jobsPerTransaction = 5;
    std::vector<JobPtr> all;
    std::vector<int> calls;
    int64_t expectedSum = 0;
    int value = 0;
    const auto track = [&](const JobPtr& job) {
        const std::size_t i = all.size();
        all.push_back(job);
        calls.push_back(0);
        job->onDone = [&calls, i](const JobPtr& j) {
            EXPECT_NE(j->done.load(), Done::NotDone);
            ++calls[i];
        };
        return job;
    };
    for (int f = 0; f < frames; ++f) {
        for (int i = 0; i < singlesPerFrame; ++i) {
            db->executeAsync(track(std::make_shared<AddJob>(++value)));
            expectedSum += value;
        }
        for (int t = 0; t < transactionsPerFrame; ++t) {
            std::vector<JobPtr> transaction{track(DatabaseBase::begin())};
            for (int i = 0; i < jobsPerTransaction; ++i) {
                transaction.push_back(track(std::make_shared<AddJob>(++value)));
                expectedSum += value;
            }
            transaction.push_back(track(DatabaseBase::commit()));
            db->executeAsync(transaction);
        }
        // a read now and then, and a job read by the main thread while the worker runs
        auto sum = std::make_shared<DatabaseBase::JobReadInt>("SELECT count(*) FROM s;");
        db->executeAsync(track(sum));
        for (const JobPtr& j : all) (void)j->finished();
        h->step();
    }
    ASSERT_TRUE(waitFor(*h, [this] { return db->allJobsDone(); }, 120));
    ASSERT_GE(all.size(), 5000u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(calls[i], 1) << i;
        ASSERT_EQ(all[i]->done.load(), Done::Done) << i;
        if (auto* add = dynamic_cast<AddJob*>(all[i].get())) {
            ASSERT_GT(add->returnRowid, 0) << i;
        }
    }
    auto total = std::make_shared<DatabaseBase::JobReadInt>("SELECT count(*) FROM s;");
    auto sum = std::make_shared<DatabaseBase::JobReadString>("SELECT sum(v) FROM s;");
    runAsync(total);
    runAsync(sum);
    EXPECT_EQ(total->value, value);
    EXPECT_EQ(sum->value, std::to_string(expectedSum));
}

}  // namespace
