#pragma once
// Routines: multi-frame work written as C++20 coroutines, owned by a Behaviour and resumed by
// the frame loop.
//
//   engine::Routine Foo::run() {
//       co_await engine::nextFrame();
//       co_await engine::waitSeconds(2.0f);   // scaled time: stops while timeScale is 0
//       co_await engine::waitRealtime(1.0f);  // unscaled time
//       co_await engine::waitUntil([this] { return ready(); });
//       co_await other();                     // another routine: resumes when it ends
//       co_await asyncOperation;              // an async operation
//   }
//
// With g++ 12: no capturing lambda that is itself a coroutine; parameters by value; one
// co_await per statement; prefer member-function routines.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/loop/Time.h"

namespace engine {

class AsyncOperation;
struct RoutineState;

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    Seconds,
    Realtime,
    Until,
    FixedUpdate,
    EndOfFrame,
    Child,
    Async,
};

// The head of a routine's frame: what it waits for and how it stands. It lies in the frame's
// first cache line, next to the resume pointer, so the frame scan reads it and resumes the
// routine without touching anything else, and the commonest wait writes it inline.
struct RoutineWait {
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool stopRequested = false;
    bool ownerGone = false;  // the owning behaviour was destroyed
    int queuedFrame = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait head;  // first: the frame scan reads it for every routine
        RoutineState* state = nullptr;
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        // Frames come from a pool, each aligned to a cache line, so the frame scan walks dense
        // memory and finds a frame's head in its first line.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return bool(handle_); }

    // Awaiting a routine runs it as a child of the awaiting one, at once up to its first
    // suspension; the parent resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Names a started routine: to stop it, to test whether it still runs, or to await its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool running() const;
    explicit operator bool() const { return running(); }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle parent) const;
    void await_resume() const noexcept {}

private:
    uint64_t id_ = 0;
};

// ---- awaitables ----
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// The commonest wait, kept light: no callable to carry.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineWait& w = h.promise().head;
        w.wait = WaitKind::NextFrame;
        w.queuedFrame = Time::state().frameCount;
    }
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter nextFrame() { return {}; }
inline WaitAwaiter waitSeconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
inline WaitAwaiter waitRealtime(float seconds) { return {WaitKind::Realtime, seconds, {}}; }
inline WaitAwaiter waitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }
WaitAwaiter waitWhile(std::function<bool()> pred);
inline WaitAwaiter waitForFixedUpdate() { return {WaitKind::FixedUpdate, 0, {}}; }
inline WaitAwaiter waitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }

struct AsyncAwaiter {
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
AsyncAwaiter waitFor(std::shared_ptr<AsyncOperation> op);

template <class T>
    requires std::is_base_of_v<AsyncOperation, T>
AsyncAwaiter operator co_await(std::shared_ptr<T> op) {
    return waitFor(std::move(op));
}

} // namespace engine
