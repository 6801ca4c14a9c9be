#include "game/playerdata/DatabaseBase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/app/MainThreadQueue.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/playerdata/Jobs.h"

using JobDone = DatabaseBase::JobDoneBase;

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

constexpr int maxReadSteps = 10001;

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the component and its worker share. The worker holds it too, so that a worker that does not
// end in time can be let go without anything it uses being freed under it.

struct DatabaseBase::Core : std::enable_shared_from_this<DatabaseBase::Core> {
    SQLite db;
    std::string filepath;            // set before the worker starts
    std::atomic<bool> startupDone{false};
    std::atomic<int32_t> startupError{0};
    std::string openFailure;         // written by the worker before startupDone
    std::atomic<int32_t> threadSleepMillis{500};

    std::mutex jobsWaitingLock;      // guards jobsWaiting
    std::vector<JobPtr> jobsWaiting;
    std::atomic<std::size_t> jobsWaitingCount{0};
    std::mutex jobsWaitingTransactionLock;  // guards jobsWaiting_transaction
    std::vector<JobArray> jobsWaiting_transaction;
    std::atomic<std::size_t> jobsWaitingTransactionCount{0};
    // Worker only.
    std::vector<JobPtr> _jobs;
    std::vector<JobArray> _jobs_transaction;
    // Jobs queued and not yet handed back on the main thread.
    std::atomic<int64_t> jobsInFlight{0};

    std::mutex ownerLock;            // guards owner
    DatabaseBase* owner = nullptr;   // cleared when the component goes or lets a late worker go

    void run(engine::WorkerThread::Context& worker);
    void pass();
    // After an error inside a pass: every job of it not yet handed back goes back failed.
    void abandonPass(std::size_t transactionsDone, std::size_t singlesDone);
    void runTransaction(JobArray& transaction);
    bool execute(Job& job, bool setDone, bool asRead);
    bool executeNonSelect_noLock(Job& job);
    bool executeSelect_noLock(Job& job);
    // Logs why a statement failed, from the connection's last error (under the lock).
    void reportFailure(const Job& job);
    bool prepareAndBind(Job& job, Statement& statement);
    void rollbackOpenTransaction();
    // The worker lets go of what it hands back, so that a job is only ever destroyed by its
    // creator's side.
    void handBack(JobPtr& job);
    void handBack(JobArray& jobs);
    // Completes jobs that can no longer run and hands them back.
    void completeUnrun(JobArray jobs, JobDoneBase code);
    // Main thread, in the inbox phase: the jobs are back; their callbacks run while the component
    // lives.
    void deliver(const JobArray& jobs);
};

void DatabaseBase::Core::run(engine::WorkerThread::Context& worker) {
    bool opened = false;
    {
        std::lock_guard guard(ownerLock);
        if (owner) opened = owner->openDatabase();
    }
    if (opened) {
        startupError.store(0);
    } else {
        if (startupError.load() == 0) startupError.store(1);
        openFailure = db.lastOpenError().empty() ? "cannot open '" + filepath + "'" : db.lastOpenError();
    }
    startupDone.store(true);
    // Without a connection the passes still run: every job then ends DatabaseNotOpen, so no caller
    // waits for a job forever.
    // Queueing wakes the worker; threadSleepMillis is the longest pause between two passes. A pass
    // always follows the last pause, so what was queued before the stop still runs. The stop is
    // read before the pass: a job queued while a pass runs, just before the stop, is taken by one
    // more pass rather than left behind.
    for (;;) {
        const bool stopping = worker.stopRequested();
        pass();
        if (stopping) break;
        worker.pause(std::chrono::milliseconds(std::max(0, threadSleepMillis.load())));
    }
}

