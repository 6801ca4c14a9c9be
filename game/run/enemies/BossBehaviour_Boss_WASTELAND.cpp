#include "game/run/enemies/BossBehaviour_Boss_WASTELAND.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/RotateObject.h"

ENGINE_REGISTER(BossBehaviour_Boss_WASTELAND) {
    t.base<BossBaseBehaviour>();
    t.field("SweatingEffect", &BossBehaviour_Boss_WASTELAND::SweatingEffect);
    t.field("Object_Paver_Propane_Tank", &BossBehaviour_Boss_WASTELAND::Object_Paver_Propane_Tank);
    t.field("projectileTypesNotToDestroyOverride", &BossBehaviour_Boss_WASTELAND::projectileTypesNotToDestroyOverride);
    t.field("WheelsRotateScripts", &BossBehaviour_Boss_WASTELAND::WheelsRotateScripts);
}

void BossBehaviour_Boss_WASTELAND::update() {}
void BossBehaviour_Boss_WASTELAND::StartRoutine() {}
void BossBehaviour_Boss_WASTELAND::Attack(bool, const std::shared_ptr<engine::GameObject>&) {}
void BossBehaviour_Boss_WASTELAND::TakeDamage() {}
void BossBehaviour_Boss_WASTELAND::KillBoss() {}
void BossBehaviour_Boss_WASTELAND::Jump(engine::Transform*) {}
void BossBehaviour_Boss_WASTELAND::ChangeLane(float) {}
void BossBehaviour_Boss_WASTELAND::ChangeLaneDone() {}
void BossBehaviour_Boss_WASTELAND::Afraid() {}
void BossBehaviour_Boss_WASTELAND::StripForMenu() {}
void BossBehaviour_Boss_WASTELAND::start() {}
void BossBehaviour_Boss_WASTELAND::CheckSpawnEntireLaneBlocker() {}
void BossBehaviour_Boss_WASTELAND::SpawnEntireBlockerToLane(int) {}
void BossBehaviour_Boss_WASTELAND::SpawnEntireBlockerObject(engine::Vector3) {}
void BossBehaviour_Boss_WASTELAND::CheckSpawnBlocker() {}
bool BossBehaviour_Boss_WASTELAND::IsLaneFreeForSpawn(float) { return false; }
int BossBehaviour_Boss_WASTELAND::LaneIndexOf(float) { return -1; }
