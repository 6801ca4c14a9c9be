#pragma once
// Marks an item's model template: `model` is the object that shows the item, the one the
// showroom dresses in its display material; `effects` are switched on while a jump start runs;
// `menu_offset` is where the model sits on the vehicle shown in the garage.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class VehicleItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> model;
    std::vector<engine::Ref<engine::GameObject>> effects;
    engine::Vector3 menu_offset;
};
