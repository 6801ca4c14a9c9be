#pragma once
// A hunter's walker: one leg at a time from a start to a target, opening with a half-second turn
// toward the target, then gliding there on the physics step.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class EnemyController;

class AIMover : public engine::Behaviour {
public:
    engine::Vector3 targetPosition;
    bool moving = false;
    bool MovingToEndPoint = false;  // flips at every new leg
    float speed = 0.25f;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<EnemyController> enemyContollerScript;
    float walkStartTime = 0;  // game time when the leg began
    float jorneyLength = 0;   // distance to the target when the leg began
    float TurningTime = -1;   // seconds of turning left
    engine::Quaternion TargetRotation;

    void awake() override;
    void fixedUpdate() override;

    // Starts one leg toward targetPosition; a leg with a direction first turns that way.
    void MoveCharacter(engine::Vector3 startPosition, engine::Vector3 targetPosition);

    static constexpr float turnTime = 0.5f;
    static constexpr float arriveDistance = 0.1f;  // closer than this to the target ends the leg
};
