/*
 * Registers VehicleItem as a behaviour and exposes its model, effects and menu_offset by name.
 */
#include "game/run/world/VehicleItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(VehicleItem) {
    t.base<engine::Behaviour>();
    t.field("model", &VehicleItem::model);
    t.field("effects", &VehicleItem::effects);
    t.field("menu_offset", &VehicleItem::menu_offset);
}
