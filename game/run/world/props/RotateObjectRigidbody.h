#pragma once
// A rolling or spinning physical object (a log, a drum): its body turns each physics step at a
// rate set by the run's difficulty when it is created, from a random starting angle, in the sense
// of its side of the road or a random one.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

class RotateObjectRigidbody : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> myRigidbody;
    float SpeedMultiplyer = 20;  // degrees per second per unit of difficulty
    engine::Vector3 axis{0, 1, 0};
    bool RandomDirection = false;
    int dir = 1;
    float speed = 0;  // degrees per second, set when created

    void awake() override;
    void start() override;
    void fixedUpdate() override;
};
