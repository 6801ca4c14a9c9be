#pragma once
// One decoration layout of a ground piece: the decoration templates and the markers where they
// may stand.

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class TerrainChunkObjectsAndPositions : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::GameObject>> Objects;
    std::vector<engine::Ref<engine::GameObject>> Positions;
};
