#include "game/run/enemies/BossBehaviour_Boss_PARK.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BossBehaviour_Boss_PARK) {
    t.base<BossBaseBehaviour>();
    t.field("SweatingEffect", &BossBehaviour_Boss_PARK::SweatingEffect);
    t.field("Object_Saw_Hat", &BossBehaviour_Boss_PARK::Object_Saw_Hat);
}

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
