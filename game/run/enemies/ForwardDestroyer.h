#pragma once
// An invisible sweeper held 40 units ahead of the player vehicle on the road's centre line: it
// knocks out the hunters and smashes the obstacles it meets. It rides in an item's effect and has
// no business in the garage, where it removes itself.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}

class ForwardDestroyer : public engine::Behaviour {
public:
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 pos;  // where it was last moved to

    // How far ahead of the vehicle it sweeps.
    static constexpr float AheadOfVehicle = 40;

    void awake() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;
};
