#pragma once
// On some vehicle templates: in a run the vehicle shows its solid model (with its own wheel sets)
// in place of its display model. It does its work once and removes itself.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class RotateObject;

class ThemeVehicleSolidModelSwapper : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SolidModel;
    std::vector<engine::Ref<RotateObject>> LeftSideWheels, RightSideWheels;

    void start() override;
};
