#pragma once
// A thrown hunter's flight: the ragdoll flies forward along a height curve at the pace of the run's
// camera, smashes the obstacle it meets, lifts off jump points and ends in a burst. With the
// blow-up effect on it smashes everything in its way and bounces on a few more times.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}

class FlyingAnimationCurveRagdoll : public engine::Behaviour {
public:
    bool DestroyEverything = false;  // smash every obstacle touched and bounce on
    bool BlownUpEnemy = false;       // the final burst also pops like a balloon
    engine::AnimationCurve MyThrowCurvature;  // time: units flown forward from StartPoint; value: height above it
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::Rigidbody> myRigidbody;
    bool hitSomething = false;    // a contact was handled; later ones are ignored until it is cleared
    bool FlyByCurvature = true;   // the curve flight runs
    engine::Vector3 StartPoint, EndPoint;
    float CurvatureMaxTime = 0;   // time of the curve's last key: its length in units
    int DestroyBlockersCount = 3; // bounces left when smashing everything; -1 forbids any further bounce
    float speed = 3;              // forward speed factor

    // The part of a curve flown before the flight counts it as over.
    static constexpr float CurveEndFraction = 0.98f;
    // Turn about the vertical axis while flying, in degrees per second.
    static constexpr float SpinSpeed = 200;

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    // Jump points are triggers on the road: entering one lifts the hunter off like a touch would.
    void onTriggerEnter(engine::Collider* other) override;

    void SetAnimationCurve(bool bounce);
    void DestroyRagdoll(bool objectDestroyed);
    void DestroyBlocker(engine::GameObject* blockerTransform);
    void FlyObjectUp();

    // The burst has been shown and the object is on its way out: nothing more happens to it.
    bool flightEnded() const { return ended; }

private:
    bool firstEnable = true;
    bool ended = false;
};
