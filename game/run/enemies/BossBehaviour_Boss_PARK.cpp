#include "game/run/enemies/BossBehaviour_Boss_PARK.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BossBehaviour_Boss_PARK) { t.base<BossBaseBehaviour>(); }

void BossBehaviour_Boss_PARK::update() {}
void BossBehaviour_Boss_PARK::StartRoutine() {}
void BossBehaviour_Boss_PARK::Attack(bool, const std::shared_ptr<engine::GameObject>&) {}
void BossBehaviour_Boss_PARK::TakeDamage() {}
void BossBehaviour_Boss_PARK::KillBoss() {}
void BossBehaviour_Boss_PARK::Jump(engine::Transform*) {}
void BossBehaviour_Boss_PARK::ChangeLane(float) {}
void BossBehaviour_Boss_PARK::ChangeLaneDone() {}
void BossBehaviour_Boss_PARK::Afraid() {}
void BossBehaviour_Boss_PARK::StripForMenu() {}
