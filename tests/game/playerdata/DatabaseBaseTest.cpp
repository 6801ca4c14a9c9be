/*
 * Checks how database jobs travel: queued on the main thread, run by a worker against SQLite, then
 * handed back through callbacks when the main thread steps. Small job classes supply statements,
 * bind values or read columns, and the result code in done tells how a job ended. Tests that need
 * several jobs in one worker pass first hold the worker on a gate, queue the jobs and then open
 * it. Others cover failed opens, shutdown during and before work, and jobs queued twice. The last
 * test uses the SQLite wrapper directly, without a worker.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Files.h"
#include "engine/app/WorkerThread.h"
#include "game/playerdata/DatabaseBase.h"
#include "tests/game/playerdata/DatabaseFixture.h"

using namespace dbtest;

namespace {

// Binds the given number of values (one more than the statement has makes the bind fail).
class BindJob : public DatabaseBase::Job {
public:
    // Jobs that write pass false to the base class here, and jobs that read rows pass true.
    BindJob(std::string statement, int values) : Job(0, false), statement(std::move(statement)), values(values) {}
    std::string getStatement() override { return statement; }
    std::string statement;
    int values;

protected:
    void _writeValues() override {
        // The write calls carry no index, so their order decides which placeholder gets which
        // value. The first value is 0.
        for (int i = 0; i < values; ++i) writeInt32(i);
    }
};

// Reads one row of the given columns: i16, i32, i64, float, string, bytes.
class RowJob : public DatabaseBase::Job {
public:
    explicit RowJob(std::string statement) : Job(0, true), statement(std::move(statement)) {}
    std::string getStatement() override { return statement; }
    std::string statement;
    int16_t i16 = 0;
    int32_t i32 = 0;
    int64_t i64 = 0;
    float f = 0;
    std::string text;
    std::vector<uint8_t> bytes;
    int rows = 0;

protected:
    // Reads take the columns from left to right, so a statement has to select six in this order.
    // With several rows the fields keep the values of the last one.
    void _readValues() override {
        i16 = readInt16();
        i32 = readInt32();
        i64 = readInt64();
        f = readFloat();
        text = readString();
        bytes = readByteArray();
        ++rows;
    }
};

// Touches no column, so it counts the rows handed to it whatever they hold.
class CountRowsJob : public DatabaseBase::Job {
public:
    explicit CountRowsJob(std::string statement) : Job(0, true), statement(std::move(statement)) {}
    std::string getStatement() override { return statement; }
    std::string statement;
    int rows = 0;

protected:
    void _readValues() override { ++rows; }
};

// The row id starts at -1, which no successful insert in these tests yields, so a failed insert
// can be told from a stored row. Naming a table that does not exist makes the job fail when it is
// prepared.
class InsertJob : public DatabaseBase::Job {
public:
    explicit InsertJob(std::string table) : Job(0, false), table(std::move(table)) { returnRowid = -1; }
    std::string getStatement() override { return "INSERT INTO " + table + " (a) VALUES (?);"; }
    std::string table;
    int32_t value = 7;

protected:
    void _writeValues() override { writeInt32(value); }
};

class DatabaseBaseTest : public EngineFixture {
protected:
    int64_t count(const std::string& table) {
        auto job = std::make_shared<DatabaseBase::JobReadInt>("SELECT count(*) FROM " + table + ";");
        // A non-fatal check, because the fatal kind works only in functions returning void. If the
        // read fails, the caller gets the value the job started with.
        EXPECT_TRUE(db->executeSelect(job, true));
        return job->value;
    }
};

// Each way a job can go wrong has its own code, according to the step that failed: prepare, bind,
// execute or read. The jobs run one after another, so the final read finds the rows that earlier
// cases inserted.
TEST_F(DatabaseBaseTest, SingleJobsEndWithTheirResultCode) {
    start();
    ASSERT_EQ(db->startupError(), 0);
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE t (a INT);"));
    struct Case {
        JobPtr job;
        Done expected;
        const char* what;
    };
    const Case cases[] = {
        {write("INSERT INTO t (a) VALUES (1);"), Done::Done, "plain write"},
        {write(""), Done::PrepareFailed, "no text"},
        {write("   "), Done::PrepareFailed, "no statement in the text"},
        {write("INSERT INTO missing (a) VALUES (1);"), Done::PrepareFailed, "missing table"},
        {write("SELECT 1;"), Done::ExecuteFail, "a write that returns a row"},
        {std::make_shared<BindJob>("INSERT INTO t (a) VALUES (?);", 1), Done::Done, "one bind"},
        {std::make_shared<BindJob>("INSERT INTO t (a) VALUES (?);", 2), Done::BindValuesFail, "bind past the last"},
        {std::make_shared<RowJob>("SELECT 1;"), Done::ReadValuesFail, "read past the last column"},
        {std::make_shared<DatabaseBase::JobReadInt>("SELECT a FROM t;"), Done::Done, "read"},
    };
    for (const Case& c : cases) runAsync(c.job);
    for (const Case& c : cases) EXPECT_EQ(c.job->done.load(), c.expected) << c.what;
    // One row comes from the plain write and one from the single bind. The job with two values for
    // one placeholder stops at the bind and inserts nothing.
    EXPECT_EQ(count("t"), 2);
}

TEST_F(DatabaseBaseTest, ReadOperationsConvertAndClamp) {
    start();
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE v (n INT, s TEXT);"));
    // 40000 and -40000 lie outside the 16-bit range of -32768 to 32767 but fit in 32 bits, so the
    // same column shows both clamping and an exact read.
    ASSERT_TRUE(db->executeNonSelect("INSERT INTO v VALUES (40000, 'a'), (-40000, NULL), (12, 'last');"));

    // int16 clamps; a number read as text gives its text; NULL gives empty text and bytes
    auto high = std::make_shared<RowJob>("SELECT n, n, n, n, n, s FROM v WHERE n = 40000;");
    // Selects the NULL column for text and for bytes, where the statement above reads a number as
    // text.
    auto low = std::make_shared<RowJob>("SELECT n, n, n, n, s, s FROM v WHERE n = -40000;");
    ASSERT_TRUE(db->executeSelect(high, true));
    ASSERT_TRUE(db->executeSelect(low, true));
    EXPECT_EQ(high->i16, 32767);
    EXPECT_EQ(high->i32, 40000);
    EXPECT_EQ(high->i64, 40000);
    EXPECT_EQ(high->f, 40000.0f);
    EXPECT_EQ(high->text, "40000");
    EXPECT_EQ(high->bytes, std::vector<uint8_t>({'a'}));
    EXPECT_EQ(low->i16, -32768);
    EXPECT_EQ(low->text, "");
    EXPECT_TRUE(low->bytes.empty());

    // several rows leave the last; none leaves the initial value
    auto last = std::make_shared<DatabaseBase::JobReadString>("SELECT s FROM v ORDER BY rowid;");
    auto none = std::make_shared<DatabaseBase::JobReadString>("SELECT s FROM v WHERE 0;");
    auto noInt = std::make_shared<DatabaseBase::JobReadInt>("SELECT n FROM v WHERE 0;");
    ASSERT_TRUE(db->executeSelect(last, true));
    ASSERT_TRUE(db->executeSelect(none, true));
    ASSERT_TRUE(db->executeSelect(noInt, true));
    EXPECT_EQ(last->value, "last");
    EXPECT_EQ(none->value, "");
    EXPECT_EQ(noInt->value, 0);
    // A read that finds no rows is a success, so a caller cannot learn from the code whether a
    // value was found.
    EXPECT_EQ(none->done.load(), Done::Done);
}

// The statement would give 20000 rows. The cut at 10001 still ends as Done, so a caller that
// expects more rows gets no sign that some are missing.
TEST_F(DatabaseBaseTest, AReadStopsAfter10001RowsAndSucceeds) {
    start();
    auto job = std::make_shared<CountRowsJob>(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20000) SELECT x FROM c;");
    runAsync(job);
    EXPECT_EQ(job->rows, 10001);
    EXPECT_EQ(job->done.load(), Done::Done);
}

TEST_F(DatabaseBaseTest, RowIdOfAnInsertOrMinusOneWhenItFailed) {
    start();
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE r (a INT NOT NULL);"));
    // These two rows take the ids 1 and 2 in the new table, so the job's insert must get 3.
    ASSERT_TRUE(db->executeNonSelect("INSERT INTO r (a) VALUES (1), (2);"));
    auto ok = std::make_shared<InsertJob>("r");
    auto bad = std::make_shared<InsertJob>("missing");
    runAsync(ok);
    runAsync(bad);
    EXPECT_EQ(ok->returnRowid, 3);
    EXPECT_EQ(bad->returnRowid, -1);
    EXPECT_EQ(bad->done.load(), Done::PrepareFailed);
}

// A transaction here is five jobs: begin, three inserts, commit. The bad statement takes the place
// of the begin, of the middle insert or of the commit, and in every such case no row may stay and
// all five jobs report failure.
TEST_F(DatabaseBaseTest, TransactionsCommitOrRollBackAsAWhole) {
    start();
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE t (a INT);"));
    struct Case {
        int failingJob;  // index of the failing statement, -1 for none
        int rowsAfter;
        Done expected;   // for every job of the transaction
    };
    const Case cases[] = {{-1, 3, Done::Done}, {0, 0, Done::ExecuteFail}, {2, 0, Done::ExecuteFail},
                          {4, 0, Done::ExecuteFail}};
    // The table is kept between cases, so each one is measured against the count the case before
    // it left. After the first case that is 3, and it stays there.
    int rowsBefore = 0;
    for (const Case& c : cases) {
        std::vector<JobPtr> t;
        for (int i = 0; i < 5; ++i) {
            if (i == c.failingJob) {
                t.push_back(write("INSERT INTO missing VALUES (1);"));
            } else if (i == 0) {
                t.push_back(DatabaseBase::begin());
            } else if (i == 4) {
                t.push_back(DatabaseBase::commit());
            } else {
                t.push_back(std::make_shared<InsertJob>("t"));
            }
        }
        // The callbacks hold references to these vectors, which live for one round of the loop, so
        // the round must not end before the callbacks have run.
        std::vector<int> calls(t.size(), 0);
        std::vector<Done> seen(t.size(), Done::NotDone);
        for (std::size_t i = 0; i < t.size(); ++i) {
            // Stores the code as the callback finds it, since a look at the job afterwards would
            // not show that it had changed in between.
            t[i]->onDone = [&calls, &seen, i](const JobPtr& j) {
                ++calls[i];
                seen[i] = j->done.load();
            };
        }
        db->executeAsync(t);
        ASSERT_TRUE(waitFor(*h, [&calls] { return calls.back() == 1; })) << c.failingJob;
        // The wait ends with the last job's callback; two more steps give a wrong second call the
        // chance to show up in the counts.
        h->step(2);
        const int64_t rows = count("t");
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(calls[i], 1) << c.failingJob << " job " << i;
            // the code a callback sees is the final one
            EXPECT_EQ(seen[i], c.expected) << c.failingJob << " job " << i;
            const auto* insert = dynamic_cast<InsertJob*>(t[i].get());
            if (insert) {
                // Inserts that ran before the failing statement must not keep a row id either, as
                // their rows were rolled back. With the commit failing, that is true of all three.
                EXPECT_EQ(insert->returnRowid > 0, c.failingJob < 0) << c.failingJob << " job " << i;
            }
        }
        EXPECT_EQ(rows, rowsBefore + c.rowsAfter) << c.failingJob;
        rowsBefore = int(rows);
    }
}

TEST_F(DatabaseBaseTest, APassRunsItsTransactionsBeforeItsSingleJobs) {
    start();
    std::vector<std::string> order;
    const auto note = [&order](std::string name) {
        return [&order, name](const JobPtr&) { order.push_back(name); };
    };
    // With the worker held, both entries are waiting when it gets free and fall into the same
    // pass. The single job is queued first, so its place at the end comes from the pass and not
    // from the queueing order.
    auto gate = holdWorker();
    // A write that returns a row ends as ExecuteFail; the false condition makes this statement
    // return none, so it succeeds without needing a table.
    auto single = write("SELECT 1 WHERE 0;");
    single->onDone = note("single");
    db->executeAsync(single);
    std::vector<JobPtr> t{DatabaseBase::begin(), DatabaseBase::commit()};
    // The callback sits on the commit, the transaction's last job.
    t[1]->onDone = note("transaction");
    db->executeAsync(t);
    gate->gate.set();
    ASSERT_TRUE(waitFor(*h, [&order] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"transaction", "single"}));
}

TEST_F(DatabaseBaseTest, CallbacksRunOnTheMainThreadAtTheDrainWithTheFinalCode) {
    start();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id calledOn;
    Done seen = Done::NotDone;
    auto gate = holdWorker();
    auto job = write("SELECT 1 WHERE 0;");
    job->onDone = [&](const JobPtr& j) {
        calledOn = std::this_thread::get_id();
        seen = j->done.load();
    };
    db->executeAsync(job);
    // Cannot be true yet, because the worker is still held.
    EXPECT_FALSE(db->allJobsDone());
    gate->gate.set();
    // finished on the worker, but the callback waits for the main thread's drain
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!job->finished() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::microseconds(100));
    // The loop above sleeps without stepping the harness, so no drain can have happened by now.
    // That is what makes the check on the next line meaningful.
    ASSERT_TRUE(job->finished());
    EXPECT_EQ(seen, Done::NotDone);
    ASSERT_TRUE(waitFor(*h, [&] { return seen != Done::NotDone; }));
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_EQ(seen, Done::Done);
    ASSERT_TRUE(waitFor(*h, [this] { return db->allJobsDone(); }));
}

// One throwing job gives up the whole pass: its own transaction, the transaction behind it and the
// single jobs, even those queued correctly. The callbacks still arrive for all ten jobs, 5 + 3 +
// 2.
TEST_F(DatabaseBaseTest, AnErrorInsideAPassHandsEveryJobBackFailed) {
    start();
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE t (a INT);"));
    int calls = 0;
    // Sets the callback and returns the same job, so the lists can be built in place.
    const auto counted = [&calls](const JobPtr& j) {
        j->onDone = [&calls](const JobPtr&) { ++calls; };
        return j;
    };
    auto gate = holdWorker();
    // a transaction that throws halfway, another one after it, single jobs around a throwing one
    std::vector<JobPtr> broken{counted(DatabaseBase::begin()), counted(std::make_shared<InsertJob>("t")),
                               counted(std::make_shared<ThrowingJob>()), counted(std::make_shared<InsertJob>("t")),
                               counted(DatabaseBase::commit())};
    std::vector<JobPtr> later{counted(DatabaseBase::begin()), counted(std::make_shared<InsertJob>("t")),
                              counted(DatabaseBase::commit())};
    std::vector<JobPtr> singles{counted(std::make_shared<InsertJob>("t")), counted(std::make_shared<InsertJob>("t"))};
    db->executeAsync(broken);
    db->executeAsync(later);
    for (const JobPtr& j : singles) db->executeAsync(j);
    gate->gate.set();
    ASSERT_TRUE(waitFor(*h, [&calls] { return calls == 10; }));
    for (const auto* list : {&broken, &later, &singles}) {
        // The begins and the inserts that ran before the throw are marked failed too, matching the
        // rollback.
        for (const JobPtr& j : *list) EXPECT_EQ(j->done.load(), Done::ExecuteFail);
    }
    // Ten failed jobs, but one log line, since the error is reported for the pass and not per job.
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "bad row"), 1);
    EXPECT_EQ(count("t"), 0);  // the open transaction was rolled back

    // the worker goes on; a single job that throws fails the jobs after it in its pass only
    calls = 0;
    // The first gate is already open, so a new one is needed to gather the next three jobs into
    // one pass.
    gate = holdWorker();
    std::vector<JobPtr> next{counted(std::make_shared<InsertJob>("t")), counted(std::make_shared<ThrowingJob>()),
                             counted(std::make_shared<InsertJob>("t"))};
    for (const JobPtr& j : next) db->executeAsync(j);
    gate->gate.set();
    ASSERT_TRUE(waitFor(*h, [&calls] { return calls == 3; }));
    // Finished before the throw and outside any transaction, so its row and its code stand.
    EXPECT_EQ(next[0]->done.load(), Done::Done);
    EXPECT_EQ(next[1]->done.load(), Done::ExecuteFail);
    EXPECT_EQ(next[2]->done.load(), Done::ExecuteFail);
    auto after = std::make_shared<InsertJob>("t");
    runAsync(after);
    EXPECT_EQ(after->done.load(), Done::Done);
    // The rows are from the first job of the second pass and from the insert after it; the worker
    // survived both throws.
    EXPECT_EQ(count("t"), 2);
    EXPECT_TRUE(waitFor(*h, [this] { return db->allJobsDone(); }));
}

TEST_F(DatabaseBaseTest, AFileThatCannotBeOpenedFailsEveryJob) {
    const std::string notADatabase = h->dataDir() + "/garbage.sqlite";
    ASSERT_TRUE(engine::Files::writeAllText(notADatabase, std::string(4096, 'x')));
    // Three ways to fail: a folder that does not exist, a path that is itself a folder, and a file
    // of 4096 letters. SQLite looks at a file's content on first use and not when it opens it, so
    // the last case needs start-up to go beyond the bare open.
    const std::string paths[] = {h->dataDir() + "/missing-folder/db.sqlite", h->dataDir(), notADatabase};
    for (const std::string& path : paths) {
        start(path);
        EXPECT_TRUE(db->openFailed()) << path;
        EXPECT_EQ(db->startupError(), 1) << path;
        EXPECT_NE(db->openFailureReason().find(path), std::string::npos) << db->openFailureReason();
        auto single = std::make_shared<DatabaseBase::JobReadInt>("SELECT 1;");
        std::vector<JobPtr> t{DatabaseBase::begin(), write("CREATE TABLE t (a INT);"), DatabaseBase::commit()};
        int calls = 0;
        for (const JobPtr& j : t) j->onDone = [&calls](const JobPtr&) { ++calls; };
        db->executeAsync(t);
        runAsync(single);
        ASSERT_TRUE(waitFor(*h, [&calls] { return calls == 3; })) << path;
        EXPECT_EQ(single->done.load(), Done::DatabaseNotOpen) << path;
        // Jobs of a transaction report ExecuteFail where the single job reports DatabaseNotOpen,
        // so code that looks for a closed database must not rely on one value.
        for (const JobPtr& j : t) EXPECT_EQ(j->done.load(), Done::ExecuteFail) << path;
        EXPECT_TRUE(db->allJobsDone());
        // The next round starts a database of its own, so this one goes first, and the pointer is
        // cleared because its object is gone.
        engine::destroyImmediate(db->gameObject());
        db = nullptr;
    }
}

TEST_F(DatabaseBaseTest, ShutdownInterruptsALongStatementAndClosesAfterTheWorkerEnded) {
    start();
    // The counter is static and may hold calls from earlier tests.
    TestDatabase::quittingCalls = 0;
    class LongJob : public DatabaseBase::Job {
    public:
        LongJob() : Job(0, true) {}
        std::string getStatement() override {
            running.store(true);
            // The recursion has no end condition, so this statement can end only by being
            // interrupted.
            return "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c;";
        }
        // Set on the worker and polled by the main thread, hence atomic.
        std::atomic<bool> running{false};
    };
    auto longJob = std::make_shared<LongJob>();
    db->executeAsync(longJob);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!longJob->running.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(longJob->running.load());
    // The flag goes up while the statement's text is being fetched; the pause gives SQLite time to
    // be inside the statement when the shutdown begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    const auto before = std::chrono::steady_clock::now();
    db->OnApplicationQuitExternal();
    const auto took = std::chrono::steady_clock::now() - before;
    // The lower bound shows that the statement got its full grace time before the interrupt, the
    // upper one that the quit does not wait for ever. One second is added for a slow machine.
    EXPECT_GE(took, std::chrono::milliseconds(DatabaseBase::shutdownGraceMillis));
    EXPECT_LT(took, std::chrono::milliseconds(DatabaseBase::shutdownWaitMillis + 1000));
    EXPECT_EQ(longJob->done.load(), Done::ExecuteFail);
    EXPECT_FALSE(db->connection().isOpen());
    EXPECT_EQ(TestDatabase::quittingCalls, 1);
    EXPECT_FALSE(DatabaseBase::_instance);
    // An interrupt by the shutdown is expected and must not be logged as an error.
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);

    // a second call does nothing; a job queued now fails at once and still reaches its callback
    db->OnApplicationQuitExternal();
    EXPECT_EQ(TestDatabase::quittingCalls, 1);
    bool called = false;
    auto late = write("SELECT 1 WHERE 0;");
    late->onDone = [&called](const JobPtr&) { called = true; };
    db->executeAsync(late);
    EXPECT_EQ(late->done.load(), Done::DatabaseNotOpen);
    // The code is set at once, but the callback still comes with the next step.
    h->step();
    EXPECT_TRUE(called);
    EXPECT_TRUE(db->allJobsDone());
}

// The long pause makes it likely that the job is still waiting when the shutdown comes. The
// shutdown has to let the worker take it before the connection closes.
TEST_F(DatabaseBaseTest, AJobQueuedJustBeforeShutdownStillRuns) {
    start();
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE t (a INT);"));
    db->setThreadSleepMillis(500);
    h->step();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker is in its pause now
    auto job = std::make_shared<InsertJob>("t");
    db->executeAsync(job);
    // The object is fetched before db is cleared, and db is cleared before the destruction so that
    // the fixture is not left with a dangling pointer.
    engine::GameObject* go = db->gameObject();
    db = nullptr;
    engine::destroyImmediate(go);  // the shutdown
    EXPECT_EQ(job->done.load(), Done::Done);
    EXPECT_GT(job->returnRowid, 0);
}

// The quit's own save may be under way when the game quits, and on a busy machine it can take
// well over a second: it finishes instead of being cut short.
TEST_F(DatabaseBaseTest, AStatementUnderWayAtShutdownFinishesWithinTheGraceTime) {
    start();
    class CountJob : public DatabaseBase::Job {
    public:
        explicit CountJob(long rows) : Job(0, true), rows(rows) {}
        std::string getStatement() override {
            running.store(true);
            return "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT " + std::to_string(rows) +
                   ") SELECT count(*) FROM c;";
        }
        long rows;
        std::atomic<bool> running{false};
    };
    // a statement of about 1.5 s on this machine
    auto probe = std::make_shared<CountJob>(200000);
    const auto t0 = std::chrono::steady_clock::now();
    // Runs the statement once on a known number of rows to learn this machine's speed.
    ASSERT_TRUE(db->executeSelect(probe, false));
    const double probeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Scales the row count to 1.5 seconds: a probe of 0.1 s gives 3,000,000 rows. The lower limit
    // on the divisor keeps a probe measured as zero from dividing by zero.
    const long rows = long(200000 * 1.5 / std::max(probeSeconds, 1e-4));

    auto job = std::make_shared<CountJob>(rows);
    db->executeAsync(job);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!job->running.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(job->running.load());
    db->OnApplicationQuitExternal();
    // Done and not ExecuteFail proves that the statement was left to finish, so the grace time
    // must stay longer than this statement takes.
    EXPECT_EQ(job->done.load(), Done::Done);
}

TEST_F(DatabaseBaseTest, ReleasingAJobThatWasNeverQueuedRunsItOnce) {
    start();
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE t (a INT);"));
    auto dropped = std::make_shared<InsertJob>("t");
    auto queued = std::make_shared<InsertJob>("t");
    // Giving up a job that was never queued queues it, so its write is not lost.
    db->release(dropped);
    db->executeAsync(queued);
    db->release(queued);  // already queued: nothing more
    ASSERT_TRUE(waitFor(*h, [&] { return dropped->finished() && queued->finished() && db->allJobsDone(); }));
    EXPECT_EQ(dropped->done.load(), Done::Done);
    // One row per job; a second run of the queued job would make it three.
    EXPECT_EQ(count("t"), 2);
    // nothing runs after the shutdown
    auto afterShutdown = std::make_shared<InsertJob>("t");
    db->OnApplicationQuitExternal();
    db->release(afterShutdown);
    // Release leaves the job alone after the shutdown, whereas executeAsync in the shutdown test
    // marks such a job failed.
    EXPECT_FALSE(afterShutdown->queued());
}

TEST_F(DatabaseBaseTest, AJobOrATransactionQueuedASecondTimeEndsFailedAtOnce) {
    start();
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE t (a INT);"));
    auto job = std::make_shared<InsertJob>("t");
    runAsync(job);
    ASSERT_EQ(job->done.load(), Done::Done);

    // a job that is back already: it ends failed, its callback runs again, nothing runs twice
    int calls = 0;
    // Set after the first run, so the count starts with the second queueing.
    job->onDone = [&calls](const JobPtr&) { ++calls; };
    db->executeAsync(job);
    // The earlier Done is overwritten, although the row from the first run stays in the table.
    EXPECT_EQ(job->done.load(), Done::ExecuteFail);
    ASSERT_TRUE(waitFor(*h, [&calls] { return calls == 1; }));

    // a transaction that holds it: none of it runs, and every job of it comes back failed
    std::vector<JobPtr> t{DatabaseBase::begin(), std::make_shared<InsertJob>("t"), job, DatabaseBase::commit()};
    int back = 0;
    // The reused job keeps its own callback, so the transaction is back when three calls are
    // counted here and the other counter reaches 2.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] != job) t[i]->onDone = [&back](const JobPtr&) { ++back; };
    db->executeAsync(t);
    ASSERT_TRUE(waitFor(*h, [&] { return back == 3 && calls == 2; }));
    for (const JobPtr& j : t) EXPECT_EQ(j->done.load(), Done::ExecuteFail);

    // a job still on its way is left to its first run
    auto pending = std::make_shared<InsertJob>("t");
    // Holding the worker keeps the job unfinished while it is queued again. Unlike the finished
    // job above, it must not be marked failed, as its first run is still to come.
    auto gate = holdWorker();
    db->executeAsync(pending);
    db->executeAsync(pending);
    EXPECT_EQ(pending->done.load(), Done::NotDone);
    gate->gate.set();
    ASSERT_TRUE(waitFor(*h, [this] { return db->allJobsDone(); }));
    EXPECT_EQ(pending->done.load(), Done::Done);

    // The rows are from the first runs of job and pending; the fresh insert inside the refused
    // transaction added none.
    EXPECT_EQ(count("t"), 2);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "queued a second time"), 2);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "queued before"), 1);
}

TEST_F(DatabaseBaseTest, QueueingWakesTheWorkerAndIdleMeansEverythingQueuedHasRun) {
    start();
    // Ten minutes, so a job that finishes within the ten seconds allowed below can only have been
    // started by a wake-up.
    db->setThreadSleepMillis(600000);
    h->step();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker is in its pause now
    const auto before = std::chrono::steady_clock::now();
    auto job = write("SELECT 1 WHERE 0;");
    runAsync(job);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
    EXPECT_EQ(db->threadSleepMillis(), 600000);

    // a worker held inside a statement is busy until it pauses again
    auto gate = holdWorker();
    // Times out after 30 ms because the gate job is still running, and reports that as false.
    EXPECT_FALSE(engine::WorkerThread::waitUntilIdle(std::chrono::milliseconds(30)));
    gate->gate.set();
    EXPECT_TRUE(engine::WorkerThread::waitUntilIdle(std::chrono::seconds(20)));
    EXPECT_TRUE(gate->finished());
}

TEST_F(DatabaseBaseTest, TheFileIsCreatedForItsOwnerOnly) {
    const std::string path = h->dataDir() + "/private.sqlite";
    start(path);
    ASSERT_TRUE(db->executeNonSelect("CREATE TABLE t (a INT);"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions; 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SQLiteTest, ValueListInterfaceBindsByKindAndReadsLooseValues) {
    const std::string dir = testsupport::makeTempDir("skidlark-sqlite");
    SQLite s;
    ASSERT_TRUE(s.open(dir + "/v.sqlite"));
    // Columns without a type make SQLite keep a value as the kind it was bound as, so the reads
    // below show the binding and not a conversion.
    ASSERT_TRUE(s.executeNonSelect("CREATE TABLE v (a, b, c, d, e);"));
    // The values are picked to show losses: 1 << 40 does not fit in 32 bits, the text holds a
    // two-byte UTF-8 letter, and the bytes have a zero in the middle that would end a C string.
    const std::vector<SQLite::Value> values{int32_t(5), int64_t(1) << 40, 2.5, std::string("t\xC3\xA9"),
                                            std::vector<uint8_t>{1, 0, 2}};
    ASSERT_TRUE(s.executeNonSelect("INSERT INTO v VALUES (?, ?, ?, ?, ?);", values));
    ASSERT_TRUE(s.executeNonSelect("INSERT INTO v VALUES (?, NULL, NULL, NULL, NULL);", {SQLite::Value{}}));
    std::vector<SQLite::Row> rows;
    ASSERT_TRUE(s.executeSelect("SELECT a, b, c, d, e FROM v ORDER BY rowid;", s.noBinds, rows));
    ASSERT_EQ(rows.size(), 2u);
    // Bound as a 32-bit number but read as 64-bit, the one integer kind a row gives back here.
    EXPECT_EQ(std::get<int64_t>(rows[0][0]), 5);
    EXPECT_EQ(std::get<int64_t>(rows[0][1]), int64_t(1) << 40);
    EXPECT_EQ(std::get<double>(rows[0][2]), 2.5);
    EXPECT_EQ(std::get<std::string>(rows[0][3]), "t\xC3\xA9");
    EXPECT_EQ(std::get<std::vector<uint8_t>>(rows[0][4]), (std::vector<uint8_t>{1, 0, 2}));
    EXPECT_EQ(std::get<std::string>(rows[1][0]), "");  // no value binds as empty text
    // A real NULL in the table does come back as no value, so binding an empty Value and writing
    // NULL are not the same.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rows[1][1]));
    // a failing statement reports false and leaves no rows
    EXPECT_FALSE(s.executeNonSelect("SELECT 1;"));
    EXPECT_FALSE(s.executeSelect("SELECT nothing FROM missing;", s.noBinds, rows));
    s.close();
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(s.executeNonSelect("CREATE TABLE w (a);"));
    std::error_code ec;
    // The overload with an error code does not throw, so a failed clean-up cannot fail the test.
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
