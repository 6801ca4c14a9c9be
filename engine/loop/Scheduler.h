#pragma once
// The routine scheduler: owns every routine frame, resumes routines in the frame loop's
// phases, and never nests a resume for a routine that awaits another (long chains of child
// routines run from one loop, not from the stack).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/loop/Routine.h"

namespace engine {

class Behaviour;

// What the scheduler keeps of a routine besides the head of its frame; it outlives the frame
// until the ready list no longer names it.
struct RoutineState {
    Routine::Handle handle;
    bool finished = false;
    double until = 0;
    uint64_t queuedFixedStep = 0;
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    size_t orderIndex = 0;                   // position in the start-order list
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    RoutineState* child = nullptr;           // the child this routine awaits (WaitKind::Child)
    std::vector<RoutineState*> waiters;      // routines that await this one
    std::string name;
    // The head of the frame; only while the routine has not finished.
    RoutineWait& head() const { return handle.promise().head; }
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Registers a routine frame and runs it at once to its first suspension.
    uint64_t start(Routine::Handle h, Behaviour* owner, std::string name);
    // Creates the state of a child routine awaited by parent; the drive loop runs it next.
    void startChild(Routine::Handle child, RoutineState* parent);
    void waitOn(RoutineState* waiter, uint64_t targetId);

    void stop(uint64_t id);
    void stopNamed(Behaviour* owner, std::string_view name);
    void stopAll(Behaviour* owner);
    bool running(uint64_t id) const;
    bool runningNamed(const Behaviour* owner, std::string_view name) const;
    // Routines alive (running or waiting).
    size_t count() const { return live_.size(); }

    // Frame phases.
    void resumeFixed(uint64_t fixedStep);
    void resumeFrame();
    void resumeEndOfFrame();
    // A routine began waiting for the fixed step or the end of the frame.
    void noteWait(RoutineState* s);
    // The owner of some routines is being destroyed: they end when next looked at.
    void ownerGone(const Behaviour* owner);

    // Ends every routine (engine shutdown).
    void clear();

    static Scheduler& current();

private:
    void push(RoutineState* s);
    void drive(size_t marker);
    // Resumes one routine that is ready, then whatever it queued (children, waiters).
    void resumeOne(RoutineState* s);
    void finish(RoutineState* s);
    void requestStop(RoutineState* s);
    void compact();
    void registerState(RoutineState* s, Routine::Handle h, Behaviour* owner, bool ownerGone);
    // Whether the routine at that place in the start order, which waits for anything but the
    // next frame, is due (and still there).
    bool dueOther(size_t index, double t, double rt);

    uint64_t nextId_ = 1;
    // The frames' promises in start order; finished entries are null. The frame scan walks it
    // and reaches each routine's head without a detour through its state.
    std::vector<Routine::promise_type*> ordered_;
    size_t deadInOrdered_ = 0;
    std::unordered_map<uint64_t, RoutineState*> live_;
    std::vector<RoutineState*> ready_;
    std::vector<uint64_t> fixedWaiters_, endWaiters_;  // ids, in the order they began waiting
    void resumeListed(std::vector<uint64_t>& list, WaitKind kind, uint64_t fixedStep);
    std::vector<RoutineState*> graveyard_;  // finished, still possibly on the ready list
    // states come from blocks: starting a routine allocates nothing once they are warm
    std::vector<std::unique_ptr<RoutineState[]>> blocks_;
    std::vector<RoutineState*> freeStates_;
    RoutineState* newState();
    void recycleGraveyard();
    int driving_ = 0;  // above 0 while the scheduler resumes routines (drive(), the frame scan)
};

} // namespace engine
