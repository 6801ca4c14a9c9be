/*
 * Supplies pooled memory for coroutine frames and the suspend side of the awaitables. Each
 * await_suspend here records, directly or through the scheduler, what the routine waits for, in
 * the promise's head and its RoutineState; the scheduler reads those records to decide when to
 * resume it. A routine must therefore be registered with the scheduler before its body reaches one
 * of these awaits.
 */
#include "engine/loop/Routine.h"

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/loop/AsyncOperation.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/Time.h"

namespace engine {

namespace {
// Size classes of 64 bytes up to 4 KiB; larger frames go to the heap. Main thread only.
constexpr size_t kClass = 64;
constexpr size_t kClasses = 64;
struct alignas(kClass) Line {
    std::byte bytes[kClass];
};
struct FramePool {
    std::vector<void*> free[kClasses];
    std::vector<std::unique_ptr<Line[]>> blocks;
    ~FramePool() = default;
    void* take(size_t size) {
        // Rounds up to whole lines: 100 bytes gives class 2, a 128-byte slot. Class 63 (4032
        // bytes) is the largest one pooled.
        size_t c = (size + kClass - 1) / kClass;
        if (c >= kClasses) return ::operator new(size);
        auto& list = free[c];
        if (list.empty()) {
            const size_t each = c * kClass, count = 64;
            blocks.push_back(std::make_unique<Line[]>(c * count));
            std::byte* base = blocks.back()[0].bytes;
            // Pushed from last slot to first, so take() hands out a new block in ascending
            // addresses.
            for (size_t i = count; i-- > 0;) list.push_back(base + i * each);
        }
        void* p = list.back();
        list.pop_back();
        return p;
    }
    // size must equal the one given to take(), since it alone selects the free list or the heap.
    void give(void* p, size_t size) {
        size_t c = (size + kClass - 1) / kClass;
        if (c >= kClasses) ::operator delete(p);
        else free[c].push_back(p);
    }
};
FramePool& framePool() {
    static FramePool pool;
    return pool;
}
} // namespace

void* Routine::promise_type::operator new(std::size_t size) { return framePool().take(size); }
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept { framePool().give(p, size); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // a routine that was never started is dropped here; started ones belong to the scheduler
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) {
    RoutineState* p = parent.promise().state;
    assert(p && "a routine can only be awaited from another routine");
    // release() empties this object, so its destructor does not destroy the frame the scheduler
    // now owns.
    Engine::instance().scheduler().startChild(release(), p);
}

bool RoutineHandle::running() const { return id_ && Engine::exists() && Engine::instance().scheduler().running(id_); }

void RoutineHandle::await_suspend(Routine::Handle parent) const {
    Engine::instance().scheduler().waitOn(parent.promise().state, id_);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    assert(s);
    h.promise().head.wait = kind;
    // The frame scan skips routines queued in the current frame, so even waitSeconds(0) resumes no
    // earlier than the next one.
    h.promise().head.queuedFrame = Time::frameCount();
    s->queuedFixedStep = Time::state().fixedStepCount;
    switch (kind) {
    case WaitKind::Seconds: s->until = Time::timeAsDouble() + amount; break;
    case WaitKind::Realtime: s->until = Time::realtimeSinceStartupAsDouble() + amount; break;
    case WaitKind::Until: s->predicate = std::move(predicate); break;
    case WaitKind::FixedUpdate:
    // noteWait() picks its list from head.wait, so the kind must be stored before this call.
    case WaitKind::EndOfFrame: Engine::instance().scheduler().noteWait(s); break;
    default: break;
    }
}

WaitAwaiter waitWhile(std::function<bool()> pred) {
    return waitUntil([p = std::move(pred)] { return !p(); });
}

// A null or finished operation lets the routine continue without suspending.
bool AsyncAwaiter::await_ready() const noexcept { return !op || op->isDone(); }

void AsyncAwaiter::await_suspend(Routine::Handle h) {
    h.promise().head.wait = WaitKind::Async;
    h.promise().head.queuedFrame = Time::frameCount();
    h.promise().state->op = op;
}

AsyncAwaiter waitFor(std::shared_ptr<AsyncOperation> op) { return AsyncAwaiter{std::move(op)}; }

} // namespace engine
