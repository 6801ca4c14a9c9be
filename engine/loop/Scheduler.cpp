#include "engine/loop/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/loop/AsyncOperation.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { clear(); }

Scheduler& Scheduler::current() { return Engine::instance().scheduler(); }

bool Scheduler::ownerAlive(const RoutineState* s) const {
    return Object::fromHandle(s->ownerIndex, s->ownerGeneration) == s->owner;
}

uint64_t Scheduler::start(Routine::Handle h, Behaviour* owner, std::string name) {
    RoutineState* s = newState();
    s->handle = h;
    s->id = nextId_++;
    s->name = std::move(name);
    s->owner = owner;
    s->ownerIndex = owner->handleIndex();
    s->ownerGeneration = owner->handleGeneration();
    h.promise().state = s;
    h.promise().waits = s;
    live_[s->id] = s;
    s->orderIndex = ordered_.size();
    ordered_.push_back(s);
    uint64_t id = s->id;
    size_t marker = ready_.size();
    push(s);
    drive(marker);
    return id;
}

void Scheduler::startChild(Routine::Handle child, RoutineState* parent) {
    RoutineState* s = newState();
    s->handle = child;
    s->id = nextId_++;
    s->name = parent->name;
    s->owner = parent->owner;
    s->ownerIndex = parent->ownerIndex;
    s->ownerGeneration = parent->ownerGeneration;
    child.promise().state = s;
    child.promise().waits = s;
    live_[s->id] = s;
    s->orderIndex = ordered_.size();
    ordered_.push_back(s);
    parent->wait = WaitKind::Child;
    parent->child = s;
    s->waiters.push_back(parent);
    // the drive loop that is resuming the parent runs the child as soon as the parent suspends
    push(s);
}

void Scheduler::waitOn(RoutineState* waiter, uint64_t targetId) {
    auto it = live_.find(targetId);
    waiter->wait = WaitKind::Child;
    if (it == live_.end() || it->second->finished) {
        waiter->wait = WaitKind::None;
        push(waiter);
        return;
    }
    waiter->child = it->second;
    it->second->waiters.push_back(waiter);
}

void Scheduler::push(RoutineState* s) { ready_.push_back(s); }

void Scheduler::drive(size_t marker) {
    ++driving_;
    while (ready_.size() > marker) {
        RoutineState* s = ready_.back();
        ready_.pop_back();
        if (s->finished) continue;
        if (s->stopRequested || !ownerAlive(s)) {
            finish(s);
            continue;
        }
        s->wait = WaitKind::None;
        s->running = true;
        s->handle.resume();
        s->running = false;
        if (s->handle.done() || s->stopRequested) finish(s);
    }
    --driving_;
}

// Inline in the frame scan, where it runs once for every waiting routine.
[[gnu::always_inline]] inline void Scheduler::resumeOne(RoutineState* s) {
    if (s->stopRequested || !ownerAlive(s)) {
        ++driving_;
        finish(s);
        --driving_;
    } else {
        s->wait = WaitKind::None;
        s->running = true;
        ++driving_;
        s->handle.resume();
        s->running = false;
        if (s->handle.done() || s->stopRequested) finish(s);
        --driving_;
    }
    if (!ready_.empty()) drive(0);
}

void Scheduler::finish(RoutineState* s) {
    if (s->finished) return;
    if (s->running) {
        // it is on the stack: it ends when it next suspends
        s->stopRequested = true;
        return;
    }
    s->finished = true;
    if (s->handle.done() && s->handle.promise().exception) {
        std::string what;
        try {
            std::rethrow_exception(s->handle.promise().exception);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "unknown exception";
        }
        std::string owner = "?";
        if (ownerAlive(s)) {
            const TypeInfo* ti = s->owner->typeInfo();
            owner = "'" + s->owner->gameObject()->name() + "' (" + (ti ? ti->name : typeid(*s->owner).name()) + ")";
        }
        Log::error("routine '" + s->name + "' of " + owner + " threw: " + what);
    }
    // a stopped routine takes the child it awaits with it
    if (s->wait == WaitKind::Child && s->child && !s->child->finished) {
        RoutineState* c = s->child;
        auto& w = c->waiters;
        w.erase(std::remove(w.begin(), w.end(), s), w.end());
        if (w.empty() && c->owner == s->owner && c->name == s->name) requestStop(c);
    }
    s->child = nullptr;
    s->predicate = nullptr;
    s->op.reset();
    s->handle.destroy();
    s->handle = {};
    auto waiters = std::move(s->waiters);
    s->waiters.clear();
    uint64_t id = s->id;
    if (s->orderIndex < ordered_.size() && ordered_[s->orderIndex] == s) {
        ordered_[s->orderIndex] = nullptr;
        ++deadInOrdered_;
    }
    live_.erase(id);
    for (RoutineState* w : waiters) {
        if (w->finished) continue;
        w->child = nullptr;
        w->wait = WaitKind::None;
        push(w);
    }
    // the record may still be on the ready list: park it until the list is drained
    graveyard_.push_back(s);
    if (!driving_) {
        // stopped from outside the scheduler: the routines that waited for it go on now
        if (!ready_.empty()) drive(0);
        recycleGraveyard();
    }
}

void Scheduler::requestStop(RoutineState* s) {
    if (s->finished) return;
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    finish(s);
}

