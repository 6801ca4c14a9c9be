/*
 * Registers the type with its base alone, so it has no named fields.
 */
#include "game/run/world/debug/DebugWindow.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(DebugWindow) { t.base<engine::Behaviour>(); }
