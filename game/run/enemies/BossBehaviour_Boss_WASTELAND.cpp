/*
 * Lays obstacles by distance driven instead of firing by time. The start method draws one pattern
 * for the fight, and update measures the boss's travel along z to step through its rows: walls
 * repeat while a row is active, single blockers appear at their own distances, and a gap follows
 * each row. Both spawning steps read the same row and the same distance counter, and both need
 * PreviousPosition to be refreshed once a frame, after the walls have used it. PHASE_TWO stops all
 * laying.
 */
#include "game/run/enemies/BossBehaviour_Boss_WASTELAND.h"

#include <cmath>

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
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/LaneBlockPatternAsset.h"
#include "game/run/world/props/RotateObject.h"

ENGINE_REGISTER(BossBehaviour_Boss_WASTELAND) {
    t.base<BossBaseBehaviour>().order(1);  // after the controller: its heights are the last word
    t.field("SweatingEffect", &BossBehaviour_Boss_WASTELAND::SweatingEffect);
    t.field("Object_Paver_Propane_Tank", &BossBehaviour_Boss_WASTELAND::Object_Paver_Propane_Tank);
    t.field("projectileTypesNotToDestroyOverride", &BossBehaviour_Boss_WASTELAND::projectileTypesNotToDestroyOverride);
    t.field("WheelsRotateScripts", &BossBehaviour_Boss_WASTELAND::WheelsRotateScripts);
}

namespace {

constexpr float kAhead = 115;              // walls and blockers land this far ahead of the boss object
constexpr float kWallSpacing = 50;         // travel between two sets of walls in a row
constexpr float kGapBetweenRows = 35;      // travel between the end of a row and the next
constexpr float kBlockerLifetime = 5;
constexpr float kLaneIndexTolerance = 0.01f;  // in lane widths

}  // namespace

void BossBehaviour_Boss_WASTELAND::start() {
    LaneBlockPatternAssets = engine::Resources::loadAll<LaneBlockPatternAsset>("XFiles/LaneBlockPatterns");
    if (LaneBlockPatternAssets.empty())
        engine::Log::error("XFiles/LaneBlockPatterns: no LaneBlockPatternAsset; the boss lays no patterns");
    // The index is drawn once and kept for the fight. With no patterns loaded, CurrentRow finds it
    // out of range and returns null, so nothing is laid.
    LaneBlockPatternIndex = engine::Random::range(0, int(LaneBlockPatternAssets.size()));
    // The assignment replaces the controller's whole list; it does not add to it.
    if (BossController* controller = BossControllerScript.get())
        controller->projectileTypesNotToDestroy = projectileTypesNotToDestroyOverride;
}

void BossBehaviour_Boss_WASTELAND::update() {
    if (FiringStartDelay > 0) {
        FiringStartDelay -= engine::Time::deltaTime();
        if (FiringStartDelay > 0) return;
        // Travel made during the delay must not count. With the position taken now, the first
        // measured travel is 0 and the opening gap starts from here.
        PreviousPosition = transform()->position();
    }
    if (BossInternalState == BOSSINTERNALSTATE::PHASE_TWO) {
        PhaseTwoStep();
        return;
    }
    const float travel = transform()->position().z - PreviousPosition.z;
    FiringDistanceEntireBlocker -= travel;
    // The gap starts at 35, so the first row begins only after that much travel.
    if (GapBetweenPatternChange > 0) GapBetweenPatternChange -= travel;
    else CheckSpawnEntireLaneBlocker();
    // CheckSpawnEntireLaneBlocker works out the same travel from PreviousPosition, so this must
    // come after it; refreshed earlier, the travel would read 0 and the row would never advance.
    PreviousPosition = transform()->position();
    CheckSpawnBlocker();
}

void BossBehaviour_Boss_WASTELAND::StartRoutine() {
    StartRoutineShared();
    PreviousPosition = transform()->position();
}

// No step of this boss fires a timed shot; the shared shot serves should anything ask for one.
void BossBehaviour_Boss_WASTELAND::Attack(bool DoubleShot, const std::shared_ptr<engine::GameObject>& projectile) {
    AttackShared(DoubleShot, projectile, false);
}
void BossBehaviour_Boss_WASTELAND::TakeDamage() {
    TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS::game_boss_excavator_gethit, 1);
}
void BossBehaviour_Boss_WASTELAND::KillBoss() { KillBossShared(Object_Paver_Propane_Tank.get(), engine::Vector3()); }
void BossBehaviour_Boss_WASTELAND::Jump(engine::Transform* JumpObject) { JumpFromJumpPoint(JumpObject); }
void BossBehaviour_Boss_WASTELAND::ChangeLane(float) { ChangeLaneShared(); }
void BossBehaviour_Boss_WASTELAND::ChangeLaneDone() { ChangeLaneDoneShared(); }
void BossBehaviour_Boss_WASTELAND::Afraid() { AfraidShared(SweatingEffect, Object_Paver_Propane_Tank); }

void BossBehaviour_Boss_WASTELAND::StripForMenu() {
    // the wheels stand still in the menu
    for (const auto& wheel : WheelsRotateScripts)
        if (RotateObject* r = wheel.get()) engine::destroy(r);
}

// Returns a pointer into the pattern itself, so callers change the asset's own row, including its
// BlockerInstantiated flags. A row index out of range falls back to the first row.
LaneBlockPatternAsset::BlockedLaneValues* BossBehaviour_Boss_WASTELAND::CurrentRow() {
    if (LaneBlockPatternIndex < 0 || size_t(LaneBlockPatternIndex) >= LaneBlockPatternAssets.size()) return nullptr;
    LaneBlockPatternAsset* pattern = LaneBlockPatternAssets[size_t(LaneBlockPatternIndex)].get();
    if (!pattern || pattern->LaneBlockPattern.empty()) return nullptr;
    if (LaneBlockPatternCurrentIndex < 0 || size_t(LaneBlockPatternCurrentIndex) >= pattern->LaneBlockPattern.size())
        LaneBlockPatternCurrentIndex = 0;
    return &pattern->LaneBlockPattern[size_t(LaneBlockPatternCurrentIndex)];
}

