#pragma once
// The player vehicle. It rides the run camera's follow object down the road, steers between the
// three lanes, jumps, ducks, takes hits and crashes (MainCharacterController.cpp); its set-up from
// the vehicle record, the item models on its mounts and the body's posture are in
// MainCharacterControllerBody.cpp.

#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/run/actors/CharacterBase.h"

namespace engine {
class BoxCollider;
class Collider;
class ParticleSystem;
}  // namespace engine
class Blocker;
class ItemAsset;
class JumpAnimationCurve;
class ObjectGlobalInfo;
class RotateObject;
class SecondaryCharacterController;
class SkillActivation;
namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class MainCharacterController : public CharacterBase {
public:
    // ---- movement, hits and crash (MainCharacterController.cpp) ----
    float speed = 60;                      // set from the record when first enabled
    float speedBuffReductionSpeed = 1;     // decay rate of speedBuffValue
    engine::Vector3 targetOffset;          // the lane target; x is the lane
    float current_X_axel_position = 0;
    float currentCameraSpeed = 24;         // the run speed, written by the follow body
    bool DeathByFalling = false;
    bool trailOn = false;                  // the trail is playing
    engine::Vector3 targetMovePoint;
    engine::Vector3 turningDir{0, 0, 1};
    Gval::MovementMode SavedMoveMode = Gval::MovementMode::Nothing;
    float BounceRecoveryTime = 0.15f;
    float currentGroundLevel = 0.5f;
    engine::Ref<engine::GameObject> groundLevelTarget;
    engine::Vector3 terrainNormal;
    float startJumpYLevel = 0;
    float turnSpeedMultiplyer = 0.004f;
    float YPositionMoveSpeed = 7;
    float HeadDownTime = 1;
    engine::Vector3 originalBoxColliderSize, originalBoxColliderCenter;
    engine::Quaternion originalRotation = engine::Quaternion::identity();
    bool DroppingDown = false;
    bool FlyingOverBigGap = false;
    engine::Ref<JumpAnimationCurve> JumpAnimationCurveScript;
    engine::Ref<engine::BoxCollider> MyBoxCollider;
    engine::Ref<SecondaryCharacterController> SecondaryCharacterControllerScript;
    // hits and health
    bool invulnerable = false;
    float lastZposition = 0;
    float invulnerabilityDistance = 10;
    bool flipCarOver = false;
    engine::Quaternion targetCarFlipRotation = engine::Quaternion::identity();

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;

    void setSpeedBuffValue(float value, float reductionSpeed);
    void setTrail(bool on);
    // The one command entry of the vehicle.
    void controlCharacter(Gval::MovementMode mode, engine::Vector3 movePoint, float distance, float jumpHeight);
    void controlCharacter(Gval::MovementMode mode) { controlCharacter(mode, engine::Vector3(), 0, 0); }
    void controlCharacter(Gval::MovementMode mode, engine::Vector3 movePoint) { controlCharacter(mode, movePoint, 0, 0); }
    // The running items (jump start, shield, spring jump); their routines add and remove them.
    std::vector<std::shared_ptr<SkillActivation>> activeItems;
    // True when a running item has that skill type: the first such item loses 1 of its time,
    // whatever the caller does with the answer (a shield absorbs one hit per unit).
    bool isItemActive(Gval::SKILLTYPE type);
    // Takes out the first running item of the same kind as the activation's item.
    void removeItem(const std::shared_ptr<SkillActivation>& activation);

    // ---- boosts (MainCharacterControllerBoost.cpp) ----
    std::shared_ptr<SkillActivation> activeSkillActivation;  // the running boost, or none
    // Starts a boost from a boost chest: its model on the boost mount, run by the model's executer.
    void activateBoost(Gval::GLOBALTYPE boostType);
    void activateSkill(std::shared_ptr<ItemAsset> itemAsset, engine::GameObject* instance, bool boostEffectEnabled);
    // The running boost ended; t is its object, removed with it.
    void skillCallBackDel(engine::GameObject* t);
    // True while a boost runs whose item is of that kind; any running boost for Boost_Any.
    bool isSkillActive(Gval::GLOBALTYPE globalType) const;

    // Both act on the run's vehicle, whichever object they are called on.
    void ForceVehiclePositionToMiddleLane();
    void ForceVehiclePositionToHigherYPosition(float yPos);
    // Ends a running jump; nothing without one.
    void finishJump();
    // The ground probe: the ground under the vehicle, or a death by falling.
    void CheckTerrainHeight();
    // A change of health; true only when this call killed the vehicle.
    bool UpdateHealth(float healthChange, engine::GameObject* hittingObject, engine::Vector3 impactDirection,
                      float hitSpeed) override;
    // The crash; no killer for a fall. Once the vehicle is dead a second call does nothing.
    void killCharacter(engine::Vector3 collisionPosition, engine::GameObject* killer) override;
    void killCharacter_Debug();
    // The obstacle rules for a touched object: true when the contact costs health; BlockerScript
    // is the obstacle they found, if any.
    bool blockerCausesDamage(engine::GameObject* other, Blocker*& BlockerScript);
    // The HUD's health bar, at most 5.
    void showHPIndication(int value, engine::GameObject* indicator, bool reduce);
    // The health the HUD's bar shows, told through the run's record.
    void reportHealth(float value, float maxValue);
    // Per-frame extras: the car flip after a hit.
    void Skidlark_Updates();

private:
    void startJump(float distance, float jumpHeight);
    void duck();
    void sideBounce(float s);
    void playBounceEffect(int slot);
    void dieByFalling();
    engine::GameObject* followObject() const;
    // The fists boost and its model, which come with the boosts.
    bool fistsBoostRunning() const;
    engine::GameObject* fistsModel() const;

public:
    // ---- set-up, item models and posture (MainCharacterControllerBody.cpp) ----
    engine::Ref<engine::GameObject> itemPositions;  // the item mount with its numbered slots
    std::vector<engine::Ref<engine::GameObject>> trailParticleSystems;
    bool cutoff_particleffects = false;
    std::vector<engine::Ref<RotateObject>> leftSideWheels, rightSideWheels;
    engine::Ref<engine::GameObject> JetPackPosition;
    std::vector<engine::Ref<engine::GameObject>> extraParticleSystems;
    engine::Vector3 rotationAngle;          // x: the body pitch in degrees
    float leanValue = 0;
    float jumpNoseTiltMultiplyer = 150;
    float tiltSpeedMultiplyaer = 1.25f;
    float afterFlipAngleInc = 0;
    engine::Vector3 FlattenedScale{1.15f, 0.65f, 1};
    float OriginalBuddyLocalPosition = 0;
    engine::Ref<engine::ParticleSystem> landingEffect;
    engine::Vector3 zeroVector;
    bool trailIsAvailable = false;          // the template has a trail to play

    // The creation steps (shadow, duck effect, collider sizes, seat height); called from awake.
    void onCreated();
    // The first-enable steps (stats, landing effect, ability items, fallback vehicle, HUD); called
    // from start.
    void onFirstEnabled();
    // Mounts the model of an item in its slot and returns it.
    engine::GameObject* equipItemModel(Gval::GLOBALTYPE globalType, bool playeffect);
    void setCharacterAnimation(Gval::MovementMode movementFlag, float value);
    void setWheelsRotation(Gval::MovementMode movementFlag);
    static void loopThroughWheelRotations(const std::vector<engine::Ref<RotateObject>>& wheels, float wheelSpeed);
    void releaseRagdolls() {}
    // Pitch, tilt, rider lean and wheels from the step's move; called by the physics step before
    // the direction flags are set.
    void updatePosture(float dt);
    // The duck's squash and body height; part of the per-frame step.
    void updateBodySquash();
    // Sets DroppingDown and plays the landing; part of the per-frame step.
    void updateLanding();
    // Lays the shadow flat at its height; after every per-frame step.
    void layShadowFlat();
    // The end of an ability item's skill: its model leaves the vehicle.
    void item_skillCallBackDel(engine::GameObject* t);

    // ---- jetpack and trails (MainCharacterControllerJetpack.cpp) ----
    // Into flight with the jetpack model (one is made when none is given), or back to the road;
    // returns the jetpack in use.
    engine::GameObject* ActivateJetpack(engine::GameObject* rocketInstance, bool enableJetPack);
    // The running boost's model starts blinking in its last 4 s; part of the per-frame step.
    void checkBoostBlink();
    // The template fields of the mounts, wheels and trails, registered with the vehicle's type.
    static void registerBodyFields(engine::TypeBuilder<MainCharacterController>& t);
};
