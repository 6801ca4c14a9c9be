/*
 * Registers RemoveObjectIfiOS as a behaviour, with no fields or methods.
 */
#include "game/run/world/RemoveObjectIfiOS.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RemoveObjectIfiOS) { t.base<engine::Behaviour>(); }
