#pragma once
// An obstacle that sweeps across the road: it starts on one side at x = +-15 and blends toward
// the other, its rate growing with the vehicle's speed; at each target it turns and sets a new
// one 15 further along its new sense.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}
class MoveRigidBody;

class MoveBlockerObectSideBySide : public engine::Behaviour {
public:
    float distanceFromStartPosition = 10;  // authored, unused by the sweep
    float speed_multiplied_by_playerspeed = 0.2f;
    engine::Ref<MoveRigidBody> moveRigidBodyScript;  // its direction y picks the start side
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 targetPos;
    engine::Vector3 originalPosition;
    int dir = 1;
    float multiplied_by_playerspeed = 1;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
};
