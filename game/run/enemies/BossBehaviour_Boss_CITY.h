#pragma once
// The city's boss: shots every 0.75 s, with double shots and lane blockers on rising chances.

#include "engine/scene/Ref.h"
#include "game/run/enemies/BossBaseBehaviour.h"

class BossBehaviour_Boss_CITY : public BossBaseBehaviour {
public:
    engine::Ref<engine::GameObject> SweatingEffect;            // authored inactive
    engine::Ref<engine::GameObject> Object_Paver_Propane_Tank; // the weapon, authored inactive

    static constexpr float FiringIntervalSeconds = 0.75f;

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