void DatabaseBase::Core::pass() {
    const bool transactionsWaiting = jobsWaitingTransactionCount.load() > 0;
    if (jobsWaitingCount.load() > 0) {
        std::lock_guard lock(jobsWaitingLock);
        _jobs.swap(jobsWaiting);
        jobsWaitingCount.store(0);
    }
    if (transactionsWaiting) {
        std::lock_guard lock(jobsWaitingTransactionLock);
        _jobs_transaction.swap(jobsWaiting_transaction);
        jobsWaitingTransactionCount.store(0);
    }
    if (_jobs.empty() && _jobs_transaction.empty()) return;

    // Every transaction taken by this pass runs before every single job taken by it.
    std::size_t transactionsDone = 0, singlesDone = 0;
    try {
        for (; transactionsDone < _jobs_transaction.size(); ++transactionsDone) {
            runTransaction(_jobs_transaction[transactionsDone]);  // hands its array back whatever happens
        }
        for (; singlesDone < _jobs.size(); ++singlesDone) {
            JobPtr& job = _jobs[singlesDone];
            execute(*job, true, job->read);
            handBack(job);
        }
    } catch (const std::exception& e) {
        engine::Log::error("database: a pass failed (", e.what(), "); its remaining jobs are handed back failed");
        abandonPass(transactionsDone, singlesDone);
    } catch (...) {
        engine::Log::error("database: a pass failed; its remaining jobs are handed back failed");
        abandonPass(transactionsDone, singlesDone);
    }
    _jobs_transaction.clear();
    _jobs.clear();
}

void DatabaseBase::Core::abandonPass(std::size_t transactionsDone, std::size_t singlesDone) {
    // A transaction that was running has been rolled back and handed back by itself.
    if (transactionsDone < _jobs_transaction.size()) ++transactionsDone;
    rollbackOpenTransaction();
    for (std::size_t i = transactionsDone; i < _jobs_transaction.size(); ++i) {
        completeUnrun(std::move(_jobs_transaction[i]), JobDone::ExecuteFail);
    }
    if (singlesDone < _jobs.size()) {
        completeUnrun(JobArray(std::make_move_iterator(_jobs.begin() + std::ptrdiff_t(singlesDone)),
                               std::make_move_iterator(_jobs.end())),
                      JobDone::ExecuteFail);
    }
}

void DatabaseBase::Core::runTransaction(JobArray& transaction) {
    std::unique_lock lock(db.myLock);
    sqlite3* conn = db._conn.load();
    bool failed = false;
    const auto fail = [&] {
        // The whole transaction is undone, so none of its jobs succeeded; a row id asked for
        // names no row.
        for (const JobPtr& job : transaction) {
            if (job->returnRowid != 0) job->returnRowid = -1;
            job->done.store(JobDone::ExecuteFail);
        }
        if (conn && !sqlite3_get_autocommit(conn)) {
            sqlite3_exec(conn, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
    };
    try {
        for (const JobPtr& job : transaction) {
            const bool ok = job->read ? executeSelect_noLock(*job) : executeNonSelect_noLock(*job);
            if (!ok) {
                failed = true;
                break;
            }
            if (job->returnRowid != 0 && job->errors == 0) job->returnRowid = sqlite3_last_insert_rowid(conn);
        }
    } catch (...) {
        fail();
        lock.unlock();
        handBack(transaction);
        throw;
    }
    if (failed) fail();
    lock.unlock();
    for (const JobPtr& job : transaction) {
        if (job->done.load() == JobDone::NotDone) job->done.store(JobDone::Done);
    }
    handBack(transaction);
}

bool DatabaseBase::Core::execute(Job& job, bool setDone, bool asRead) {
    std::lock_guard lock(db.myLock);
    const bool ok = asRead ? executeSelect_noLock(job) : executeNonSelect_noLock(job);
    if (ok && job.returnRowid != 0) job.returnRowid = sqlite3_last_insert_rowid(db._conn.load());
    if (ok && setDone && job.done.load() == JobDone::NotDone) job.done.store(JobDone::Done);
    return ok;
}

bool DatabaseBase::Core::prepareAndBind(Job& job, Statement& statement) {
    sqlite3* conn = db._conn.load();
    if (!conn) {
        job.done.store(JobDone::DatabaseNotOpen);
        return false;
    }
    const std::string text = job.getStatement();
    if (text.empty()) {
        job.done.store(JobDone::PrepareFailed);
        return false;
    }
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(conn, text.data(), int(text.size()), &raw, nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK || !raw) {  // no statement in the text at all counts as not preparable
        statement.reset();
        job.done.store(JobDone::PrepareFailed);
        return false;
    }
    job.writeValues(raw);
    if (job.errors != 0) {
        statement.reset();
        job.done.store(JobDone::BindValuesFail);
        return false;
    }
    return true;
}

void DatabaseBase::Core::reportFailure(const Job& job) {
    // a statement stopped by the shutdown's interrupt is the stop asked for, not a fault
    if ((sqlite3_extended_errcode(db._conn.load()) & 0xff) == SQLITE_INTERRUPT) return;
    // the cause the system gives (disk full, read-only, locked, damaged), said once per cause and
    // kind of job: a full disk fails every write after it
    engine::Log::once(engine::LogLevel::Error, "database: a " + std::string(job.read ? "read of '" : "write to '") +
                                                   filepath + "' (job kind " + std::to_string(job.id) +
                                                   ") failed: " + db.lastFailure());
}

bool DatabaseBase::Core::executeNonSelect_noLock(Job& job) {
    Statement statement;
    if (!prepareAndBind(job, statement)) return false;
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE) {
        job.done.store(JobDone::ExecuteFail);
        reportFailure(job);
        return false;
    }
    if (!job._checkChanges(sqlite3_changes64(db._conn.load()))) {
        job.done.store(JobDone::CustomCheckFailed);
        return false;
    }
    return true;
}

bool DatabaseBase::Core::executeSelect_noLock(Job& job) {
    Statement statement;
    if (!prepareAndBind(job, statement)) return false;
    for (int step = 0; step < maxReadSteps; ++step) {
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW) {
            job.readValues(statement.get());
            if (job.errors != 0) {
                job.done.store(JobDone::ReadValuesFail);
                return false;
            }
            continue;
        }
        if (rc == SQLITE_DONE || rc == SQLITE_OK) break;
        job.done.store(JobDone::ExecuteFail);
        reportFailure(job);
        return false;
    }
    return true;
}

