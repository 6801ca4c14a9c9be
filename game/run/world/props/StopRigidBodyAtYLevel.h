#pragma once
// Freezes a falling object at a height: once it is below the ground level its body turns
// kinematic and this component removes itself.

#include "engine/scene/Behaviour.h"

class StopRigidBodyAtYLevel : public engine::Behaviour {
public:
    float groundLevel = 0;

    void setGroundLevelValue(float y) { groundLevel = y; }
    void update() override;
};
