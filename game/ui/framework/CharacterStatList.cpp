#include "game/ui/framework/CharacterStatList.h"

#include "engine/scene/TypeRegistry.h"

void CharacterStatList::awake() { instance = this; }

void CharacterStatList::onDestroy() {
    if (instance.get() == this) instance.reset();
}

ENGINE_REGISTER(CharacterStatList) {
    t.base<engine::Behaviour>();
}
