/*
 * Adds a trace method to the engine's event system and registers it, so it can be found by name.
 */
#include "game/ui/framework/DummyEventSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/DummyInputModule.h"

void DummyEventSystem::DebugEvent(const std::string& name) { engine::Log::info("DebugEvent ", name); }

ENGINE_REGISTER(DummyEventSystem) {
    t.base<engine::EventSystem>();
    t.method("DebugEvent", &DummyEventSystem::DebugEvent);
}
