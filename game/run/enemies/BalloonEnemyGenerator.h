#pragma once
// The flying generator of the balloon wave. It is hidden outside the wave; while the wave runs it
// keeps 220 units ahead of the run camera's follow body at its own height and, once the jetpack
// has switched drifting on, changes between the road's centre and a side lane every 4 seconds.
// The run controller spawns the wave's balloons at the z of its body. It also cycles its height
// curves (offered through GetCurveValue) and can drop koin pairs (InstantiateKoin); its own flight
// keeps its authored height and drops nothing.

#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}
class RuntimeStaticBatchingForChildren;

class BalloonEnemyGenerator : public engine::Behaviour {
public:
    std::shared_ptr<engine::GameObject> koin_prefab;  // the koins of InstantiateKoin
    engine::Ref<engine::Rigidbody> myRigidbody;       // its z is the z of new balloons
    engine::Ref<RuntimeStaticBatchingForChildren> TemporaryStaticBatchObject;  // holder of the wave's balloons
    bool MoveObjectEnabled = false;  // lateral drifting on (and the wave spawns)
    float CurrentYPos = 0;           // its height, authored
    float TargetXPos = 0;            // lateral target: -10, 0 or 10
    float CurrentXPos = 0;
    engine::Ref<engine::GameObject> followObject;  // the run camera's follow body
    bool spawnKoins = true;
    float TimeNewXPos = 4;  // seconds until the next lateral target
    int BalloonFlyYPositionAnimCurveIndex = 0;
    float AnimationCurveTime = 0;
    engine::AnimationCurve YPositionCurve;
    float LastCurveTime = 10;  // time of the last key of the curve in use

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;

    void MoveObject(bool enable);
    // Centre after a side lane, a random side lane after the centre; with moveImmediatelyToPos it
    // is there at once and the 4 seconds start again.
    void newXPos(bool moveImmediatelyToPos);
    // A random height curve of the general configs; but for the first, never the one in use again
    // (unless only one is authored).
    void NewAnimationCurve(bool startCurve);
    float GetCurveValue() const;
    // Two koins beside the generator, each removed after 8 seconds.
    void InstantiateKoin();
};
