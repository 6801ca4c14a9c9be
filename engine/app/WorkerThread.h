#pragma once
// A named thread that runs one job. The job gets a stop flag to poll; the owner asks it to stop and
// joins with a time limit. Nothing ever kills the thread: a join that runs out of time returns false
// and the thread keeps running until its job returns (detach lets it go). Destroying a running
// worker asks it to stop and waits for it.
//
// A loop job (startLoop) works in passes with a pause between them: it calls Context::pause, which
// returns after the longest pause, at once when the owner wakes it (new work), or when a stop is
// asked. A loop worker counts as idle while it pauses with nothing to do; waitUntilIdle lets a run on
// the fixed clock wait for every loop worker to finish what it was given.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/app/ManualResetEvent.h"

namespace engine {

class WorkerThread {
public:
    // What a loop job sees of its worker. Shared with the thread, so that a worker that is let go
    // keeps it alive by itself.
    class Context {
    public:
        bool stopRequested() const { return stop_.load(); }
        // Waits up to `longest`; a wake or a stop request ends the pause early. A wake that came while
        // the job was busy ends the next pause at once.
        void pause(std::chrono::milliseconds longest);

    private:
        friend class WorkerThread;
        std::atomic<bool> stop_{false};
        std::mutex mutex_;                   // guards the three flags below
        std::condition_variable wakeCv_;     // the pause
        std::condition_variable idleCv_;     // waitUntilIdle
        bool wakePending_ = false;
        bool idle_ = false;                  // inside a pause with nothing pending
        bool ended_ = false;                 // the job has returned
        ManualResetEvent done_;
    };

    using Job = std::function<void(const std::atomic<bool>& stopRequested)>;
    using LoopJob = std::function<void(Context& context)>;

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the job on a new thread named `name` (the system keeps the first 15 characters).
    // false when this worker already runs a job that has not been joined.
    bool start(std::string name, Job job);
    // The same for a job that works in passes; it takes part in waitUntilIdle.
    bool startLoop(std::string name, LoopJob job);

    // Any thread. A stop request also ends a pause.
    void requestStop();
    bool stopRequested() const { return context_ && context_->stopRequested(); }
    // Any thread: ends the loop job's current pause, or its next one when it is busy.
    void wake();
    // The job has returned (or thrown; that is logged).
    bool done() const { return context_ && context_->done_.isSet(); }
    bool running() const { return thread_.joinable() && !done(); }
    const std::string& name() const { return name_; }

    // Waits up to the limit for the job to end; true when it ended and the thread was joined (also
    // when nothing was started).
    bool join(std::chrono::milliseconds limit);
    // Lets a thread that did not end in time go: it ends by itself, with its context.
    void detach();

    // Waits until every running loop worker pauses with nothing left to do (or has ended), up to the
    // limit; false when one was still busy then.
    static bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    bool launch(std::string name, std::function<void(Context&)> body, bool loop);

    std::string name_;
    std::shared_ptr<Context> context_;
    std::thread thread_;
};

}  // namespace engine
