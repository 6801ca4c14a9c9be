#pragma once
// The treasure chest model inside the boss loot: it grows from nothing, lights its glow once it
// is nearly full size, and spins its lid open when told.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}
class RotateObject;

class Boss_Chest : public engine::Behaviour {
public:
    engine::Ref<RotateObject> RotateObjectScript;  // the lid's spinner, authored disabled
    engine::Ref<engine::GameObject> GlowObject;    // authored inactive
    engine::Ref<engine::Transform> MyTransform;

    void awake() override;
    void update() override;
    // Opens the lid: its spinner starts.
    void OpenChest();
};
