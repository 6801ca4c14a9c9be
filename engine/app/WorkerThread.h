#pragma once
// A named thread that runs one job. The job gets a stop flag to poll; the owner asks it to stop and
// joins with a time limit. Nothing ever kills the thread: a join that runs out of time returns false
// and the thread keeps running until its job returns. Destroying a running worker asks it to stop
// and waits for it.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/ManualResetEvent.h"

namespace engine {

class WorkerThread {
public:
    using Job = std::function<void(const std::atomic<bool>& stopRequested)>;

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the job on a new thread named `name` (the system keeps the first 15 characters).
    // false when this worker already runs a job that has not been joined.
    bool start(std::string name, Job job);

    void requestStop() { stop_.store(true); }
    bool stopRequested() const { return stop_.load(); }
    // The job has returned (or thrown; that is logged).
    bool done() const { return state_ && state_->done.isSet(); }
    bool running() const { return thread_.joinable() && !done(); }
    const std::string& name() const { return name_; }

    // Waits up to the limit for the job to end; true when it ended and the thread was joined (also
    // when nothing was started).
    bool join(std::chrono::milliseconds limit);

private:
    struct State {
        ManualResetEvent done;
    };
    std::string name_;
    std::atomic<bool> stop_{false};
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace engine
