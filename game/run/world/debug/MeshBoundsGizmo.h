#pragma once
// An editor marker: a wire box around the bounds of the object's renderer, kept in center and
// extends at each draw. Nothing is drawn without a renderer.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

class MeshBoundsGizmo : public engine::Behaviour {
public:
    bool initDone = false;
    engine::Ref<engine::Renderer> rend;
    engine::Vector3 center, extends;

    // The authoring view's draw of the marker.
    void onDrawGizmos();

private:
    void init();
};
