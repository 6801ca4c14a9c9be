#pragma once
// The boss character of every theme: it takes no damage, swings its projectile when its throw
// animation says so, and at the defeat becomes a ragdoll that leaves the boss loot chest.

#include <memory>

#include "engine/core/Vector3.h"
#include "game/run/actors/CharacterBase.h"

namespace engine {
class GameObject;
}

class Boss_Lumberjack : public CharacterBase {
public:
    std::shared_ptr<engine::GameObject> Projectile;  // swung in the second phase
    engine::Vector3 CollisionDirection;              // authored
    float UpForce = 7000;
    float ExtraImpactForce = 10;

    void awake() override;
    // The boss character takes no damage: always true, nothing changes.
    bool UpdateHealth(float healthChange, engine::GameObject* hittingObject, engine::Vector3 impactDirection,
                      float hitSpeed) override;
    // Death and loot; both arguments are ignored.
    void killCharacter(engine::Vector3 collisionDirection, engine::GameObject* killer) override;
    // The swing animation's event: the projectile is let go.
    void AnimatorEventCall();
};
