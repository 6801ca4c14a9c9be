#pragma once
// Places its object, when created, at one of its authored spots drawn at random: the spot's world
// position and rotation.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ObjectCustomPositionRandomizer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> randomSpawnPositions;

    void awake() override;
};
