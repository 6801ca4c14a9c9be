/*
 * Feeds the tunnel with content by keeping the spawner a fixed offset ahead of a target and
 * dropping something whenever it passes the next pattern point. Waking loads the patterns and
 * picks one; StartSpawning then fixes the origin, and update does nothing until a target is set.
 * Each point passed leads to one spawn attempt and the choice of the next point, while a separate
 * countdown refills the diggers. Disabling destroys what is left and picks a pattern for the next
 * run.
 */
#include "game/run/world/road/CustomChunkSpawner.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/enemies/BossFiringPattern.h"
#include "game/run/world/pickups/KoinGeneratorUnderground.h"
#include "game/run/world/props/MoveRigidBody.h"

ENGINE_REGISTER(CustomChunkSpawner) {
    t.base<engine::Behaviour>();
    t.field("ChanceToRandomEnemy", &CustomChunkSpawner::ChanceToRandomEnemy);
    t.field("EnemyObjects", &CustomChunkSpawner::EnemyObjects);
    t.field("ChanceToRandomObject", &CustomChunkSpawner::ChanceToRandomObject);
    t.field("BlockerObjets", &CustomChunkSpawner::BlockerObjets);
    t.field("HowManyDrivingEnemiesOnView", &CustomChunkSpawner::HowManyDrivingEnemiesOnView);
    t.field("HowFastToSpawnNewDrivingEnemy", &CustomChunkSpawner::HowFastToSpawnNewDrivingEnemy);
    t.field("DrivingEnemyPrefabs", &CustomChunkSpawner::DrivingEnemyPrefabs);
    t.field("DrivingEnemiesDrivingDistances", &CustomChunkSpawner::DrivingEnemiesDrivingDistances);
    t.field("MaximumSpeedTowardsPlayer", &CustomChunkSpawner::MaximumSpeedTowardsPlayer);
    t.field("TurnToTunnelsPoint", &CustomChunkSpawner::TurnToTunnelsPoint);
    t.field("DistanceToStopSpawning", &CustomChunkSpawner::DistanceToStopSpawning);
}

namespace {
constexpr const char* kPatternFolder = "Prefabs/General/CustomSpawningPatterns";
}

void CustomChunkSpawner::awake() {
    // The public field itself counts down in update, so its authored value is kept here to restart
    // the countdown after each digger.
    OriginalHowFastToSpawnNewDrivingEnemy = HowFastToSpawnNewDrivingEnemy;
    MyTransform = gameObject();
    SpawningPatterns = engine::Resources::loadAll<engine::GameObject>(kPatternFolder);
    pickPattern();
}

// Patterns without points are left out because setNextSpawningPoint indexes the list without
// checking for an empty one. The shared pointer aliases the template: it points at the component
// but keeps the whole loaded object alive.
void CustomChunkSpawner::pickPattern() {
    CustomSpawningPatternScript.reset();
    std::vector<std::shared_ptr<BossFiringPattern>> usable;
    for (const auto& t : SpawningPatterns)
        if (BossFiringPattern* p = t ? t->getComponent<BossFiringPattern>() : nullptr)
            if (!p->ProjectileFiringPositions.empty()) usable.emplace_back(t, p);
    if (usable.empty()) {
        engine::Log::warning("No spawning pattern with points in ", kPatternFolder, ": the tunnel stays empty");
        return;
    }
    CustomSpawningPatternScript = usable[size_t(engine::Random::range(0, int(usable.size())))];
}

void CustomChunkSpawner::StartSpawning(engine::GameObject* targetObject) {
    PatternIndex = 0;
    TargetObject = targetObject;
    if (!targetObject) return;
    const engine::Vector3 p = targetObject->transform()->position() + engine::Vector3(0, 0, ForwardOffset);
    // The move comes before setNextSpawningPoint, which reads the spawner's own position.
    transform()->setPosition(p);
    StartSpawningPoint = p;
    OriginalStartPoint = p;
    setNextSpawningPoint();
}

void CustomChunkSpawner::setNextSpawningPoint() {
    if (!CustomSpawningPatternScript) {
        // without a pattern nothing is ever due
        NextSpawningPoint = transform()->position() + engine::Vector3(0, 0, 1e9f);
        return;
    }
    const auto& points = CustomSpawningPatternScript->ProjectileFiringPositions;
    // A pattern picked later may be shorter than the one the index was counted on, so an index out
    // of range restarts at the first point.
    if (PatternIndex < 0 || size_t(PatternIndex) >= points.size()) PatternIndex = 0;
    NextSpawningPoint = StartSpawningPoint + points[size_t(PatternIndex)];
    ++PatternIndex;
    if (size_t(PatternIndex) >= points.size()) {
        // the next pass of the same pattern starts where the spawner stands now
        StartSpawningPoint = transform()->position();
        PatternIndex = 0;
    }
}

