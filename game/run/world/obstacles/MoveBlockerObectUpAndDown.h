#pragma once
// An obstacle that rises and sinks by distanceFromStartPosition below its authored height,
// starting low or high as its mover's direction y marks, its rate growing with the vehicle's speed.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}
class MoveRigidBody;

class MoveBlockerObectUpAndDown : public engine::Behaviour {
public:
    float distanceFromStartPosition = 10;  // the travel height
    float speed_multiplied_by_playerspeed = 0.2f;
    engine::Ref<MoveRigidBody> moveRigidBodyScript;  // its direction y picks the start
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 targetPos;
    engine::Vector3 originalPosition;
    int dir = 1;
    float multiplied_by_playerspeed = 1;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
};
