#pragma once
// Keeps a world object at the place of this canvas element, 10 units in front of the player camera.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class PositionEffectFromCanvasToWorldPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> objectToPosition;
    engine::Ref<engine::Transform> myTransform;

    void awake() override;
    // Without a player camera the element goes.
    void update() override;
};
