#pragma once
// The tunnel's road content while the underground boost runs: a point that runs ahead of the
// camera's follow target drops one enemy or one blocker at each point of a spawning pattern, until
// the target has gone DistanceToStopSpawning beyond where the stream began. It also keeps a number
// of diggers driving ahead of the player.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class BossFiringPattern;

class CustomChunkSpawner : public engine::Behaviour {
public:
    int ChanceToRandomEnemy = 5;  // weight of an enemy at a spawn point
    std::vector<std::shared_ptr<engine::GameObject>> EnemyObjects;
    int ChanceToRandomObject = 5;  // weight of a blocker at a spawn point
    std::vector<std::shared_ptr<engine::GameObject>> BlockerObjets;
    int HowManyDrivingEnemiesOnView = 1;
    float HowFastToSpawnNewDrivingEnemy = 2;  // seconds to the next digger
    std::vector<std::shared_ptr<engine::GameObject>> DrivingEnemyPrefabs;  // only the first is used
    std::vector<float> DrivingEnemiesDrivingDistances;                     // given to the diggers in turn
    float MaximumSpeedTowardsPlayer = 0;  // the most negative speed a spawned mover may have
    engine::Ref<engine::GameObject> TurnToTunnelsPoint;
    float DistanceToStopSpawning = 1000;

    engine::Vector3 OriginalStartPoint;
    std::vector<std::shared_ptr<engine::GameObject>> SpawningPatterns;
    std::shared_ptr<BossFiringPattern> CustomSpawningPatternScript;
    float OriginalHowFastToSpawnNewDrivingEnemy = 2;
    engine::Ref<engine::GameObject> MyTransform;
    engine::Ref<engine::GameObject> TargetObject;
    engine::Vector3 NextSpawningPoint;
    engine::Vector3 StartSpawningPoint;
    int PatternIndex = 0;
    float ForwardOffset = 200;
    int DrivingEnemiesDrivingDistanceIndex = -1;
    float DrivingEnemySpawnPositionX = 0;  // side of the last digger: -30 or 30
    std::vector<engine::Ref<engine::GameObject>> SpawnedEnemisAndBlocker;
    std::vector<engine::Ref<engine::GameObject>> SpawnedDrivingEnemies;

    void awake() override;
    void update() override;
    void onDisable() override;

    // Starts a stream running ahead of the target.
    void StartSpawning(engine::GameObject* targetObject);

private:
    void pickPattern();
    void spawnOne();
    void setNextSpawningPoint();
    float nextDrivingDistance();
    void spawnDigger();
};