void DatabaseBase::Core::rollbackOpenTransaction() {
    std::lock_guard lock(db.myLock);
    sqlite3* conn = db._conn.load();
    if (conn && !sqlite3_get_autocommit(conn)) sqlite3_exec(conn, "ROLLBACK;", nullptr, nullptr, nullptr);
}

// The worker holds its share of the core until the main thread has taken the jobs back.
void DatabaseBase::Core::handBack(JobPtr& job) {
    JobArray one{std::move(job)};
    handBack(one);
}

void DatabaseBase::Core::handBack(JobArray& jobs) {
    auto back = std::make_shared<JobArray>(std::move(jobs));
    jobs.clear();
    engine::MainThreadQueue::post([core = shared_from_this(), back] { core->deliver(*back); });
}

void DatabaseBase::Core::completeUnrun(JobArray jobs, JobDoneBase code) {
    for (const JobPtr& job : jobs) {
        if (job->done.load() == JobDone::NotDone) job->done.store(code);
    }
    handBack(jobs);
}

// ---------------------------------------------------------------------------------------------
// Job

DatabaseBase::Job::Job(int16_t id, bool read) : id(id), read(read), instanceID(_instanceID.fetch_add(1) + 1) {}

void DatabaseBase::Job::writeValues(sqlite3_stmt* statement) {
    c = 1;
    ptr = statement;
    _writeValues();
    ptr = nullptr;
}

void DatabaseBase::Job::readValues(sqlite3_stmt* statement) {
    c = 0;
    ptr = statement;
    _readValues();
    ptr = nullptr;
}

void DatabaseBase::Job::bindResult(int rc) {
    if (rc != SQLITE_OK) errors = 1;
}

bool DatabaseBase::Job::column(int index) {
    if (!ptr || index < 0 || index >= sqlite3_column_count(ptr)) {
        errors = 1;
        return false;
    }
    return true;
}

void DatabaseBase::Job::writeInt16(int16_t v) { bindResult(sqlite3_bind_int(ptr, c++, v)); }
void DatabaseBase::Job::writeInt32(int32_t v) { bindResult(sqlite3_bind_int(ptr, c++, v)); }
void DatabaseBase::Job::writeInt64(int64_t v) { bindResult(sqlite3_bind_int64(ptr, c++, v)); }
void DatabaseBase::Job::writeFloat(float v) { bindResult(sqlite3_bind_double(ptr, c++, double(v))); }
void DatabaseBase::Job::writeDouble(double v) { bindResult(sqlite3_bind_double(ptr, c++, v)); }
void DatabaseBase::Job::writeString(const std::string& v) {
    bindResult(sqlite3_bind_text(ptr, c++, v.data(), int(v.size()), SQLITE_TRANSIENT));
}
void DatabaseBase::Job::writeByteArray(const std::vector<uint8_t>& v) {
    bindResult(sqlite3_bind_blob(ptr, c++, v.data(), int(v.size()), SQLITE_TRANSIENT));
}

