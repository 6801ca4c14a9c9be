/*
 * Registers a behaviour that adds no fields or methods of its own.
 */
#include "game/run/world/props/ClearChildChildren.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ClearChildChildren) { t.base<engine::Behaviour>(); }
