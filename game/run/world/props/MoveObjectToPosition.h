#pragma once
// Glides its object to a target point, turning to face it on the level, slowing as it nears.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class MoveObjectToPosition : public engine::Behaviour {
public:
    engine::Vector3 targetPos;  // its own position when created
    float speed = 1;            // blend rate per second

    void awake() override;
    void update() override;
    void setNewTarget(engine::Vector3 target) { targetPos = target; }
};
