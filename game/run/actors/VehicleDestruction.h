#pragma once
// On the vehicle's body root: the damaged vehicle shakes harder the more health it has lost, and
// a crash swaps its model for the run's vehicle ragdoll.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class VehicleDestruction : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> model;  // the visible model
    float healthMaxValue = 1;

    void start() override;
    void update() override;
    // Shows the crash ragdoll in the vehicle's place and hides the model.
    void DestroyVehicle(engine::Vector3 impactDirection, int count, engine::GameObject* hittingObject);
};
