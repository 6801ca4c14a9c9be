#pragma once
// The film set's boss: a shot every 0.55 s, either an ordinary one or a lane blocker on a rising
// chance; its wheels stand still in the menu.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/run/enemies/BossBaseBehaviour.h"

class RotateObject;

class BossBehaviour_Boss_FILMSET : public BossBaseBehaviour {
public:
    engine::Ref<engine::GameObject> SweatingEffect;
    engine::Ref<engine::GameObject> Umbrella;  // the weapon
    std::vector<engine::Ref<RotateObject>> WheelsRotateScripts;

    static constexpr float FiringIntervalSeconds = 0.55f;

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
