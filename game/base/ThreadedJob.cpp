/*
 * Runs a job's ThreadFunction() on a worker thread and signals its end through a mutex-guarded
 * flag that Update() polls.
 */
#include "game/base/ThreadedJob.h"

#include <chrono>

bool ThreadedJob::IsDone() const {
    std::lock_guard<std::mutex> lock(m_Handle);
    return m_IsDone;
}

void ThreadedJob::setIsDone(bool value) {
    std::lock_guard<std::mutex> lock(m_Handle);
    m_IsDone = value;
}

void ThreadedJob::Start() {
    if (started_) return;
    started_ = true;
    m_Thread.start("ThreadedJob", [this](const std::atomic<bool>&) { Run(); });
}

void ThreadedJob::Abort() {
    m_Thread.requestStop();
    while (!m_Thread.join(std::chrono::milliseconds(1000))) {
    }
}

bool ThreadedJob::Update() {
    if (!IsDone()) return false;
    OnFinished();
    return true;
}

void ThreadedJob::Run() {
    ThreadFunction();
    // Set last, so the results are complete before Update() can see true.
    setIsDone(true);
}
