#pragma once
// An editor marker that outlines a mesh in drawColor; the angled-slice marker colours it.

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Mesh;
}

class MeshGizmo : public engine::Behaviour {
public:
    engine::Color drawColor = engine::Color::white();
    std::shared_ptr<engine::Mesh> mesh;
};
