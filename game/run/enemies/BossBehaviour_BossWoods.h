#pragma once
// The woods' boss: shots with double shots and lane blockers, at an easier pace for players who
// have only the first theme open.

#include "engine/scene/Ref.h"
#include "game/run/enemies/BossBaseBehaviour.h"

class BossBehaviour_BossWoods : public BossBaseBehaviour {
public:
    engine::Ref<engine::GameObject> chainsaw;  // the weapon
    engine::Ref<engine::GameObject> SweatingEffect;
    float DefaultLaneBlockerProjectileFiringIntervalValue = 0.7f;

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
};
