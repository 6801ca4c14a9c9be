#pragma once
// The wasteland's boss: no timed shots. It lays authored lane-block patterns on the road ahead,
// rows of walls closing lanes for a stretch, single blockers in each row and, when a hanging
// hunter is due, the hunter in place of a blocker.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/LaneBlockPatternAsset.h"

class RotateObject;

class BossBehaviour_Boss_WASTELAND : public BossBaseBehaviour {
public:
    engine::Ref<engine::GameObject> SweatingEffect;
    engine::Ref<engine::GameObject> Object_Paver_Propane_Tank;  // the weapon; may be none
    std::vector<Gval::GLOBALTYPE> projectileTypesNotToDestroyOverride;
    std::vector<engine::Ref<RotateObject>> WheelsRotateScripts;

    // ---- the pattern state ----
    std::vector<std::shared_ptr<LaneBlockPatternAsset>> LaneBlockPatternAssets;
    int LaneBlockPatternIndex = 0;
    int LaneBlockPatternCurrentIndex = 0;
    float FiringDistanceEntireBlocker = 10;
    engine::Vector3 PreviousPosition;
    float FiringStartDelay = 1;
    float ChangeEntireLaneBlockerPatternDistance = 0;
    float EntireLaneBlockerSpawnNewDistance = 0;
    float GapBetweenPatternChange = 35;

    void start() override;
    void update() override;
    void StartRoutine() override;
    void Attack(bool DoubleShot, const std::shared_ptr<engine::GameObject>& projectile) override;
    void TakeDamage() override;
    void KillBoss() override;
    void Jump(engine::Transform* JumpObject) override;
    void ChangeLane(float lane) override;
    void ChangeLaneDone() override;
    void Afraid() override;
    void StripForMenu() override;

    void CheckSpawnEntireLaneBlocker();
    void SpawnEntireBlockerToLane(int i);
    void SpawnEntireBlockerObject(engine::Vector3 pos);
    void CheckSpawnBlocker();
    bool IsLaneFreeForSpawn(float laneXValue);
    // The lane index of an x on the road, (x + 10) / 10 within a small tolerance; -1 off the lanes.
    static int LaneIndexOf(float x);

private:
    // The current row of this fight's pattern, or null when there is none to lay.
    LaneBlockPatternAsset::BlockedLaneValues* CurrentRow();
};
