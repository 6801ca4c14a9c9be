#pragma once
// On the vehicle's body root: the model that shakes on damage and makes way for the crash ragdoll.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class VehicleDestruction : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> model;
};
