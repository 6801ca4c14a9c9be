#pragma once
// One fire-and-forget animation run by an ObjectAnimator: a per-frame step, a completion step and
// a clean-up step, each of which a caller may hook with its own callback. Owned by the animator
// that runs it; finished actions wait in the animator's pool for their type until reused.

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

class ActionBase {
public:
    // A caller's step: returns true to let the default step run as well.
    using Callback = std::function<bool(ActionBase*)>;

    ActionBase() = default;
    virtual ~ActionBase() = default;
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;

    Callback customAction;  // per-frame step
    Callback customDone;    // completion step
    Callback customClean;   // clean-up step
    float creationTime = 0;  // scaled game time of the last reset
    bool done = false;       // the animation reached its end
    bool canClean = false;   // may be cleaned up and pooled
    bool onDoneCalled = false;
    bool onCleanCalled = false;
    int32_t id = 0;          // running number given at each reset
    std::vector<std::any> data;  // free for the callers' callbacks

    // The next id; starts at 1 and grows by 1 for every reset of any action.
    static inline int32_t m_id = 1;
    static int32_t getId();

    // Makes the action fresh for a new use: flags cleared, the caller's callbacks and data of a
    // previous use dropped, the creation time set to now and a new id taken.
    void resetBase();

    virtual void defaultAction() = 0;
    virtual void defaultDone() = 0;
    virtual void defaultClean() = 0;

protected:
    // Marks the action finished: it completes, cleans up and goes back to its pool this frame.
    void finish() {
        done = true;
        canClean = true;
    }
    // Wobble phase in degrees advanced by frequency (cycles per second) over d seconds, kept
    // inside (-360, 360).
    static float advanceWobbleAngle(float angle, float frequency, float d);
    // The sideways swing sin(angle) * magnitude, turned in the x-y plane by rotation (degrees).
    static engine::Vector3 wobbleOffset(float angle, float magnitude, float rotation);
    // One frame of a wobbling move: the phase advances, the straight position moves towards endPos
    // and the object stands at it plus the swing, turned by rotation (by the phase itself when
    // rotateWithPhase). True once the straight position has arrived.
    static bool wobbleMoveStep(engine::Transform& t, float& angle, engine::Vector3& posNoWobble,
                               const engine::Vector3& endPos, float velocity, float frequency, float magnitude,
                               bool rotateWithPhase, float rotation);
};
