/*
 * Registers the type as a plain behaviour without any fields.
 */
#include "game/run/world/DebugWindow.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(DebugWindow) { t.base<engine::Behaviour>(); }
