#pragma once
// The game's own UI event system: made by the start-up on a kept object "EventSystem" and made
// the current one; touches reach UI elements only through it.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"

class DummyInputModule;

class DummyEventSystem : public engine::EventSystem {
public:
    engine::Ref<DummyInputModule> dummyInputModule;

    // Writes "DebugEvent " and the name to the console: a hook for tracing UI events by name.
    void DebugEvent(const std::string& name);
};
