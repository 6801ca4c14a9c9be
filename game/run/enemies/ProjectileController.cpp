#include "game/run/enemies/ProjectileController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ProjectileController) {
    t.base<engine::Behaviour>();
    t.field("speed", &ProjectileController::speed);
    t.field("destroyTime", &ProjectileController::destroyTime);
    t.field("damage", &ProjectileController::damage);
    t.field("destroyedEffect", &ProjectileController::destroyedEffect);
}

ProjectileController::ShootInfo::ShootInfo(engine::GameObject* s, float delay, int numInstances)
    : shooter(s), destroyTime(delay) {
    listInstances.reserve(size_t(numInstances > 0 ? numInstances : 0));
}

void ProjectileController::DestroyProjectile() {}
