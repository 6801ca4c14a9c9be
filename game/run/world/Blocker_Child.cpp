/*
 * Registers this behaviour with two fields: the Blocker it belongs to and its own extents.
 */
#include "game/run/world/Blocker_Child.h"

#include "engine/scene/TypeRegistry.h"
#include "game/run/world/Blocker.h"

ENGINE_REGISTER(Blocker_Child) {
    t.base<engine::Behaviour>();
    t.field("parentBlockerScript", &Blocker_Child::parentBlockerScript);
    t.field("blockerChildExtents", &Blocker_Child::blockerChildExtents);
}
