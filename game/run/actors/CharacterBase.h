#pragma once
// The base of every acting character of a run: the vehicle, the buddy riding on it, the hunters
// and the boss. It binds the actor to its kind's record, holds its health and movement flags,
// drives the rider's animator, lets the buddy grab hunters and turns actors into ragdolls.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class Rigidbody;
class Transform;
}  // namespace engine
class CharacterData;
class CharacterInfoAsset;
class ObjectGlobalInfo;
class SecondaryCharacterController;
class SkillAsset;

class CharacterBase : public engine::Behaviour {
public:
    CharacterBase();

    // Mount points of the actor's model by index: the buddy holds a grabbed hunter at 2, the
    // vehicle seats the buddy at 6; the other indices belong to each kind of actor.
    std::vector<engine::Ref<engine::GameObject>> extraTransforms;
    std::shared_ptr<CharacterInfoAsset> myCharacterInfoAsset;
    engine::Ref<engine::GameObject> myTransform;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Animator> anim;
    float characterRadious = 1;                                 // for the spawn-place searches
    std::shared_ptr<engine::Material> myMaterial;
    std::shared_ptr<CharacterData> myData;                      // its kind's record
    float speedBuffValue = 0;                                   // a run-speed change that fades out
    Gval::MovementMode moveMode = Gval::MovementMode::Nothing;  // the movement bits in use
    Gval::JumpMode jumpMode = Gval::JumpMode::JumpOver;
    float maxHealth = 100;
    engine::Ref<ObjectGlobalInfo> myObjectGlobalInfo;
    float health = 100;                                         // above 0 while alive
    std::shared_ptr<SkillAsset> myActiveSkillAsset;
    engine::Ref<engine::GameObject> spine;                      // the spine bone, from the identity
    bool isMyTurn = false, activateActiveSkillAfterTurnEnds = false;
    engine::Ref<engine::GameObject> onTopOfObject;
    bool fallingDown = false;

    // A change of health from a hit; true when it took effect.
    virtual bool UpdateHealth(float healthChange, engine::GameObject* hittingObject, engine::Vector3 impactDirection,
                              float hitSpeed) = 0;
    // The actor is knocked out or crashes.
    virtual void killCharacter(engine::Vector3 collisionDirection, engine::GameObject* killer) = 0;

    // Caches the actor's parts and binds it to its kind's record (enemy, playable character or
    // vehicle, by the kind's flags). Every actor calls it when it is created.
    void setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG flag = Gval::GLOBALTYPE_FLAG::Nothing);
    // Health and damage from the record: a vehicle's health is its upgrade row's (1 without a
    // table), anyone else's the base Health stat.
    void loadStats();
    float getHealth() const { return health; }
    float getMaxHealth() const { return maxHealth; }
    // True when any of the bits is set in moveMode.
    bool moveFlagCheck(Gval::MovementMode flag) const;
    void moveFlagSet(Gval::MovementMode flag);
    void moveFlagClear(Gval::MovementMode flag);
    // The jump curve's end: the vehicle on this object finishes its jump.
    void JumpDoneDel(bool playEffect);

    // The rider's animator follows the vehicle: lean, and one trigger for a move it is not in yet.
    static void setRiderAnimations(engine::Animator* animator, Gval::MovementMode move, float lean);
    static void setRiderAnimationsRampJump(engine::Animator* animator, Gval::MovementMode move, float lean, bool bigJump);

    // On a knocked-out hunter: it loses its own motion and sits in the buddy's hand for the throw.
    void GrabHoldOfEnemyCharacter(SecondaryCharacterController* buddy);
    // On the buddy during a boss fight: catches a ragdoll the vehicle touched, for a throw.
    void GrabHoldOfBossDefeatObject(engine::GameObject* grabbedObject);

    // The hunter's ragdoll in the actor's pose, kicked along the direction; none when its kind
    // has no ragdoll template.
    engine::GameObject* CreateRagdoll_Enemy(engine::GameObject* killer, engine::Vector3 collisionDirection,
                                            float extraUpForce, float extraImpactForce);
    // The rider's ragdoll; a preload comes back untouched, else it is kicked and the rider hidden.
    static engine::GameObject* CreateRagdoll_Player(ObjectGlobalInfo* objInfo, engine::GameObject* killer,
                                                    engine::Vector3 collisionDirection, bool preload);
    // The vehicle's ragdoll in its place; false when its kind has no template.
    static bool CreateRagdoll_Vehicle(ObjectGlobalInfo* objInfo, engine::GameObject* killer,
                                      engine::Vector3 collisionDirection, bool preloaded, engine::GameObject*& newInstance);
    // Throws the parts of a vehicle ragdoll: down and ahead after a fall, up and spinning after a crash.
    static void GiveRagdoll_VehicleForce(engine::GameObject* instance, ObjectGlobalInfo* objInfo, bool falling);
    // The showroom's scrapping: the vehicle's ragdoll bursts apart under `parent` and its parts
    // freeze where they fall below the vehicle.
    static engine::GameObject* CreateRagdoll_Vehicle_Menu(ObjectGlobalInfo* objInfo, engine::GameObject* parent,
                                                          engine::Vector3 collisionDirection);

    // The template of a kind's ragdoll, or none; a missing one is logged once per kind.
    static std::shared_ptr<engine::GameObject> loadRagdollTemplate(Gval::GLOBALTYPE kind);
    // The template name of a kind's ragdoll.
    static std::string ragdollName(Gval::GLOBALTYPE kind);
};
