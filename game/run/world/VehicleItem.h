#pragma once
// Marks an item's model template: `model` is the object that shows the item, the one the
// showroom dresses in its display material; `effects` are switched on while a jump start runs.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class VehicleItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> model;
    std::vector<engine::Ref<engine::GameObject>> effects;
};
