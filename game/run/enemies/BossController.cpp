#include "game/run/enemies/BossController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/CharacterInfoAsset.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(BossController) {
    t.base<engine::Behaviour>();
    t.field("BossBaseBehaviourScript", &BossController::BossBaseBehaviourScript);
    t.field("BossObjectRigidbody", &BossController::BossObjectRigidbody);
    t.field("BossObjectPhaseOnePosition", &BossController::BossObjectPhaseOnePosition);
    t.field("MyCharacterInfoAsset", &BossController::MyCharacterInfoAsset);
    t.field("MinFireEnemyIntervalTime", &BossController::MinFireEnemyIntervalTime);
    t.field("MaxFireEnemyIntervalTime", &BossController::MaxFireEnemyIntervalTime);
    t.field("DamageEffect", &BossController::DamageEffect);
    t.field("GroundLevel", &BossController::GroundLevel);
    t.field("DestroyEnemyObjects", &BossController::DestroyEnemyObjects);
}

void BossController::awake() {}

void BossController::start() {}

void BossController::onDestroy() {
    LevelController* run = LevelController::instance.get();
    if (run && run->BossObject.get() == gameObject()) run->BossObject.reset();
}

void BossController::fixedUpdate() {}

void BossController::update() {}

void BossController::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* touched = other->gameObject();
    if ((1 << touched->layer()) & Gval::layer_Jumppoint) engine::destroy(touched);
}

void BossController::HitByProjectile(engine::Transform*) {}
