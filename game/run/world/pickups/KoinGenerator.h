#pragma once
// A flying koin emitter: it keeps 120 units ahead of the run camera's follow body, drifts between
// the lanes and three heights, and drops a pair of koins every 10 units of its way. Touching an
// obstacle sends it to another lane.

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}

class KoinGenerator : public engine::Behaviour {
public:
    std::shared_ptr<engine::GameObject> koin_prefab;
    engine::Ref<engine::Rigidbody> myRigidbody;
    float TargetXPos = 0;  // lane x: -10, 0 or 10
    float CurrentXPos = 0;
    float TargetYPos = 0;  // height: 17, 22 or 27
    float CurrentYPos = 0;
    engine::Ref<engine::GameObject> followObject;
    bool spawnKoins = true;
    float nextSpawnZPosition = 0;
    float TimeNewYPos = -1;  // seconds until a new height is picked

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;

    // From the middle lane to a side lane at random, from a side lane back to the middle.
    void newXPos();
    void newYPos();
    void InstantiateKoin();
    // Two koins from the template, one unit either side of the point, no rotation, each removed
    // after 8 s.
    static void InstantiateKoinPair(const std::shared_ptr<engine::GameObject>& koin, const engine::Vector3& at);
};
