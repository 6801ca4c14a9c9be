#pragma once
// Keeps its object upright at a fixed height under its parent, after everything else moved:
// a shadow or a marker that follows a bouncing thing along the road but not up and down.

#include "engine/scene/Behaviour.h"

class KeepObjectInPlace : public engine::Behaviour {
public:
    float height = 7;  // world height held

    void lateUpdate() override;
};
