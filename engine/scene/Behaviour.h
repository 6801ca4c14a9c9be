#pragma once
// A component with game logic: lifecycle callbacks called by the frame loop, an enabled flag
// and routines.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    static constexpr uint16_t kKindTag = 16;  // Component::hasKindTag
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }
    bool started() const { return started_; }

    // ---- callbacks: override what you need ----
    // awake, onEnable, onDisable and onDestroy come from Component.
    virtual void start() {}
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();
    virtual void onTriggerEnter(Collider* other) {}
    virtual void onTriggerStay(Collider* other) {}
    virtual void onTriggerExit(Collider* other) {}
    virtual void onCollisionEnter(const Collision& collision) {}
    virtual void onCollisionStay(const Collision& collision) {}
    virtual void onCollisionExit(const Collision& collision) {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationQuit() {}

    // ---- routines ----
    // Runs the routine at once up to its first suspension. A routine ends, without running the
    // rest of its body, when this behaviour is destroyed or its object deactivated.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle startRoutine(std::string name, Routine routine);
    void stopRoutine(std::string_view name);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Execution order of the behaviour's type (from the type registry) and creation sequence.
    int executionOrder() const { return order_; }
    uint64_t creationSequence() const { return seq_; }

private:
    friend class ObjectLifecycle;
    friend class BehaviourLists;
    friend class GameObject;
    friend class Scheduler;
    bool started_ = false;
    uint32_t routineCount_ = 0;  // routines alive that this behaviour owns (kept by the scheduler)
    int order_ = 0;
    uint64_t seq_ = 0;
    // Callbacks found to be the base's empty versions: the loop stops calling them.
    uint8_t idleCallbacks_ = 0;
    static inline unsigned idleMarks_ = 0;  // counts such findings
    int listSlot_[3] = {-1, -1, -1};  // fixed, update, late
    bool inStartList_ = false;
};

} // namespace engine
