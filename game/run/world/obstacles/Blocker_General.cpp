/*
 * Registers the marker type and its one field under their names.
 */
#include "game/run/world/obstacles/Blocker_General.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Blocker_General) {
    t.base<engine::Behaviour>();
    t.field("blockerGeneralType", &Blocker_General::blockerGeneralType);
}