int16_t DatabaseBase::Job::readInt16() {
    const int i = c++;
    if (!column(i)) return 0;
    return int16_t(std::clamp(sqlite3_column_int(ptr, i), -32768, 32767));
}
int32_t DatabaseBase::Job::readInt32() {
    const int i = c++;
    return column(i) ? sqlite3_column_int(ptr, i) : 0;
}
int64_t DatabaseBase::Job::readInt64() {
    const int i = c++;
    return column(i) ? sqlite3_column_int64(ptr, i) : 0;
}
float DatabaseBase::Job::readFloat() {
    const int i = c++;
    return column(i) ? float(sqlite3_column_double(ptr, i)) : 0.0f;
}
double DatabaseBase::Job::readDouble() {
    const int i = c++;
    return column(i) ? sqlite3_column_double(ptr, i) : 0.0;
}
std::string DatabaseBase::Job::readString() {
    const int i = c++;
    if (!column(i)) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(ptr, i));
    const int n = sqlite3_column_bytes(ptr, i);
    return text ? std::string(text, std::size_t(n)) : std::string();
}
std::vector<uint8_t> DatabaseBase::Job::readByteArray() {
    const int i = c++;
    if (!column(i)) return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(sqlite3_column_text(ptr, i));
    const int n = sqlite3_column_bytes(ptr, i);
    return bytes ? std::vector<uint8_t>(bytes, bytes + n) : std::vector<uint8_t>{};
}

DatabaseBase::JobWriteDummy::JobWriteDummy(std::string statement)
    : Job(int16_t(Jobs::ID::WriteDummy), false), statement(std::move(statement)) {}
DatabaseBase::JobReadInt::JobReadInt(std::string statement)
    : Job(int16_t(Jobs::ID::ReadInt), true), statement(std::move(statement)) {}
DatabaseBase::JobReadString::JobReadString(std::string statement)
    : Job(int16_t(Jobs::ID::ReadString), true), statement(std::move(statement)) {}

// ---------------------------------------------------------------------------------------------
// DatabaseBase

DatabaseBase::DatabaseBase() : core_(std::make_shared<Core>()) { core_->owner = this; }

DatabaseBase::~DatabaseBase() {
    // The shutdown normally ran already (onDestroy); this only makes sure no worker outlives us
    // while it can still reach the component.
    if (worker_.running()) stopWorker();
    std::lock_guard guard(core_->ownerLock);
    core_->owner = nullptr;
}

void DatabaseBase::awake() {
    _instance = this;
    engine::MainThreadQueue::ensureRunning();
    init();
    core_->filepath = filepath_;
    std::shared_ptr<Core> core = core_;
    worker_.startLoop("database", [core](engine::WorkerThread::Context& worker) { core->run(worker); });
}

void DatabaseBase::onDestroy() { OnApplicationQuitExternal(); }

void DatabaseBase::onApplicationQuit() { OnApplicationQuitExternal(); }

void DatabaseBase::Core::deliver(const JobArray& jobs) {
    jobsInFlight.fetch_sub(int64_t(jobs.size()));
    bool alive = false;
    {
        std::lock_guard guard(ownerLock);
        alive = owner != nullptr;
    }
    for (const JobPtr& job : jobs) {
        job->inFlight_ = false;
        if (!alive || !job->onDone) continue;
        try {
            job->onDone(job);
        } catch (const std::exception& e) {
            engine::Log::error("database: the callback of job ", job->instanceID, " (kind ", job->id,
                               ") failed: ", e.what());
        }
    }
    for (const JobPtr& job : jobs) job->handedBack_ = true;
}

void DatabaseBase::take(const JobPtr& job) {
    job->queued_.store(true);
    job->inFlight_ = true;
    job->_takeValues();
}

bool DatabaseBase::refuseRequeue(const JobPtr& job) {
    // Still on its way through its first queueing: that run ends it, and nothing more happens.
    if (job->inFlight_) return false;
    // Back already (or run on the spot): it ends failed once more, so that whoever queued it again
    // gets its callback instead of waiting.
    job->done.store(JobDone::ExecuteFail);
    job->inFlight_ = true;
    return true;
}

