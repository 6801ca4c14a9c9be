#include "game/run/actors/ObjectGlobalInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ObjectGlobalInfo) {
    t.base<engine::Behaviour>();
    t.field("killed", &ObjectGlobalInfo::killed);
    t.field("globalType", &ObjectGlobalInfo::globalType);
}

void ObjectGlobalInfo::awake() {
    myTransform = transform();
    setId();
}

void ObjectGlobalInfo::setId() { id = ++idCounter; }
