/*
 * Ties the city boss to BossBaseBehaviour in the type registry and exposes its two object
 * references as named fields; the overrides have empty bodies, so a call that reaches them through
 * the base class, such as StartRoutine or TakeDamage, has no effect here.
 */
#include "game/run/enemies/BossBehaviour_Boss_CITY.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BossBehaviour_Boss_CITY) {
    t.base<BossBaseBehaviour>();
    t.field("SweatingEffect", &BossBehaviour_Boss_CITY::SweatingEffect);
    t.field("Object_Paver_Propane_Tank", &BossBehaviour_Boss_CITY::Object_Paver_Propane_Tank);
}

void BossBehaviour_Boss_CITY::update() {}
void BossBehaviour_Boss_CITY::StartRoutine() {}
void BossBehaviour_Boss_CITY::Attack(bool, const std::shared_ptr<engine::GameObject>&) {}
void BossBehaviour_Boss_CITY::TakeDamage() {}
void BossBehaviour_Boss_CITY::KillBoss() {}
void BossBehaviour_Boss_CITY::Jump(engine::Transform*) {}
void BossBehaviour_Boss_CITY::ChangeLane(float) {}
void BossBehaviour_Boss_CITY::ChangeLaneDone() {}
void BossBehaviour_Boss_CITY::Afraid() {}
void BossBehaviour_Boss_CITY::StripForMenu() {}
