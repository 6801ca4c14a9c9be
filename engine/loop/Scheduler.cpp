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

void Scheduler::registerState(RoutineState* s, Routine::Handle h, Behaviour* owner, bool ownerGone) {
    s->handle = h;
    s->id = nextId_++;
    s->owner = owner;
    h.promise().state = s;
    h.promise().head.ownerGone = ownerGone;
    if (!ownerGone) ++owner->routineCount_;
    live_[s->id] = s;
    s->orderIndex = ordered_.size();
    ordered_.push_back(&h.promise());
}

uint64_t Scheduler::start(Routine::Handle h, Behaviour* owner, std::string name) {
    RoutineState* s = newState();
    s->name = std::move(name);
    registerState(s, h, owner, false);
    uint64_t id = s->id;
    size_t marker = ready_.size();
    push(s);
    drive(marker);
    return id;
}

void Scheduler::startChild(Routine::Handle child, RoutineState* parent) {
    RoutineState* s = newState();
    s->name = parent->name;
    registerState(s, child, parent->owner, parent->head().ownerGone);
    parent->head().wait = WaitKind::Child;
    parent->child = s;
    s->waiters.push_back(parent);
    // the drive loop that is resuming the parent runs the child as soon as the parent suspends
    push(s);
}

void Scheduler::waitOn(RoutineState* waiter, uint64_t targetId) {
    auto it = live_.find(targetId);
    waiter->head().wait = WaitKind::Child;
    if (it == live_.end() || it->second->finished) {
        waiter->head().wait = WaitKind::None;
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
        RoutineWait& w = s->head();
        if (w.stopRequested || w.ownerGone) {
            finish(s);
            continue;
        }
        w.wait = WaitKind::None;
        w.running = true;
        s->handle.resume();
        w.running = false;
        if (s->handle.done() || w.stopRequested) finish(s);
    }
    --driving_;
}

void Scheduler::resumeOne(RoutineState* s) {
    ++driving_;
    RoutineWait& w = s->head();
    if (w.stopRequested || w.ownerGone) {
        finish(s);
    } else {
        w.wait = WaitKind::None;
        w.running = true;
        s->handle.resume();
        w.running = false;
        if (s->handle.done() || w.stopRequested) finish(s);
    }
    --driving_;
    if (!ready_.empty()) drive(0);
}

void Scheduler::finish(RoutineState* s) {
    if (s->finished) return;
    RoutineWait& head = s->head();
    if (head.running) {
        // it is on the stack: it ends when it next suspends
        head.stopRequested = true;
        return;
    }
    s->finished = true;
    const bool ownerGone = head.ownerGone;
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
        if (!ownerGone) {
            const TypeInfo* ti = s->owner->typeInfo();
            owner = "'" + s->owner->gameObject()->name() + "' (" + (ti ? ti->name : typeid(*s->owner).name()) + ")";
        }
        Log::error("routine '" + s->name + "' of " + owner + " threw: " + what);
    }
    // a stopped routine takes the child it awaits with it
    if (head.wait == WaitKind::Child && s->child && !s->child->finished) {
        RoutineState* c = s->child;
        auto& w = c->waiters;
        w.erase(std::remove(w.begin(), w.end(), s), w.end());
        if (w.empty() && c->owner == s->owner && c->name == s->name) requestStop(c);
    }
    if (!ownerGone) --s->owner->routineCount_;
    if (s->orderIndex < ordered_.size() && ordered_[s->orderIndex] == &s->handle.promise()) {
        ordered_[s->orderIndex] = nullptr;
        ++deadInOrdered_;
    }
    s->child = nullptr;
    s->predicate = nullptr;
    s->op.reset();
    s->handle.destroy();
    s->handle = {};
    auto waiters = std::move(s->waiters);
    s->waiters.clear();
    live_.erase(s->id);
    for (RoutineState* w : waiters) {
        if (w->finished) continue;
        w->child = nullptr;
        w->head().wait = WaitKind::None;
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
    if (s->head().running) {
        s->head().stopRequested = true;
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
    for (Routine::promise_type* p : ordered_)
        if (p && !p->head.ownerGone && p->state->owner == owner && p->state->name == name) hits.push_back(p->state->id);
    for (uint64_t id : hits) stop(id);
}

void Scheduler::stopAll(Behaviour* owner) {
    if (!owner->routineCount_) return;
    std::vector<uint64_t> hits;
    for (Routine::promise_type* p : ordered_)
        if (p && p->state->owner == owner) hits.push_back(p->state->id);
    for (uint64_t id : hits) stop(id);
}

void Scheduler::ownerGone(const Behaviour* owner) {
    for (Routine::promise_type* p : ordered_)
        if (p && p->state->owner == owner) p->head.ownerGone = true;
}

bool Scheduler::running(uint64_t id) const {
    auto it = live_.find(id);
    return it != live_.end() && !it->second->finished && !it->second->head().stopRequested;
}

bool Scheduler::runningNamed(const Behaviour* owner, std::string_view name) const {
    for (Routine::promise_type* p : ordered_)
        if (p && !p->head.stopRequested && p->state->owner == owner && p->state->name == name) return true;
    return false;
}

void Scheduler::noteWait(RoutineState* s) {
    const WaitKind kind = s->head().wait;
    if (kind == WaitKind::FixedUpdate) fixedWaiters_.push_back(s->id);
    else if (kind == WaitKind::EndOfFrame) endWaiters_.push_back(s->id);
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
        if (s->finished || s->head().running || s->head().wait != kind) continue;
        if (kind == WaitKind::FixedUpdate && s->queuedFixedStep >= fixedStep) {
            list.push_back(id);
            continue;
        }
        resumeOne(s);
    }
    recycleGraveyard();
}

