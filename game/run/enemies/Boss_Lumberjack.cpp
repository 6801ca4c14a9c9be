#include "game/run/enemies/Boss_Lumberjack.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Boss_Lumberjack) {
    t.base<CharacterBase>();
    t.field("Projectile", &Boss_Lumberjack::Projectile);
    t.field("CollisionDirection", &Boss_Lumberjack::CollisionDirection);
    t.field("UpForce", &Boss_Lumberjack::UpForce);
    t.field("ExtraImpactForce", &Boss_Lumberjack::ExtraImpactForce);
    t.method("AnimatorEventCall", &Boss_Lumberjack::AnimatorEventCall);
}

void Boss_Lumberjack::awake() { setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Nothing); }

bool Boss_Lumberjack::UpdateHealth(float, engine::GameObject*, engine::Vector3, float) { return true; }

void Boss_Lumberjack::killCharacter(engine::Vector3, engine::GameObject*) {}

void Boss_Lumberjack::AnimatorEventCall() {}
