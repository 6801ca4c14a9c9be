#include "game/ui/framework/DummyInputModule.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(DummyInputModule) {
    t.base<engine::Behaviour>();
}
