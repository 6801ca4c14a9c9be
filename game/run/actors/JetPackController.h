#pragma once
// The jetpack model on the vehicle: it grows in over its ignition time, lights its flame, wobbles
// the vehicle's body in its last seconds and, at the end, falls to the road ahead and blows the
// lanes clear where it lands.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class JetPackController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> model;  // the visible jetpack; its first child is the flame
    engine::AnimationCurve EndingWobbleCurvature;  // body height over time in the last seconds
    engine::Vector3 OriginalModelLocalScale{1, 1, 1};
    float ScalingTime = 0;
    float WobbleTime = 0;
    bool Wobbling = false;
    bool Crashing = false;  // falling to the road
    engine::Ref<engine::GameObject> MyTransform;

    void awake() override;
    void update() override;
    void StartWobble() { Wobbling = true; }
    // Leaves the vehicle and falls to the road ahead.
    void CrashToGround();
};
