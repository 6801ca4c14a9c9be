#pragma once
// The component of every ragdoll template: it copies the actor's pose, kicks the ragdoll by its
// spine and removes the ragdoll once its lifetime has run out.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}
class ObjectGlobalInfo;

class RagdollController : public engine::Behaviour {
public:
    bool GiveBouncingForceWhenForceLow = false;
    float draggingUndergroundEnabledTime = 3;  // seconds left; 0 or less lives on
    std::vector<engine::Ref<engine::Rigidbody>> rigidBodies;
    engine::Ref<ObjectGlobalInfo> myObjectGlobalInfo;  // the ragdoll's own identity

    void awake() override;
    void update() override;

    // Every bone's collider off.
    void disableColliders();
    // Each bone takes the pose of the caller's bone with the same index, when both lists have
    // the same length; otherwise the authored pose stays.
    void setRagdollBones(ObjectGlobalInfo* callerObjectGlobalInfo);
    // The spine stops; with a torque above 0 it is pushed and spun (ahead after a fall, about a
    // random axis otherwise).
    void KickRagdoll(engine::Vector3 force, float torque);
    // A hunter's ragdoll: the pose, then a kick along the direction scaled by mass and force.
    void CreateAndConfigureRagdoll(engine::Vector3 impactDirection, float extraImpactForce,
                                   ObjectGlobalInfo* callerObjectGlobalInfo, bool towardsCamera, float extraUpForce);
    // The rider's ragdoll: the pose, a kick for a fall or a crash, and the end camera looks at it.
    void CreateAndConfigureRagdoll_PlayerRagdoll(engine::Vector3 impactDirection, float hittingObjectSpeed,
                                                 ObjectGlobalInfo* callerObjectGlobalInfo, bool falling);

private:
    ObjectGlobalInfo* info();
};
