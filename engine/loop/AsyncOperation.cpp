/*
 * Holds scheduled operations in one shared list and steps them once per advanceAll until they are
 * done.
 */
#include "engine/loop/AsyncOperation.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::shared_ptr<AsyncOperation>>& pending() {
    static std::vector<std::shared_ptr<AsyncOperation>> p;
    return p;
}
} // namespace

void AsyncOperation::onCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) fn(*this);
    else completed_.push_back(std::move(fn));
}

void AsyncOperation::complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    // Moved out first, so a callback may register another without disturbing this loop; with done_
    // already set, the new one runs at once.
    auto fns = std::move(completed_);
    completed_.clear();
    for (auto& f : fns) f(*this);
}

void AsyncOperation::schedule(const std::shared_ptr<AsyncOperation>& op) { pending().push_back(op); }

void AsyncOperation::advanceAll() {
    auto& p = pending();
    if (p.empty()) return;
    // higher priority first; operations queued while advancing wait for the next frame
    auto batch = p;
    // The stable sort keeps scheduling order among equal priorities.
    std::stable_sort(batch.begin(), batch.end(), [](auto& a, auto& b) { return a->priority > b->priority; });
    // The copied pointers keep operations alive even if the list is cleared meanwhile.
    for (auto& op : batch)
        if (!op->done_) op->advance();
    p.erase(std::remove_if(p.begin(), p.end(), [](auto& op) { return op->done_; }), p.end());
}

void AsyncOperation::clearAll() { pending().clear(); }

} // namespace engine