void Scheduler::resumeFixed(uint64_t fixedStep) { resumeListed(fixedWaiters_, WaitKind::FixedUpdate, fixedStep); }

bool Scheduler::dueOther(size_t index, double t, double rt) {
    Routine::promise_type* p = ordered_[index];
    RoutineState* s = p->state;
    switch (p->head.wait) {
    case WaitKind::Seconds: return t + 1e-9 >= s->until;
    case WaitKind::Realtime: return rt + 1e-9 >= s->until;
    case WaitKind::Until: {
        // The condition is game code: what it stops or starts is handled as from outside the
        // scheduler. It is held here while it runs, as it may end its own routine.
        std::function<bool()> condition = std::move(s->predicate);
        bool done = false;
        --driving_;
        try {
            done = !condition || condition();
        } catch (...) {
            done = true;
        }
        ++driving_;
        if (ordered_[index] != p) return false;  // it ended the routine
        if (!done) s->predicate = std::move(condition);
        return done;
    }
    case WaitKind::Async: return !s->op || s->op->isDone();
    default: return false;
    }
}

// The frame scan: every routine in start order, those due resumed at once. The commonest case,
// a routine waiting one frame, reads only its frame's first line.
void Scheduler::resumeFrame() {
    const int frame = Time::frameCount();
    const double t = Time::timeAsDouble();
    const double rt = Time::realtimeSinceStartupAsDouble();
    const size_t n = ordered_.size();  // routines started during the scan wait for the next one
    ++driving_;
    for (size_t i = 0; i < n; ++i) {
        Routine::promise_type* const* list = ordered_.data();
        if (i + 8 < n) __builtin_prefetch(list[i + 8]);
        Routine::promise_type* p = list[i];
        if (!p) continue;
        RoutineWait& w = p->head;
        if (w.queuedFrame >= frame || w.running) continue;
        if (w.wait != WaitKind::NextFrame && !dueOther(i, t, rt)) continue;
        if (w.stopRequested || w.ownerGone) {
            finish(p->state);
        } else {
            w.wait = WaitKind::None;
            w.running = true;
            const auto h = Routine::Handle::from_promise(*p);
            h.resume();
            w.running = false;
            if (h.done() || w.stopRequested) finish(p->state);
        }
        if (!ready_.empty()) drive(0);
    }
    --driving_;
    recycleGraveyard();
    compact();
}

void Scheduler::resumeEndOfFrame() { resumeListed(endWaiters_, WaitKind::EndOfFrame, 0); }

void Scheduler::compact() {
    if (deadInOrdered_ < 64 || deadInOrdered_ * 2 < ordered_.size()) return;
    ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), nullptr), ordered_.end());
    for (size_t i = 0; i < ordered_.size(); ++i) ordered_[i]->state->orderIndex = i;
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
    // Ending a frame runs the destructors of its locals, which may destroy objects or call back
    // in here: the lists are emptied and the owners' counts settled before any frame ends.
    auto live = std::move(live_);
    live_.clear();
    ordered_.clear();
    ready_.clear();
    graveyard_.clear();
    fixedWaiters_.clear();
    endWaiters_.clear();
    deadInOrdered_ = 0;
    for (auto& [id, s] : live)
        if (s->handle && !s->head().ownerGone) --s->owner->routineCount_;
    for (auto& [id, s] : live) {
        s->finished = true;
        if (Routine::Handle h = s->handle) {
            s->handle = {};
            h.destroy();
        }
    }
}

} // namespace engine
