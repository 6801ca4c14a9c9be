#include "game/run/actors/InputActions.h"

#include "engine/scene/TypeRegistry.h"

void InputActions::awake() { instance = this; }

void InputActions::onDestroy() {
    if (instance.get() == this) instance.reset();
}

ENGINE_REGISTER(InputActions) {
    t.base<engine::Behaviour>();
}
