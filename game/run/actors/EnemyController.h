#pragma once
// A hunter of the run. It walks back and forth between where its chunk put it and its patrol
// marker, turns afraid and stands shaking once the vehicle is near, falls when the obstacle it
// stands on is smashed, and is knocked out by any hit: the knock-out always scores, then the buddy
// grabs it, or it flies off as a ragdoll (or on a throw curve), or its balloon pops.

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/run/actors/CharacterBase.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
class Collider;
class GameObject;
}  // namespace engine
class AIMover;
class AnimatorEnumAsset;
class SecondaryCharacterController;

// extraTransforms: entry 0 is the patrol marker, placed by the chunk that spawns it
class EnemyController : public CharacterBase {
public:
    Gval::BLOCKERTYPE generalBlockerType = Gval::BLOCKERTYPE::None;
    engine::Ref<engine::CapsuleCollider> capsuleColliderComp;
    engine::Ref<engine::BoxCollider> boxColliderComp;
    bool Afraid = false;  // the vehicle came near; never cleared
    engine::Ref<AIMover> AIMoverScript;
    engine::Quaternion afraidRotation;  // toward the vehicle, taken when it turned afraid
    engine::Vector3 startpoint, endpoint;
    engine::Ref<engine::GameObject> BalloonObjectReference;  // the balloon it hangs from in the balloon wave
    bool CheckObjectUnder = true;                            // the ground check runs
    engine::Ref<engine::GameObject> ObjectUnderMe;           // the obstacle it stands on
    int CheckUnderObjectDestroyedInterval = 3;               // frames to the next ground check
    engine::Vector3 TargetVector;

    static constexpr float afraidDistance = 24;  // the vehicle closer than this frightens it
    static constexpr float grabLateral = 5;      // farther to the side of the vehicle it is not grabbed
    static constexpr int groundCheckEvery = 15;  // frames
    static constexpr float boostPerKnockOut = 4;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider* other) override;

    // Knocks the hunter out whatever the size of the change. False, doing nothing, when it is
    // already knocked out (or has no identity to mark).
    bool UpdateHealth(float Health_change, engine::GameObject* hittingObject, engine::Vector3 impactDirection,
                      float hitSpeed) override;
    // The knock-out. Callers check the killed mark first.
    void killCharacter(engine::Vector3 collisionDirection, engine::GameObject* killer) override;

    // A new end point; the walk starts over from the start point toward it.
    void SetCustomEndpoint(engine::Vector3 endpoint);
    // The hunter stops walking: its walker is switched off.
    void DisableMovement();
    void SetBalloonObjectReference(engine::GameObject* t);
    // Destroys the balloon that carries the hunter, if it is still there.
    void DestroyBalloonObjectReference();

    // Events of the hunter's animations; a hunter has nothing to do on them.
    void AnimatorEventFinished(int) {}
    void AnimatorEnumCall(std::shared_ptr<AnimatorEnumAsset>) {}
    void SkillCallBackDel(engine::GameObject*) {}
    void AnimatorAttackValue(float) {}
    void AnimatorAttackValueSpeed(float) {}
    void AnimatorEventCall() {}

    // Whether a knock-out by killer now hands the hunter to the buddy's hand.
    bool buddyCanGrab(const SecondaryCharacterController* buddy, const engine::GameObject* killer) const;

private:
    void probeGround();
    void checkGround();
    void fallWithoutKnockOut();
};
