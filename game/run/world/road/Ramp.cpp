/*
 * Only registers the ramp and its raised block by name.
 */
#include "game/run/world/road/Ramp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Ramp) {
    t.base<engine::Behaviour>();
    t.field("highgroundObject", &Ramp::highgroundObject);
}
