#pragma once
// Moves its object, when it starts, sideways to the x of one of its authored spots drawn at
// random; its height and place along the road stay.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ObjectCustomRandomizer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> randomSpawnPositions;

    void start() override;
};
