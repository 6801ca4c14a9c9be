#pragma once
// Keeps its body level with the player vehicle across and up, at its own place along the road.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

class KeepPlayerYXPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> myRigidBody;

    void awake() override;
    void fixedUpdate() override;
};
