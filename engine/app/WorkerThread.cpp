/*
 * Runs a job on its own thread and reports its state through a Context that the worker and the
 * thread share. launch starts both kinds of job; loop jobs are also entered in a global list of
 * weak pointers, which waitUntilIdle walks. Flags change under the context's mutex and are then
 * announced: wakeCv_ carries signals to the job, idleCv_ and done_ carry them back.
 */
#include "engine/app/WorkerThread.h"

#include <pthread.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The loop workers that waitUntilIdle waits for.
std::mutex g_loopsMutex;
std::vector<std::weak_ptr<WorkerThread::Context>> g_loops;  // guarded by g_loopsMutex

}  // namespace

// idle_ is true only while the job really waits. With a wake or stop already pending the wait is
// skipped, so waitUntilIdle never sees a worker as idle that still has work to pick up. Several
// wakes before one pause count as one, since the flag is cleared on the way out.
void WorkerThread::Context::pause(std::chrono::milliseconds longest) {
    std::unique_lock lock(mutex_);
    if (!wakePending_ && !stop_.load()) {
        idle_ = true;
        idleCv_.notify_all();
        wakeCv_.wait_for(lock, longest, [this] { return wakePending_ || stop_.load(); });
    }
    idle_ = false;
    wakePending_ = false;
}

WorkerThread::~WorkerThread() {
    if (!thread_.joinable()) return;
    requestStop();
    thread_.join();
}

bool WorkerThread::start(std::string name, Job job) {
    return launch(std::move(name), [job = std::move(job)](Context& c) { job(c.stop_); }, false);
}

bool WorkerThread::startLoop(std::string name, LoopJob job) { return launch(std::move(name), std::move(job), true); }

bool WorkerThread::launch(std::string name, std::function<void(Context&)> body, bool loop) {
    if (thread_.joinable()) return false;
    name_ = std::move(name);
    context_ = std::make_shared<Context>();
    if (loop) {
        std::lock_guard lock(g_loopsMutex);
        std::erase_if(g_loops, [](const auto& w) { return w.expired(); });
        g_loops.push_back(context_);
    }
    // The thread holds its own copies of the context and the name and never touches the
    // WorkerThread, so it can outlive it after detach.
    thread_ = std::thread([context = context_, body = std::move(body), name = name_] {
        // Linux refuses a thread name longer than 15 characters plus the terminator, so a longer
        // one is cut.
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        try {
            body(*context);
        } catch (const std::exception& e) {
            Log::error("worker thread '", name, "' failed: ", e.what());
        } catch (...) {
            Log::error("worker thread '", name, "' failed with an unknown exception");
        }
        {
            std::lock_guard lock(context->mutex_);
            // ended_ counts as settled in waitUntilIdle, so a loop job that returns or throws does
            // not hold that call up until its limit.
            context->ended_ = true;
            context->idle_ = false;
        }
        context->idleCv_.notify_all();
        context->done_.set();
    });
    return true;
}

void WorkerThread::requestStop() {
    if (!context_) return;
    {
        // The flag is atomic, but it is set under the mutex so that it cannot change between
        // pause's check and its wait, where the notification would be lost.
        std::lock_guard lock(context_->mutex_);
        context_->stop_.store(true);
    }
    context_->wakeCv_.notify_all();
}

void WorkerThread::wake() {
    if (!context_) return;
    {
        std::lock_guard lock(context_->mutex_);
        context_->wakePending_ = true;
        // Cleared here and not only by the woken thread: a waitUntilIdle right after wake would
        // otherwise still find the old idle state and return too early.
        context_->idle_ = false;
    }
    context_->wakeCv_.notify_all();
}

bool WorkerThread::join(std::chrono::milliseconds limit) {
    if (!thread_.joinable()) return true;
    if (!context_->done_.wait(limit)) return false;
    thread_.join();
    return true;
}

void WorkerThread::detach() {
    if (thread_.joinable()) thread_.detach();
}

bool WorkerThread::waitUntilIdle(std::chrono::milliseconds limit) {
    // the list is kept between calls (a bounded run waits before every frame); the callers are
    // on one thread, the main one, but a second caller simply takes a fresh list
    static thread_local std::vector<std::shared_ptr<Context>> kept;
    std::vector<std::shared_ptr<Context>> loops = std::move(kept);
    loops.clear();
    {
        std::lock_guard lock(g_loopsMutex);
        for (const auto& w : g_loops)
            if (auto c = w.lock()) loops.push_back(std::move(c));
    }
    // One deadline covers all the workers together, so ten busy loops still cost at most one
    // limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool settled = true;
    for (const auto& c : loops) {
        std::unique_lock lock(c->mutex_);
        if (!c->idleCv_.wait_until(lock, deadline, [&c] { return c->idle_ || c->ended_; })) settled = false;
    }
    loops.clear();  // the workers' lives are not held past the call
    kept = std::move(loops);
    return settled;
}

}  // namespace engine
