#include "game/run/actors/VehicleDestruction.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(VehicleDestruction) {
    t.base<engine::Behaviour>();
    t.field("model", &VehicleDestruction::model);
}
