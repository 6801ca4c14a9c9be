/*
 * Registers the marker type with Behaviour as its base.
 */
#include "game/run/world/pickups/Boost_Holder.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Boost_Holder) { t.base<engine::Behaviour>(); }