void Scheduler::stop(uint64_t id) {
    auto it = live_.find(id);
    if (it != live_.end()) requestStop(it->second);
}

// Stopping one routine can end others (the child it awaits) and recycle their records, so the
// routines to stop are collected by id and looked up again one at a time.
void Scheduler::stopNamed(Behaviour* owner, std::string_view name) {
    std::vector<uint64_t> hits;
    for (RoutineState* s : ordered_)
        if (s && !s->finished && s->owner == owner && s->name == name && ownerAlive(s)) hits.push_back(s->id);
    for (uint64_t id : hits) stop(id);
}

void Scheduler::stopAll(Behaviour* owner) {
    std::vector<uint64_t> hits;
    for (RoutineState* s : ordered_)
        if (s && !s->finished && s->owner == owner) hits.push_back(s->id);
    for (uint64_t id : hits) stop(id);
}

bool Scheduler::running(uint64_t id) const {
    auto it = live_.find(id);
    return it != live_.end() && !it->second->finished && !it->second->stopRequested;
}

bool Scheduler::runningNamed(const Behaviour* owner, std::string_view name) const {
    for (RoutineState* s : ordered_)
        if (s && !s->finished && !s->stopRequested && s->owner == owner && s->name == name) return true;
    return false;
}

template <class Pred>
void Scheduler::resumeWhere(Pred ready) {
    const size_t n = ordered_.size();
    RoutineState* const* list = ordered_.data();
    for (size_t i = 0; i < n; ++i) {
        // states and frames lie apart: fetch ahead of the scan
        if (i + 16 < n && list[i + 16]) __builtin_prefetch(list[i + 16]);
        if (i + 8 < n && list[i + 8] && list[i + 8]->handle) __builtin_prefetch(list[i + 8]->handle.address());
        RoutineState* s = list[i];
        if (!s || s->running || s->finished || !ready(s)) continue;
        resumeOne(s);
        list = ordered_.data();  // routines started meanwhile may have grown the list
    }
    recycleGraveyard();
    compact();
}

void Scheduler::noteWait(RoutineState* s) {
    if (s->wait == WaitKind::FixedUpdate) fixedWaiters_.push_back(s->id);
    else if (s->wait == WaitKind::EndOfFrame) endWaiters_.push_back(s->id);
}

void Scheduler::resumeListed(std::vector<uint64_t>& list, WaitKind kind, uint64_t fixedStep) {
    if (list.empty()) return;
    std::vector<uint64_t> batch;
    batch.swap(list);
    std::sort(batch.begin(), batch.end());  // ids grow with start order
    for (uint64_t id : batch) {
        auto it = live_.find(id);
        if (it == live_.end()) continue;
        RoutineState* s = it->second;
        if (s->finished || s->running || s->wait != kind) continue;
        if (kind == WaitKind::FixedUpdate && s->queuedFixedStep >= fixedStep) {
            list.push_back(id);
            continue;
        }
        resumeOne(s);
    }
    recycleGraveyard();
}

void Scheduler::resumeFixed(uint64_t fixedStep) { resumeListed(fixedWaiters_, WaitKind::FixedUpdate, fixedStep); }

void Scheduler::resumeFrame() {
    int frame = Time::frameCount();
    double t = Time::timeAsDouble();
    double rt = Time::realtimeSinceStartupAsDouble();
    resumeWhere([&](RoutineState* s) {
        if (s->queuedFrame >= frame) return false;
        if (s->wait == WaitKind::NextFrame) return true;  // the commonest, ahead of the others
        switch (s->wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return t + 1e-9 >= s->until;
        case WaitKind::Realtime: return rt + 1e-9 >= s->until;
        case WaitKind::Until: {
            bool done = false;
            try {
                done = !s->predicate || s->predicate();
            } catch (...) {
                done = true;
            }
            return done;
        }
        case WaitKind::Async: return !s->op || s->op->isDone();
        default: return false;
        }
    });
}

void Scheduler::resumeEndOfFrame() { resumeListed(endWaiters_, WaitKind::EndOfFrame, 0); }

void Scheduler::compact() {
    if (deadInOrdered_ < 64 || deadInOrdered_ * 2 < ordered_.size()) return;
    ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), nullptr), ordered_.end());
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->orderIndex = i;
    deadInOrdered_ = 0;
}

RoutineState* Scheduler::newState() {
    if (freeStates_.empty()) {
        constexpr size_t kBlock = 256;
        blocks_.push_back(std::make_unique<RoutineState[]>(kBlock));
        RoutineState* base = blocks_.back().get();
        for (size_t i = kBlock; i-- > 0;) freeStates_.push_back(base + i);
    }
    RoutineState* s = freeStates_.back();
    freeStates_.pop_back();
    return s;
}

void Scheduler::recycleGraveyard() {
    for (RoutineState* s : graveyard_) {
        *s = RoutineState{};
        freeStates_.push_back(s);
    }
    graveyard_.clear();
}

void Scheduler::clear() {
    for (auto& [id, s] : live_) {
        if (s->handle) s->handle.destroy();
        s->handle = {};
        s->finished = true;
    }
    live_.clear();
    ordered_.clear();
    ready_.clear();
    graveyard_.clear();
    fixedWaiters_.clear();
    endWaiters_.clear();
    deadInOrdered_ = 0;
}

} // namespace engine
