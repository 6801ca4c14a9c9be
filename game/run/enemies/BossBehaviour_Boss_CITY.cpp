#include "game/run/enemies/BossBehaviour_Boss_CITY.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BossBehaviour_Boss_CITY) {
    t.base<BossBaseBehaviour>().order(1);  // after the controller: its heights are the last word
    t.field("SweatingEffect", &BossBehaviour_Boss_CITY::SweatingEffect);
    t.field("Object_Paver_Propane_Tank", &BossBehaviour_Boss_CITY::Object_Paver_Propane_Tank);
}

void BossBehaviour_Boss_CITY::update() {
    if (BossInternalState == BOSSINTERNALSTATE::PHASE_TWO) {
        PhaseTwoStep();
        return;
    }
    FiringStep(FiringIntervalSeconds, [this] { DoubleShotTurn(true); });
}

void BossBehaviour_Boss_CITY::StartRoutine() { StartRoutineShared(); }
void BossBehaviour_Boss_CITY::Attack(bool DoubleShot, const std::shared_ptr<engine::GameObject>& projectile) {
    AttackShared(DoubleShot, projectile, false);
}
void BossBehaviour_Boss_CITY::TakeDamage() { TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS::game_boss_excavator_gethit, 1); }
void BossBehaviour_Boss_CITY::KillBoss() { KillBossShared(Object_Paver_Propane_Tank.get(), engine::Vector3()); }
void BossBehaviour_Boss_CITY::Jump(engine::Transform* JumpObject) { JumpFromJumpPoint(JumpObject); }
void BossBehaviour_Boss_CITY::ChangeLane(float) { ChangeLaneShared(); }
void BossBehaviour_Boss_CITY::ChangeLaneDone() { ChangeLaneDoneShared(); }
void BossBehaviour_Boss_CITY::Afraid() { AfraidShared(SweatingEffect, Object_Paver_Propane_Tank); }
void BossBehaviour_Boss_CITY::StripForMenu() {}
