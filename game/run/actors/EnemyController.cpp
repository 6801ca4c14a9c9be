#include "game/run/actors/EnemyController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/ObjectGlobalInfo.h"

ENGINE_REGISTER(EnemyController) {
    t.base<engine::Behaviour>();
    t.field("generalBlockerType", &EnemyController::generalBlockerType);
    t.field("extraTransforms", &EnemyController::extraTransforms);
}

bool EnemyController::UpdateHealth(float /*Health_change*/, engine::GameObject* hittingObject,
                                   engine::Vector3 /*impactDirection*/, float /*hitSpeed*/) {
    ObjectGlobalInfo* info = getComponent<ObjectGlobalInfo>();
    if (!info || info->killed) return false;
    const engine::Vector3 from = hittingObject ? hittingObject->transform()->position() : transform()->position();
    killCharacter(from, hittingObject);
    return true;
}

void EnemyController::killCharacter(engine::Vector3 /*collisionDirection*/, engine::GameObject* /*killer*/) {
    if (ObjectGlobalInfo* info = getComponent<ObjectGlobalInfo>()) info->killed = true;
}
