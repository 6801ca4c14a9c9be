#include "engine/app/WorkerThread.h"

#include <pthread.h>

#include <exception>

#include "engine/core/Log.h"

namespace engine {

WorkerThread::~WorkerThread() {
    if (!thread_.joinable()) return;
    requestStop();
    thread_.join();
}

bool WorkerThread::start(std::string name, Job job) {
    if (thread_.joinable()) return false;
    name_ = std::move(name);
    stop_.store(false);
    state_ = std::make_shared<State>();
    thread_ = std::thread([state = state_, job = std::move(job), name = name_, stop = &stop_] {
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        try {
            job(*stop);
        } catch (const std::exception& e) {
            Log::error("worker thread '", name, "' failed: ", e.what());
        } catch (...) {
            Log::error("worker thread '", name, "' failed with an unknown exception");
        }
        state->done.set();
    });
    return true;
}

bool WorkerThread::join(std::chrono::milliseconds limit) {
    if (!thread_.joinable()) return true;
    if (!state_->done.wait(limit)) return false;
    thread_.join();
    return true;
}

}  // namespace engine
