#pragma once
// The park's boss: it lends the player a jetpack for its first phase, fires every 0.7 s a little
// higher than the others, releases its hunters under balloons and lets hunters pass until its
// vehicle is wrecked.

#include "engine/scene/Ref.h"
#include "game/run/enemies/BossBaseBehaviour.h"

class BossBehaviour_Boss_PARK : public BossBaseBehaviour {
public:
    engine::Ref<engine::GameObject> SweatingEffect;
    engine::Ref<engine::GameObject> Object_Saw_Hat;  // the weapon
    engine::Ref<engine::GameObject> RocketInstance;  // the jetpack lent to the player

    static constexpr float FiringIntervalSeconds = 0.7f;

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