void DatabaseBase::executeAsync(const JobPtr& job) {
    if (!job) return;
    if (job->queued()) {
        engine::Log::error("database: job ", job->instanceID, " (kind ", job->id,
                           ") was queued a second time; it ends failed and does not run again");
        if (refuseRequeue(job)) {
            core_->jobsInFlight.fetch_add(1);
            JobArray back{job};
            core_->handBack(back);
        }
        return;
    }
    take(job);
    core_->jobsInFlight.fetch_add(1);
    if (shutDown_) {
        core_->completeUnrun({job}, JobDone::DatabaseNotOpen);
        return;
    }
    {
        std::lock_guard lock(core_->jobsWaitingLock);
        core_->jobsWaiting.push_back(job);
        core_->jobsWaitingCount.store(core_->jobsWaiting.size());
    }
    worker_.wake();
}

void DatabaseBase::executeAsync(const JobArray& transaction) {
    if (transaction.empty()) return;
    const bool refused = std::any_of(transaction.begin(), transaction.end(),
                                     [](const JobPtr& job) { return !job || job->queued(); });
    if (refused) {
        // None of it runs: its jobs end failed at once, so that no caller waits for them.
        engine::Log::error("database: a transaction of ", transaction.size(),
                           " jobs holds a job that was queued before (or none); it ends failed and does not run");
        JobArray back;
        for (const JobPtr& job : transaction) {
            if (!job) continue;
            if (job->queued()) {
                if (!refuseRequeue(job)) continue;
            } else {
                take(job);
                job->done.store(JobDone::ExecuteFail);
            }
            back.push_back(job);
        }
        if (!back.empty()) {
            core_->jobsInFlight.fetch_add(int64_t(back.size()));
            core_->handBack(back);
        }
        return;
    }
    for (const JobPtr& job : transaction) take(job);
    core_->jobsInFlight.fetch_add(int64_t(transaction.size()));
    if (shutDown_) {
        core_->completeUnrun(transaction, JobDone::DatabaseNotOpen);
        return;
    }
    {
        std::lock_guard lock(core_->jobsWaitingTransactionLock);
        core_->jobsWaiting_transaction.push_back(transaction);
        core_->jobsWaitingTransactionCount.store(core_->jobsWaiting_transaction.size());
    }
    worker_.wake();
}

DatabaseBase::JobPtr DatabaseBase::executeAsync(const std::string& statement) {
    JobPtr job = std::make_shared<JobWriteDummy>(statement);
    executeAsync(job);
    return job;
}

DatabaseBase::JobPtr DatabaseBase::begin() { return std::make_shared<JobWriteDummy>("BEGIN;"); }
DatabaseBase::JobPtr DatabaseBase::commit() { return std::make_shared<JobWriteDummy>("COMMIT;"); }

void DatabaseBase::release(const JobPtr& job) {
    if (!job || job->queued() || job->finished() || shutDown_) return;
    executeAsync(job);
}

bool DatabaseBase::allJobsDone() const { return core_->jobsInFlight.load() == 0; }

bool DatabaseBase::executeNonSelect(const JobPtr& job, bool setDone) {
    if (!job) return false;
    bool expected = false;
    if (!job->queued_.compare_exchange_strong(expected, true)) {
        engine::Log::error("database: job ", job->instanceID, " (kind ", job->id, ") runs at most once");
        return false;
    }
    job->_takeValues();
    return core_->execute(*job, setDone, false);
}

bool DatabaseBase::executeSelect(const JobPtr& job, bool setDone) {
    if (!job) return false;
    bool expected = false;
    if (!job->queued_.compare_exchange_strong(expected, true)) {
        engine::Log::error("database: job ", job->instanceID, " (kind ", job->id, ") runs at most once");
        return false;
    }
    job->_takeValues();
    return core_->execute(*job, setDone, true);
}

bool DatabaseBase::executeNonSelect(const std::string& statement) {
    return executeNonSelect(std::make_shared<JobWriteDummy>(statement), true);
}

bool DatabaseBase::startupDone() const { return core_->startupDone.load(); }
int32_t DatabaseBase::startupError() const { return core_->startupError.load(); }
std::string DatabaseBase::openFailureReason() const { return openFailed() ? core_->openFailure : std::string(); }
const std::string& DatabaseBase::filepath() const { return filepath_; }
int32_t DatabaseBase::threadSleepMillis() const { return core_->threadSleepMillis.load(); }
void DatabaseBase::setThreadSleepMillis(int32_t millis) {
    core_->threadSleepMillis.store(millis);
    worker_.wake();  // a shorter pause takes effect now
}
SQLite& DatabaseBase::db() { return core_->db; }
void DatabaseBase::setFilepath(std::string path) { filepath_ = std::move(path); }
void DatabaseBase::setStartupError(int32_t error) { core_->startupError.store(error); }

