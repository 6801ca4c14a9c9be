#include "game/ui/framework/DummyEventSystem.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/DummyInputModule.h"

ENGINE_REGISTER(DummyEventSystem) {
    t.base<engine::EventSystem>();
}
