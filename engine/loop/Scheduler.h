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

// the wait fields first: the frame phases scan them for every waiting routine
struct alignas(64) RoutineState : RoutineWait {
    double until = 0;
    uint64_t queuedFixedStep = 0;
    Routine::Handle handle;
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    uint32_t ownerIndex = 0, ownerGeneration = 0;
    size_t orderIndex = 0;                   // position in the start-order list
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    RoutineState* child = nullptr;           // the child this routine awaits (WaitKind::Child)
    std::vector<RoutineState*> waiters;      // routines that await this one
    std::string name;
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
    bool ownerAlive(const RoutineState* s) const;
    void compact();
    template <class Pred>
    void resumeWhere(Pred ready);

    uint64_t nextId_ = 1;
    std::vector<RoutineState*> ordered_;  // start order; finished entries are null
    size_t deadInOrdered_ = 0;
    std::unordered_map<uint64_t, RoutineState*> live_;
    std::vector<RoutineState*> ready_;
    std::vector<uint64_t> fixedWaiters_, endWaiters_;  // ids, in the order they began waiting
    void resumeListed(std::vector<uint64_t>& list, WaitKind kind, uint64_t fixedStep);
    std::vector<RoutineState*> graveyard_;  // finished, still possibly on the ready list
    // states come from blocks so the phase scans walk dense memory
    std::vector<std::unique_ptr<RoutineState[]>> blocks_;
    std::vector<RoutineState*> freeStates_;
    RoutineState* newState();
    void recycleGraveyard();
    int driving_ = 0;  // nesting depth of drive()
};

} // namespace engine