bool DatabaseBase::stopWorker() {
    Core& core = *core_;
    // The worker ends after its last pass. Only a statement still running after a long grace time
    // is made to stop at its next step: the last pass holds the quit's save, which on a busy
    // machine can take well over a second and must not be cut short.
    worker_.requestStop();
    if (worker_.join(std::chrono::milliseconds(shutdownGraceMillis))) return true;
    core.db.interrupt();
    if (worker_.join(std::chrono::milliseconds(shutdownWaitMillis - shutdownGraceMillis))) return true;
    // It has not ended. Nothing kills it: it keeps the shared state (and the connection, which
    // closes when it ends) alive by itself, and no longer reaches the component.
    engine::Log::error("database: the worker did not end within ", shutdownWaitMillis,
                       " ms; the connection stays open until it does");
    {
        std::lock_guard guard(core.ownerLock);
        core.owner = nullptr;
    }
    worker_.detach();
    return false;
}

void DatabaseBase::OnApplicationQuitExternal() {
    if (shutDown_) return;
    shutDown_ = true;
    const bool ended = stopWorker();
    if (ended) {
        core_->db.close();
        // Anything the worker did not take (queued after its last pass) ends now, so that no
        // caller waits for it.
        JobArray left;
        {
            std::lock_guard lock(core_->jobsWaitingLock);
            left.swap(core_->jobsWaiting);
            core_->jobsWaitingCount.store(0);
        }
        {
            std::lock_guard lock(core_->jobsWaitingTransactionLock);
            for (JobArray& t : core_->jobsWaiting_transaction) left.insert(left.end(), t.begin(), t.end());
            core_->jobsWaiting_transaction.clear();
            core_->jobsWaitingTransactionCount.store(0);
        }
        if (!left.empty()) core_->completeUnrun(std::move(left), JobDone::DatabaseNotOpen);
    }
    if (_instance.get() == this) _instance.reset();
    quitting();
}

// ---- client configurations ----

std::shared_ptr<Jobs::ReadClientConfig> DatabaseBase::loadClientConfigs(bool executeAutomatically) {
    auto job = std::make_shared<Jobs::ReadClientConfig>(int16_t(Jobs::ID::ReadClientConfig));
    job->onDone = [this](const JobPtr& j) { JobDone_ReadClientConfig(j); };
    if (executeAutomatically) executeAsync(job);
    return job;
}

std::shared_ptr<Jobs::CreateClientConfig> DatabaseBase::createClientconfig(
    const std::shared_ptr<Jobs::ClientConfig>& config, bool executeAutomatically) {
    auto job = std::make_shared<Jobs::CreateClientConfig>(config, int16_t(Jobs::ID::CreateClientConfig));
    job->onDone = [this](const JobPtr& j) { JobDone_CreateClientConfig(j); };
    listClientconfig.push_back(config);
    if (executeAutomatically) executeAsync(job);
    return job;
}

std::shared_ptr<Jobs::UpdateClientConfig> DatabaseBase::updateClientconfig(
    const std::shared_ptr<Jobs::ClientConfig>& config, bool executeAutomatically) {
    auto job = std::make_shared<Jobs::UpdateClientConfig>(config, int16_t(Jobs::ID::UpdateClientConfig));
    job->onDone = [this](const JobPtr& j) { JobDone_UpdateClientConfig(j); };
    if (executeAutomatically) executeAsync(job);
    return job;
}

std::shared_ptr<Jobs::ClientConfig> DatabaseBase::findClientConfig(const std::string& name) const {
    for (const auto& c : listClientconfig) {
        if (c && c->name == name) return c;
    }
    return nullptr;
}

void DatabaseBase::JobDone_ReadClientConfig(const JobPtr& job) {
    listClientconfig = static_cast<Jobs::ReadClientConfig&>(*job).listData;
}

void DatabaseBase::JobDone_CreateClientConfig(const JobPtr& job) {
    auto& create = static_cast<Jobs::CreateClientConfig&>(*job);
    if (create.d) create.d->rowid = create.returnRowid;
}

ENGINE_REGISTER(DatabaseBase) { t.base<engine::Behaviour>(); }
