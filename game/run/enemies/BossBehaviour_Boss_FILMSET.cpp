#include "game/run/enemies/BossBehaviour_Boss_FILMSET.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/RotateObject.h"

ENGINE_REGISTER(BossBehaviour_Boss_FILMSET) {
    t.base<BossBaseBehaviour>();
    t.field("SweatingEffect", &BossBehaviour_Boss_FILMSET::SweatingEffect);
    t.field("Umbrella", &BossBehaviour_Boss_FILMSET::Umbrella);
    t.field("WheelsRotateScripts", &BossBehaviour_Boss_FILMSET::WheelsRotateScripts);
}

void BossBehaviour_Boss_FILMSET::update() {}
void BossBehaviour_Boss_FILMSET::StartRoutine() {}
void BossBehaviour_Boss_FILMSET::Attack(bool, const std::shared_ptr<engine::GameObject>&) {}
void BossBehaviour_Boss_FILMSET::TakeDamage() {}
void BossBehaviour_Boss_FILMSET::KillBoss() {}
void BossBehaviour_Boss_FILMSET::Jump(engine::Transform*) {}
void BossBehaviour_Boss_FILMSET::ChangeLane(float) {}
void BossBehaviour_Boss_FILMSET::ChangeLaneDone() {}
void BossBehaviour_Boss_FILMSET::Afraid() {}
void BossBehaviour_Boss_FILMSET::StripForMenu() {}
