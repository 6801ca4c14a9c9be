#pragma once
// The health chest a thrown hunter may drop: it settles 2 above the ground under it and gives the
// player vehicle one health when it drives through.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
}

class Chest_Ability_Throw_Hunters_Spawn_Extra_HP : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> myRigidBody;
    engine::Ref<engine::Transform> myTransform;
    bool inPosition = false;

    void awake() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;
};
