#pragma once
// A koin on the road. It lives 10 s unless taken first, listens to the magnet's pull while it
// exists, and credits its value to the run when something other than the boss touches it; a
// quick chain of koins climbs the pitch curve and grows quieter.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}

class Collebtable_Koin : public engine::Behaviour {
public:
    engine::Vector3 targetPosition;  // where the magnet pulls it
    bool fallingKoin = false;
    engine::Ref<engine::Rigidbody> myRigidBody;
    Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;
    engine::Ref<engine::Transform> myTransform;
    bool moveToPos = false;  // being pulled

    void awake() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;

    // The magnet: koins less than maxDist ahead of the target (and every koin behind it) follow
    // the target; the others are let go.
    void HandleKoinPoolSender(engine::GameObject* target, float maxDist);
    void SetTargetPosition(engine::Vector3 position);
    // A koin thrown into the air: it stops once it is down near the road.
    void setAsFallingKoin();

    // The value of one koin with the run's koin bonus.
    static float koinValue(float koinIncrease) { return koinIncrease > 0 ? 1 + koinIncrease : 1; }

private:
    int subscription_ = 0;  // key in the run controller's pull event, 0 while not subscribed
};
