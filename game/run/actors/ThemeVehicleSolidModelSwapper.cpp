/*
 * On start during a run, puts the solid model where the vehicle's VehicleDestruction keeps its
 * visible model and hands the vehicle the matching wheel sets, then removes this component; in
 * other game states only the removal happens.
 */
#include "game/run/actors/ThemeVehicleSolidModelSwapper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/VehicleDestruction.h"
#include "game/run/world/props/RotateObject.h"

ENGINE_REGISTER(ThemeVehicleSolidModelSwapper) {
    t.base<engine::Behaviour>();
    t.field("SolidModel", &ThemeVehicleSolidModelSwapper::SolidModel);
    t.field("LeftSideWheels", &ThemeVehicleSolidModelSwapper::LeftSideWheels);
    t.field("RightSideWheels", &ThemeVehicleSolidModelSwapper::RightSideWheels);
}

void ThemeVehicleSolidModelSwapper::start() {
    engine::GameObject* solid = SolidModel.get();
    if (AppState::gameState == Gval::GAMESTATE::Game && solid) {
        auto* vehicle = getComponent<MainCharacterController>();
        engine::GameObject* root = vehicle && vehicle->extraTransforms.size() > 2 ? vehicle->extraTransforms[2].get() : nullptr;
        if (auto* d = root ? root->getComponent<VehicleDestruction>() : nullptr) {
            // The old model has to go before the reference is overwritten, since it is reached
            // through that reference. From here on VehicleDestruction shakes and hides the solid
            // model instead.
            if (engine::GameObject* old = d->model.get()) engine::destroy(old);
            d->model = solid;
        }
        solid->setActive(true);
        if (vehicle) {
            vehicle->leftSideWheels = LeftSideWheels;
            vehicle->rightSideWheels = RightSideWheels;
        }
    }
    engine::destroy(this);
}
