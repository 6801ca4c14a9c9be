#pragma once
// Pins a body-driven part to the local place it was created at, every physics step.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class LimitVelocity : public engine::Behaviour {
public:
    engine::Vector3 defaultPosition;  // taken when created

    void awake() override;
    void fixedUpdate() override;
};
