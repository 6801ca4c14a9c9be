#pragma once
// The boss of a run: it drives in from far ahead to its attack position, rides with the player
// while its theme's behaviour fires, releases hanging hunters on a timer, loses health to thrown
// hunters, and in its second phase runs on foot ahead of the player, smashing what stands in its
// way and falling back until the player catches it.

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class BossBaseBehaviour;
class CharacterInfoAsset;

class BossController : public engine::Behaviour {
public:
    engine::Ref<::BossBaseBehaviour> BossBaseBehaviourScript;  // authored
    engine::Ref<engine::Rigidbody> BossObjectRigidbody;        // the model group's body while it drives in
    engine::Ref<engine::Transform> BossObjectPhaseOnePosition; // where the model group drives to
    std::shared_ptr<CharacterInfoAsset> MyCharacterInfoAsset;  // the boss kind
    float MinFireEnemyIntervalTime = 6;
    float MaxFireEnemyIntervalTime = 9;
    engine::Ref<engine::GameObject> DamageEffect;  // on at 3 health, its first child at 1
    float GroundLevel = 0;                         // height of the boss object and its shots
    engine::Ref<engine::Rigidbody> FollowObjectRigidbody;  // the run camera's follow body
    bool DestroyEnemyObjects = true;
    int ProjectilePhaseTwoIdCreated = 0;           // the swung projectile the boss ignores
    engine::Ref<engine::Transform> BossModels;
    std::vector<Gval::GLOBALTYPE> projectileTypesNotToDestroy;
    engine::Ref<engine::Transform> TargetObject;
    engine::Ref<engine::Rigidbody> myRigidbody;
    float Health = 0;
    bool InAttackPosition = false;
    float IntervalSinceLastEnemyFire = 0;
    int ChangeLaneChance = 20;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(engine::Collider* other) override;
    // One thrown hunter reached the boss in its first phase.
    void HitByProjectile(engine::Transform* hitTransform);
    // Starts the behaviour's fight routine once: at the controller's first enable, or later, when
    // the behaviour wakes after the controller (components of a template wake in their order).
    void StartBehaviourRoutineOnce();

private:
    bool behaviourRoutineStarted_ = false;
    bool enabledOnce_ = false;
    // The behaviour, or none (a boss without one fights as in its first phase).
    BossBaseBehaviour* behaviour() const;
    bool inPhaseTwo() const;
    void arrive(float dt);
    void stepPhaseOne(float dt);
    void stepPhaseTwo(float dt);
    void stepAfraid(float dt);
    void stepLaneChange(float dt);
    void touchedRagdoll(engine::GameObject* other, bool phaseTwo);
    void touchedHunter(engine::GameObject* other, bool phaseTwo);
    void touchedBlocker(engine::GameObject* other, bool phaseTwo);
    // The lane-change roll of a smash in the second phase, then the swing or the hit animation.
    void rollLaneChange();
};
