#pragma once
// Work on a thread of its own. The owner, on the main thread, creates the derived job with its
// inputs, calls Start() once and Update() once per frame; at the first true it reads the job's
// results. ThreadFunction() runs on the worker and may poll abortRequested() to end early.
// Nothing kills the thread: Abort() asks the work to stop and waits for ThreadFunction() to return.
// An owner that drops a job whose work may still be running calls Abort() first.

#include <mutex>

#include "engine/app/WorkerThread.h"

class ThreadedJob {
public:
    ThreadedJob() = default;
    virtual ~ThreadedJob() = default;
    ThreadedJob(const ThreadedJob&) = delete;
    ThreadedJob& operator=(const ThreadedJob&) = delete;

    bool IsDone() const;
    void setIsDone(bool value);

    // Starts the worker thread and returns at once; a second call does nothing.
    virtual void Start();
    // Asks ThreadFunction() to stop and waits until it has returned.
    virtual void Abort();
    // The job's work, on the worker thread.
    virtual void ThreadFunction() {}
    // Runs on the thread that calls Update(), once the work is done.
    virtual void OnFinished() {}
    // When the work is done: calls OnFinished() and returns true (on every call after that too).
    virtual bool Update();

protected:
    bool abortRequested() const { return m_Thread.stopRequested(); }

private:
    void Run();

    bool m_IsDone = false;
    mutable std::mutex m_Handle;  // guards m_IsDone only
    engine::WorkerThread m_Thread;
    bool started_ = false;
};
