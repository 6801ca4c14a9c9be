#include "game/ui/framework/RotatingObjectPlatform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

void RotatingObjectPlatform::awake() { instance = this; }

void RotatingObjectPlatform::onDestroy() {
    if (instance.get() == this) instance.reset();
}

ENGINE_REGISTER(RotatingObjectPlatform) {
    t.base<engine::Behaviour>();
    t.field("Vehicle_Position_Home", &RotatingObjectPlatform::Vehicle_Position_Home);
}
