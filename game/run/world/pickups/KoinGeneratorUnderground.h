#pragma once
// The digger of the tunnel: it flies in from the side, smashing the blockers and knocking out the
// hunters in its way, then drives a fixed distance ahead of the camera's follow target, dodging
// into another lane when it touches a blocker or a hunter, and veers off toward the tunnel exits
// past the turn point. A hunter thrown at it bursts it into koins.

#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class Rigidbody;
class SphereCollider;
}

class KoinGeneratorUnderground : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> model;            // the visible vehicle; flies in to the origin
    engine::AnimationCurve ModelInToPositionCurvatureY;  // its height by fly-in progress 0..1
    engine::AnimationCurve ModelExitCurvature;         // sideways drift per step by distance past the turn
    float DistanceFromFollowTarget = 0;
    std::shared_ptr<engine::GameObject> GameplayKoinBurstPrefab;
    engine::Ref<engine::GameObject> DriverModel;

    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::SphereCollider> ShereCollider;
    float TargetXPos = 0, CurrentXPos = 0;  // lanes -10, 0 and 10
    float TargetYPos = 0, CurrentYPos = 0;
    engine::Ref<engine::GameObject> followObject;
    bool ModelInPosition = false;
    bool ModelExiting = false;
    float ModelTargetDistanceZ = 1;
    engine::Ref<engine::GameObject> TurnToTunnelsPoint;
    float DirToExit = 1;  // 1 toward +x, -1 toward -x

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;
    void onDisable() override;

    void SetStartValues(float distanceFromFollowTarget, engine::Vector3 modelStartPosition,
                        engine::GameObject* turnToTunnelsPoint);
    // The burst of koins in its place; the digger is gone.
    bool DestroyObject();
    // Off a side lane back to the middle; from the middle to either side.
    void ChangeLane();

private:
    float runSpeed() const;
    engine::BoxCollider* boxCollider() const;
};