void BossBehaviour_Boss_WASTELAND::CheckSpawnEntireLaneBlocker() {
    LaneBlockPatternAsset::BlockedLaneValues* row = CurrentRow();
    if (!row) return;
    // For a DistanceActive of 120, walls come at about 0, 50 and 100, the row ends once 120 is
    // reached, and the next starts 35 later. A row with DistanceActive 0 ends at once without
    // walls.
    if (row->DistanceActive <= ChangeEntireLaneBlockerPatternDistance) {
        // the row is over: its blockers may come again next time round, after a gap
        for (auto& b : row->BlockersToInstantiate) b.BlockerInstantiated = false;
        const int rows = int(LaneBlockPatternAssets[size_t(LaneBlockPatternIndex)]->LaneBlockPattern.size());
        // CurrentRow has already ruled out an empty pattern, so the divisor is at least 1. After
        // the last row the pattern starts again, and a single row repeats itself.
        LaneBlockPatternCurrentIndex = (LaneBlockPatternCurrentIndex + 1) % rows;
        ChangeEntireLaneBlockerPatternDistance = 0;
        // Zero makes the next row put up its first walls as soon as the gap is over.
        EntireLaneBlockerSpawnNewDistance = 0;
        GapBetweenPatternChange = kGapBetweenRows;
        return;
    }
    if (EntireLaneBlockerSpawnNewDistance <= 0) {
        for (size_t i = 0; i < row->LanesBlocked.size(); ++i)
            if (row->LanesBlocked[i]) SpawnEntireBlockerToLane(int(i));
        EntireLaneBlockerSpawnNewDistance = kWallSpacing;
    }
    const float travel = transform()->position().z - PreviousPosition.z;
    ChangeEntireLaneBlockerPatternDistance += travel;
    EntireLaneBlockerSpawnNewDistance -= travel;
}

void BossBehaviour_Boss_WASTELAND::SpawnEntireBlockerToLane(int i) {
    // Lanes 0, 1 and 2 stand at x -10, 0 and 10; further entries in LanesBlocked are ignored.
    if (i < 0 || i > 2) return;
    const float ground = BossControllerScript ? BossControllerScript->GroundLevel : 0.0f;
    SpawnEntireBlockerObject(engine::Vector3(-10.0f + 10.0f * float(i), ground, transform()->position().z + kAhead));
}

void BossBehaviour_Boss_WASTELAND::SpawnEntireBlockerObject(engine::Vector3 pos) {
    // kept in the ring of shots, so that the wreck of the vehicle clears it away
    FireIntoRing(EntireLaneBlocker, pos);
}

void BossBehaviour_Boss_WASTELAND::CheckSpawnBlocker() {
    LaneBlockPatternAsset::BlockedLaneValues* row = CurrentRow();
    if (!row) return;
    const float z = transform()->position().z;
    for (auto& b : row->BlockersToInstantiate) {
        // The comparison is strict, so during a gap, when the distance stands at 0, a blocker
        // authored at distance 0 waits until its row is under way.
        if (b.BlockerInstantiated || !(b.BlockerInstantiationDistance < ChangeEntireLaneBlockerPatternDistance))
            continue;
        const bool lane = IsLaneFreeForSpawn(b.XAxel);
        // Marked before the choice below, so each entry is used up once per pass of the row, even
        // when a hunter takes its place or it has no object.
        b.BlockerInstantiated = true;
        // The hunter needs a lane that the row marks as blocked. Otherwise ReleaseRagdoll stays
        // set and a later blocker can take it.
        if (lane && ReleaseRagdoll) {
            // a due hunter hangs where this blocker would have stood
            ReleaseRagdoll = false;
            CreateAndReleaseEnemyRagdoll(false, false, true, engine::Vector3(b.XAxel, 0.75f, z + kAhead));
        } else if (b.BlockerObject) {
            const float ground = BossControllerScript ? BossControllerScript->GroundLevel : 0.0f;
            // These blockers stay out of the ring of shots, so they are given a time to be
            // destroyed.
            engine::destroy(engine::instantiate(b.BlockerObject, engine::Vector3(b.XAxel, ground, z + kAhead),
                                                engine::Quaternion::identity()),
                            kBlockerLifetime);
        }
    }
}

bool BossBehaviour_Boss_WASTELAND::IsLaneFreeForSpawn(float laneXValue) {
    const LaneBlockPatternAsset::BlockedLaneValues* row = CurrentRow();
    const int lane = LaneIndexOf(laneXValue);
    if (!row || lane < 0 || size_t(lane) >= row->LanesBlocked.size()) return false;
    // The result is the row's LanesBlocked entry: true for a lane the row closes with walls, false
    // for an open one, for an x off the lanes or when there is no row.
    return row->LanesBlocked[size_t(lane)];
}

int BossBehaviour_Boss_WASTELAND::LaneIndexOf(float x) {
    // walls and blockers read the lanes alike: x -10, 0, +10 are lanes 0, 1, 2
    if (!std::isfinite(x)) return -1;
    const float f = (x + 10) / 10;
    const float nearest = std::round(f);
    // The tolerance is 0.1 units of x: 10.05 gives 2.005 and lane 2, while 5 gives 1.5 and is
    // refused.
    if (std::fabs(f - nearest) > kLaneIndexTolerance || nearest < 0 || nearest > 2) return -1;
    return int(nearest);
}
