#include "game/run/enemies/BossBehaviour_BossWoods.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BossBehaviour_BossWoods) {
    t.base<BossBaseBehaviour>();
    t.field("chainsaw", &BossBehaviour_BossWoods::chainsaw);
    t.field("SweatingEffect", &BossBehaviour_BossWoods::SweatingEffect);
    t.field("DefaultLaneBlockerProjectileFiringIntervalValue",
            &BossBehaviour_BossWoods::DefaultLaneBlockerProjectileFiringIntervalValue);
}

void BossBehaviour_BossWoods::update() {}
void BossBehaviour_BossWoods::StartRoutine() {}
void BossBehaviour_BossWoods::Attack(bool, const std::shared_ptr<engine::GameObject>&) {}
void BossBehaviour_BossWoods::TakeDamage() {}
void BossBehaviour_BossWoods::KillBoss() {}
void BossBehaviour_BossWoods::Jump(engine::Transform*) {}
void BossBehaviour_BossWoods::ChangeLane(float) {}
void BossBehaviour_BossWoods::ChangeLaneDone() {}
void BossBehaviour_BossWoods::Afraid() {}
void BossBehaviour_BossWoods::StripForMenu() {}
void BossBehaviour_BossWoods::start() {}
