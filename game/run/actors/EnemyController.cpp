#include "game/run/actors/EnemyController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(EnemyController) {
    t.base<CharacterBase>();
    t.field("generalBlockerType", &EnemyController::generalBlockerType);
}

void EnemyController::awake() { setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Enemy); }

bool EnemyController::UpdateHealth(float /*Health_change*/, engine::GameObject* hittingObject,
                                   engine::Vector3 /*impactDirection*/, float /*hitSpeed*/) {
    ObjectGlobalInfo* info = getComponent<ObjectGlobalInfo>();
    if (!info || info->killed) return false;
    const engine::Vector3 from = hittingObject ? hittingObject->transform()->position() : transform()->position();
    killCharacter(from, hittingObject);
    return true;
}

void EnemyController::killCharacter(engine::Vector3 collisionDirection, engine::GameObject* killer) {
    if (ObjectGlobalInfo* info = getComponent<ObjectGlobalInfo>()) info->deactivate();
    // a kind without a ragdoll template simply leaves none; the knock-out counts all the same
    CreateRagdoll_Enemy(killer, collisionDirection, 5000, 30);
    if (LevelController* run = LevelController::instance.get()) run->UpdateBoostValue(4, false);
    if (Main* m = Main::instance.get(); m && m->GamePlayValues) m->GamePlayValues->knockouts += 1;
    engine::destroy(gameObject());
}

void EnemyController::SetBalloonObjectReference(engine::GameObject* balloon) { BalloonObject = balloon; }

void EnemyController::DestroyBalloonObjectReference() {
    if (engine::GameObject* b = BalloonObject.get()) engine::destroy(b);
    BalloonObject.reset();
}
