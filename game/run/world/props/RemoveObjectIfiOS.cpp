/*
 * Registers the marker type, which adds no behaviour of its own.
 */
#include "game/run/world/props/RemoveObjectIfiOS.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RemoveObjectIfiOS) { t.base<engine::Behaviour>(); }
