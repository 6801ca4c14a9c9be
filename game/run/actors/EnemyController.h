#pragma once
// A hunter of the run. For now it only takes hits: the first one knocks it out, counts the
// knock-out and leaves a ragdoll in its place.

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"
#include "game/run/actors/CharacterBase.h"

namespace engine {
class GameObject;
}

// extraTransforms: entry 0 is the hunter's target point, placed by the chunk that spawns it
class EnemyController : public CharacterBase {
public:
    Gval::BLOCKERTYPE generalBlockerType = Gval::BLOCKERTYPE::None;
    bool MovementEnabled = true;                   // the hunter walks; off while it hangs from a balloon
    engine::Ref<engine::GameObject> BalloonObject;  // the balloon that carries it, if any

    void awake() override;
    // Knocks the hunter out whatever the size of the change. False, doing nothing, when it is
    // already knocked out (or has no identity to mark).
    bool UpdateHealth(float Health_change, engine::GameObject* hittingObject, engine::Vector3 impactDirection,
                      float hitSpeed) override;
    // The knock-out: the identity is gone, the run counts it, a ragdoll flies off and the hunter
    // is removed. Callers check the killed mark first.
    void killCharacter(engine::Vector3 collisionDirection, engine::GameObject* killer) override;

    // The hunter stops walking.
    void DisableMovement() { MovementEnabled = false; }
    void SetBalloonObjectReference(engine::GameObject* balloon);
    // Destroys the balloon that carries the hunter, if it is still there.
    void DestroyBalloonObjectReference();
};
