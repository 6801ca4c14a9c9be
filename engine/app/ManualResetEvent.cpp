/*
 * Keeps one flag under a mutex and lets threads sleep on a condition variable until it is true.
 */
#include "engine/app/ManualResetEvent.h"

namespace engine {

void ManualResetEvent::set() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        set_ = true;
    }
    cv_.notify_all();
}

void ManualResetEvent::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = false;
}

bool ManualResetEvent::isSet() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return set_;
}

void ManualResetEvent::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The flag is tested before sleeping and after each wake-up, so spurious wake-ups are absorbed
    // and a reset that comes first sends the waiter back to sleep.
    cv_.wait(lock, [this] { return set_; });
}

bool ManualResetEvent::wait(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, timeout, [this] { return set_; });
}

}  // namespace engine