void CustomChunkSpawner::update() {
    engine::GameObject* target = TargetObject.get();
    if (!target) return;
    transform()->setPosition(target->transform()->position() + engine::Vector3(0, 0, ForwardOffset));
    // The origin already lies ForwardOffset ahead. With the defaults and a target starting at z 0,
    // the origin is 200 and spawning ends once the target passes 1200, for diggers as well.
    if (target->transform()->position().z - OriginalStartPoint.z > DistanceToStopSpawning) return;

    // At most one point is handled per frame; if a long frame passes several, the rest follow in
    // later frames.
    if (transform()->position().z > NextSpawningPoint.z) {
        spawnOne();
        setNextSpawningPoint();
    }

    // The countdown runs only while a digger is wanted. One that has just died still counts here,
    // as dead entries are removed further down, so its replacement's countdown starts a frame
    // later.
    if (int(SpawnedDrivingEnemies.size()) < HowManyDrivingEnemiesOnView) {
        HowFastToSpawnNewDrivingEnemy -= engine::Time::deltaTime();
        if (HowFastToSpawnNewDrivingEnemy <= 0) spawnDigger();
    }
    // Walking backwards keeps the indices still to be visited valid after an erase.
    for (size_t i = SpawnedDrivingEnemies.size(); i-- > 0;)
        if (!SpawnedDrivingEnemies[i].get()) SpawnedDrivingEnemies.erase(SpawnedDrivingEnemies.begin() + long(i));
}

void CustomChunkSpawner::spawnOne() {
    // r in 0..enemy+blocker weights, both ends in: r up to the enemy weight is an enemy
    const int r = engine::Random::range(0, ChanceToRandomEnemy + ChanceToRandomObject + 1);
    const bool enemy = r <= ChanceToRandomEnemy;
    const auto& pool = enemy ? EnemyObjects : BlockerObjets;
    // An empty pool or slot leaves this point bare; update moves on to the next point regardless.
    if (pool.empty()) return;
    const auto& pick = pool[size_t(engine::Random::range(0, int(pool.size())))];
    if (!pick) return;
    // New objects become siblings of the spawner, not children, since it moves every frame and
    // would drag them along.
    engine::Transform* parent = transform()->parent();
    engine::GameObject* g = engine::instantiate(pick, NextSpawningPoint, engine::Quaternion::identity(), parent);
    // Speeds end up between the limit and zero. With a limit of -20, -35 becomes -20 and 5 becomes
    // 0; a limit of zero or above stops the mover.
    if (enemy)
        if (auto* mover = g->getComponent<MoveRigidBody>())
            mover->speed = std::clamp(mover->speed, std::min(MaximumSpeedTowardsPlayer, 0.f), 0.f);
    SpawnedEnemisAndBlocker.push_back(g);
}

float CustomChunkSpawner::nextDrivingDistance() {
    const int n = int(DrivingEnemiesDrivingDistances.size());
    if (n == 0) return 0;
    // The index starts at -1, so the first advance lands on entry 0, and the modulo wraps it after
    // the last.
    auto advance = [&] { DrivingEnemiesDrivingDistanceIndex = (DrivingEnemiesDrivingDistanceIndex + 1) % n; };
    advance();
    // a distance a living digger drives at is passed over; the search gives up after 101 checks
    int checks = 0;
    for (size_t i = 0; i < SpawnedDrivingEnemies.size() && checks < 101; ++i, ++checks) {
        engine::GameObject* g = SpawnedDrivingEnemies[i].get();
        auto* digger = g ? g->getComponent<KoinGeneratorUnderground>() : nullptr;
        if (digger && digger->DistanceFromFollowTarget == DrivingEnemiesDrivingDistances[size_t(DrivingEnemiesDrivingDistanceIndex)]) {
            advance();
            // The loop's increment wraps this back to 0. With distances 50, 80, 110 and a digger
            // living at 80, a search arriving at 80 moves on to 110 and checks all diggers again.
            i = size_t(-1);  // from the first again
        }
    }
    return DrivingEnemiesDrivingDistances[size_t(DrivingEnemiesDrivingDistanceIndex)];
}

void CustomChunkSpawner::spawnDigger() {
    // Restarting the countdown before the checks means that a missing prefab or distance list is
    // tried again after a full interval, not every frame.
    HowFastToSpawnNewDrivingEnemy = OriginalHowFastToSpawnNewDrivingEnemy;
    if (DrivingEnemyPrefabs.empty() || !DrivingEnemyPrefabs[0] || DrivingEnemiesDrivingDistances.empty()) return;
    // Sides alternate: the initial 0 gives -30, then 30, then -30 again.
    DrivingEnemySpawnPositionX = DrivingEnemySpawnPositionX == -30 ? 30.f : -30.f;
    const float distance = nextDrivingDistance();
    engine::GameObject* g = engine::instantiate(DrivingEnemyPrefabs[0],
                                                engine::Vector3(0, 0, transform()->position().z + distance),
                                                engine::Quaternion::identity());
    if (auto* digger = g->getComponent<KoinGeneratorUnderground>())
        digger->SetStartValues(distance, engine::Vector3(DrivingEnemySpawnPositionX, 0, -distance), TurnToTunnelsPoint.get());
    g->setActive(true);
    SpawnedDrivingEnemies.push_back(g);
}

void CustomChunkSpawner::onDisable() {
    // the stream's leftovers go with it; the next boost gets a fresh pattern
    for (auto& r : SpawnedEnemisAndBlocker)
        if (engine::GameObject* g = r.get()) engine::destroy(g);
    for (auto& r : SpawnedDrivingEnemies)
        if (engine::GameObject* g = r.get()) engine::destroy(g);
    SpawnedEnemisAndBlocker.clear();
    SpawnedDrivingEnemies.clear();
    pickPattern();
}
