// The run controller's boost meter, boost chests and balloon wave.

#include "engine/scene/GameObject.h"
#include "game/run/world/LevelController.h"

void LevelController::UpdateBoostValue(float value, bool resetValue) {
    if (resetValue) {
        boostValue = 0;
        boostChestAvailable = false;
        return;
    }
    boostValue += value;
}

Gval::GLOBALTYPE LevelController::GetRandomBoostType(Gval::GLOBALTYPE) { return Gval::GLOBALTYPE::None; }

void LevelController::CheckSpawnBoost(engine::GameObject*) {}

void LevelController::InitBalloonFlyEnemies() {}

void LevelController::EndBalloonFlyEnemies() {}

engine::GameObject* LevelController::BalloonFlyEnemyIntheAir(engine::Vector3, bool) { return nullptr; }

engine::GameObject* LevelController::CreateBalloonFlyingEnemyObject(engine::Vector3, EnemyController*& enemy) {
    enemy = nullptr;
    return nullptr;
}

void LevelController::CheckBalloonFlyingEnemiesDistanceDestroy() {}

void LevelController::stepBalloonWave(float) {}
