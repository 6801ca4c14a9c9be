#pragma once
// The database job engine: one connection, one worker thread, and jobs. Every statement the game
// runs is a job object that knows its text, binds its own values and reads its own rows. The main
// thread queues jobs, singly or as an array that runs as one transaction, and goes on with its
// frame; queueing wakes the worker, which takes what waits in passes (at most threadSleepMillis ms
// apart) and hands every finished job back through the main thread's inbox. The frame loop's inbox
// phase calls each handed-back job's onDone, so result handling happens on the main thread.
//
// A job's final result code is set before it is handed back. Nothing here throws at the caller and
// nothing blocks the main thread: queueing only takes a list lock for one append.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/WorkerThread.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/playerdata/SQLite.h"

struct sqlite3_stmt;
namespace Jobs {
struct ClientConfig;
class ReadClientConfig;
class CreateClientConfig;
class UpdateClientConfig;
}

class DatabaseBase : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(JobDoneBase, int16_t, NotDone, Done, DatabaseNotOpen, PrepareFailed, BindValuesFail,
                       ReadValuesFail, ExecuteFail, CustomCheckFailed)

    struct Core;  // what the worker shares with the component
    class Job;
    using JobPtr = std::shared_ptr<Job>;
    using JobArray = std::vector<JobPtr>;
    using OnDoneDelegate = std::function<void(const JobPtr& job)>;

    // One execution of one statement. Shared by its creator and the engine; once queued it belongs
    // to the engine until it is handed back, and its creator only reads `done` (any time) and the
    // results (once `done` is no longer NotDone, or inside onDone).
    class Job {
    public:
        Job(int16_t id, bool read);
        virtual ~Job() = default;
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

        int16_t id;            // the job's kind (a Jobs::ID value)
        bool read;             // true: a select that returns rows
        int32_t instanceID;    // serial number; the first job made gets 1
        int64_t returnRowid = 0;  // -1 when made: wants the id of the row it inserts; set after a success
        std::atomic<JobDoneBase> done{JobDoneBase::NotDone};
        uint8_t errors = 0;    // 1 when binding a value or reading a row failed
        OnDoneDelegate onDone; // called on the main thread after hand-back; may be empty
        sqlite3_stmt* ptr = nullptr;  // the prepared statement, only while values are bound or read
        int32_t c = 0;         // running parameter or column index

        virtual std::string getStatement() = 0;

        bool finished() const { return done.load() != JobDoneBase::NotDone; }
        bool succeeded() const { return done.load() == JobDoneBase::Done; }
        bool queued() const { return queued_.load(); }
        // Main thread: the job is back from the worker and its onDone has run (while the engine lives).
        bool handedBack() const { return handedBack_; }

        // Binds (parameters count from 1) or reads one row (columns count from 0).
        void writeValues(sqlite3_stmt* statement);
        void readValues(sqlite3_stmt* statement);

    protected:
        virtual void _readValues() {}
        virtual void _writeValues() {}
        // On the main thread when the job is queued: copy the values of the records the job was
        // made with, so that the worker never reads a record the main thread may be changing.
        virtual void _takeValues() {}
        // After a write statement finished: false turns the result into CustomCheckFailed.
        virtual bool _checkChanges(int64_t changedRows) { return true; }

        void writeInt16(int16_t v);
        void writeInt32(int32_t v);
        void writeInt64(int64_t v);
        void writeFloat(float v);
        void writeDouble(double v);
        void writeString(const std::string& v);
        void writeByteArray(const std::vector<uint8_t>& v);
        int16_t readInt16();
        int32_t readInt32();
        int64_t readInt64();
        float readFloat();
        double readDouble();
        std::string readString();
        std::vector<uint8_t> readByteArray();

    private:
        friend struct DatabaseBase::Core;
        friend class DatabaseBase;
        bool column(int index);  // the index names a column of the current row; sets errors when not
        void bindResult(int rc);
        std::atomic<bool> queued_{false};
        bool inFlight_ = false;    // main thread: queued and not yet handed back
        bool handedBack_ = false;  // main thread
        static inline std::atomic<int32_t> _instanceID{0};
    };

    // A statement without values or rows.
    class JobWriteDummy : public Job {
    public:
        explicit JobWriteDummy(std::string statement);
        std::string getStatement() override { return statement; }
        const std::string statement;
    };

    // Column 0 of the last row as int32; 0 without rows.
    class JobReadInt : public Job {
    public:
        explicit JobReadInt(std::string statement);
        std::string getStatement() override { return statement; }
        const std::string statement;
        int32_t value = 0;

    protected:
        void _readValues() override { value = readInt32(); }
    };

    // Column 0 of the last row as text; empty without rows.
    class JobReadString : public Job {
    public:
        explicit JobReadString(std::string statement);
        std::string getStatement() override { return statement; }
        const std::string statement;
        std::string value;

    protected:
        void _readValues() override { value = readString(); }
    };

    static inline engine::Ref<DatabaseBase> _instance;  // the live engine; cleared at shutdown

    std::vector<std::shared_ptr<Jobs::ClientConfig>> listClientconfig;

    DatabaseBase();
    ~DatabaseBase() override;

    void awake() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    // ---- queueing (main thread) ----
    // A job is queued at most once. Queueing it again logs an error; a job that is back already then
    // ends ExecuteFail and is handed back once more, one still on its way is left to its first run.
    void executeAsync(const JobPtr& job);
    // One transaction: begins with a job from begin() and ends with one from commit(). A transaction
    // that holds a job queued before (or none) does not run: its jobs end ExecuteFail at once (one
    // error line), the one still on its way excepted.
    void executeAsync(const JobArray& transaction);
    JobPtr executeAsync(const std::string& statement);
    static JobPtr begin();
    static JobPtr commit();
    // A job its creator drops without having queued it still runs once: this queues it (unless
    // it was queued or has run already, or the engine has shut down).
    void release(const JobPtr& job);

    // Nothing waits, runs, or waits to be handed back.
    bool allJobsDone() const;

    // ---- synchronous execution on the calling thread, under the connection lock ----
    // For tools and measurements: game code queues jobs. true on success; with setDone a
    // successful job ends Done.
    bool executeNonSelect(const JobPtr& job, bool setDone);
    bool executeSelect(const JobPtr& job, bool setDone);
    bool executeNonSelect(const std::string& statement);

    // ---- state ----
    // The worker's open attempt has finished, whatever its outcome.
    bool startupDone() const;
    // 1 when the database could not be opened, 0 after a successful open. Every job then ends
    // with a failure code; openFailureReason says why (path and reason, for one log line).
    int32_t startupError() const;
    bool openFailed() const { return startupDone() && startupError() != 0; }
    std::string openFailureReason() const;
    const std::string& filepath() const;
    // Longest pause between two worker passes (queueing ends a pause early); read anew before
    // every pause.
    int32_t threadSleepMillis() const;
    void setThreadSleepMillis(int32_t millis);

    // The shutdown: stops the worker after its last pass (a statement still running after 4 s is
    // interrupted; the worker gets 5 s in all), closes the connection once the worker has ended
    // and calls quitting(). Also runs on application quit and when the component is destroyed; a
    // second call does nothing.
    void OnApplicationQuitExternal();
    static constexpr int shutdownWaitMillis = 5000;
    static constexpr int shutdownGraceMillis = 4000;

    // ---- client configurations ----
    std::shared_ptr<Jobs::ReadClientConfig> loadClientConfigs(bool executeAutomatically = true);
    std::shared_ptr<Jobs::CreateClientConfig> createClientconfig(const std::shared_ptr<Jobs::ClientConfig>& config,
                                                                 bool executeAutomatically = true);
    std::shared_ptr<Jobs::UpdateClientConfig> updateClientconfig(const std::shared_ptr<Jobs::ClientConfig>& config,
                                                                 bool executeAutomatically = true);
    // The first configuration whose name equals the text exactly, or none.
    std::shared_ptr<Jobs::ClientConfig> findClientConfig(const std::string& name) const;
    void JobDone_ReadClientConfig(const JobPtr& job);
    void JobDone_CreateClientConfig(const JobPtr& job);
    void JobDone_UpdateClientConfig(const JobPtr& job) {}

protected:
    // On the worker, before its first pass: open the connection; false when it could not be opened
    // (then also setStartupError(1)).
    virtual bool openDatabase() = 0;
    // Last step of the shutdown.
    virtual void quitting() = 0;
    // Once while the component is created, before the worker starts: sets the file path.
    virtual void init() = 0;

    SQLite& db();
    void setFilepath(std::string path);
    void setStartupError(int32_t error);

private:
    // Asks the worker to stop and waits for it; false when it did not end in time (it is then let go).
    bool stopWorker();
    // Marks the job queued and takes its values.
    static void take(const JobPtr& job);
    // A job queued a second time: true when it ends failed now and is to be handed back again.
    static bool refuseRequeue(const JobPtr& job);

    std::shared_ptr<Core> core_;
    engine::WorkerThread worker_;
    std::string filepath_;
    bool shutDown_ = false;
};
