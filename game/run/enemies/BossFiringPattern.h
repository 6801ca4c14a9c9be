#pragma once
// An authored firing pattern of a boss: the offsets of its projectiles from the pattern's start
// point. The balloon wave takes their x values as its lanes.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class BossFiringPattern : public engine::Behaviour {
public:
    std::vector<engine::Vector3> ProjectileFiringPositions;
};
