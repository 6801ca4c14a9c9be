/*
 * Collects callables from many threads in one mutex-guarded vector and runs them in batches on the
 * thread that drains it. Jobs run and are destroyed outside the lock, so they may post again
 * without deadlock.
 */
#include "engine/app/MainThreadQueue.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::mutex g_queueMutex;
std::vector<MainThreadQueue::Job> g_queue;  // guarded by g_queueMutex
// Atomic because other threads compare against it. Until ensureRunning stores an id, it matches no
// running thread.
std::atomic<std::thread::id> g_mainThread{};

}  // namespace

void MainThreadQueue::post(Job job) {
    if (!job) return;
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.push_back(std::move(job));
}

std::size_t MainThreadQueue::pending() {
    std::lock_guard<std::mutex> lock(g_queueMutex);
    return g_queue.size();
}

void MainThreadQueue::ensureRunning() {
    g_mainThread.store(std::this_thread::get_id());
}

bool MainThreadQueue::isMainThread() { return g_mainThread.load() == std::this_thread::get_id(); }

void MainThreadQueue::drain() {
    std::vector<Job> jobs;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        // Taking the whole batch leaves an empty queue for new posts. A clear() called from a job
        // therefore does not stop the rest of this batch.
        jobs.swap(g_queue);
    }
    for (auto& job : jobs) {
        try {
            job();
        } catch (const std::exception& e) {
            Log::error("main-thread job failed: ", e.what());
        } catch (...) {
            Log::error("main-thread job failed with an unknown exception");
        }
    }
}

void MainThreadQueue::clear() {
    std::vector<Job> jobs;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        jobs.swap(g_queue);
    }
    // jobs are destroyed here, outside the lock: their captures may post again
}

}  // namespace engine
