#include "game/run/enemies/BossBaseBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/BossFiringPattern.h"
#include "game/run/enemies/Boss_HP_Bar.h"
#include "game/run/actors/JumpAnimationCurve.h"

ENGINE_REGISTER(BossBaseBehaviour) {
    t.base<engine::Behaviour>();
    t.field("EnemyFiringPoints", &BossBaseBehaviour::EnemyFiringPoints);
    t.field("Effects", &BossBaseBehaviour::Effects);
    t.field("Boss_HP_Bar", &BossBaseBehaviour::Boss_HP_Bar);
    t.field("WeaponDestroyCurvature", &BossBaseBehaviour::WeaponDestroyCurvature);
    t.field("ProjectileObject", &BossBaseBehaviour::ProjectileObject);
    t.field("ProjectileObjectLaneBlocker", &BossBaseBehaviour::ProjectileObjectLaneBlocker);
    t.field("EntireLaneBlocker", &BossBaseBehaviour::EntireLaneBlocker);
    t.field("BossVehicle", &BossBaseBehaviour::BossVehicle);
    t.field("BossCharacter", &BossBaseBehaviour::BossCharacter);
    t.field("ChangeLaneCurvature", &BossBaseBehaviour::ChangeLaneCurvature);
    t.field("BossCharacterJumpsOutCurvature", &BossBaseBehaviour::BossCharacterJumpsOutCurvature);
    t.field("BossVehicleAnimator", &BossBaseBehaviour::BossVehicleAnimator);
}

void BossBaseBehaviour::awake() {}

float BossBaseBehaviour::GetNewRandomLanePosition(float lanePosition) { return lanePosition; }

engine::GameObject* BossBaseBehaviour::CreateAndReleaseEnemyRagdoll(bool, bool, bool, engine::Vector3) { return nullptr; }

void BossBaseBehaviour::JumpFromJumpPoint(engine::Transform*) {}

void BossBaseBehaviour::JumpDoneDel(bool) {}

void BossBaseBehaviour::DestroyCharacterWeapon(engine::Transform*) {}

engine::Routine BossBaseBehaviour::DestroyCharacterWeaponRoutine(engine::Ref<engine::Transform>) { co_return; }
