#pragma once
// The base of every theme's boss behaviour. It holds what the fight shares: the two phases, the
// shots fired so far, the boss character's jump-out, lane changes, jumps and fall-back in the
// second phase, the hanging hunters it releases, the discarded weapon, and the end of each phase.
// Each theme's boss derives from it and supplies the nine fight operations and its per-frame step.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/AudioResLoad.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/playerdata/UserData.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class Boss_HP_Bar;
class BossController;
class BossFiringPattern;
class JumpAnimationCurve;

class BossBaseBehaviour : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(BOSSINTERNALSTATE, int,
        PHASE_ONE = 0,
        PHASE_TWO = 1);

    std::vector<engine::Ref<engine::Transform>> EnemyFiringPoints;  // authored
    std::vector<engine::Ref<engine::Transform>> Effects;            // removed when shown in the menu
    engine::Ref<::Boss_HP_Bar> Boss_HP_Bar;
    engine::AnimationCurve WeaponDestroyCurvature;       // height of a discarded weapon over time
    std::shared_ptr<engine::GameObject> ProjectileObject;             // the ordinary shot
    std::shared_ptr<engine::GameObject> ProjectileObjectLaneBlocker;  // the lane-blocker shot; may be none
    std::shared_ptr<engine::GameObject> EntireLaneBlocker;            // a wall across one lane
    engine::Ref<engine::Transform> BossVehicle;          // wrecked at the end of the first phase
    engine::Ref<engine::Transform> BossCharacter;        // carries Boss_Lumberjack, animator, jump curve, sound
    engine::AnimationCurve ChangeLaneCurvature;          // hop height during a lane change
    engine::AnimationCurve BossCharacterJumpsOutCurvature;
    engine::Ref<engine::Animator> BossVehicleAnimator;   // authored, not driven by code
    BOSSINTERNALSTATE BossInternalState = BOSSINTERNALSTATE::PHASE_ONE;
    float TargetLanePosition = 0;  // the boss object's x, easing towards LanePosition
    float LanePosition = 0;        // -10, 0 or +10
    float LaneChangeDisabledTime = 0;
    bool ChangingLane = false;
    float ChangingLaneCurveTime = 0;
    bool AfraidEnabled = false;    // never cleared
    float NextAfraidTime = 0;
    bool jumping = false;
    float SwingingpProjectileTime = 2;
    float ReduceFallingBehindDeltaTimeMultiplyer = 3.5f;  // fall-back speed, units per second
    bool ReleaseRagdoll = false;   // a hanging hunter comes with the next shot
    bool BossCharacterIsNowInKnockOutDistance = false;
    float BossCharacterFallingBehindPosition = 0;  // offset along the road from the follow body
    int LastFiredProjectilesIndex = 0;
    std::array<engine::Ref<engine::GameObject>, 3> LastFiredProjectiles;
    engine::Vector3 LastFiredProjectilePosition;
    float FiringInterval = 3;      // the first shot comes 3 s after creation
    int DoubleShotPossibility = 0;
    int LaneBlockerProjectilePossibility = 0;
    bool BossCharacterIsJumpingOff = false;
    float JumpingOffCurveTime = 0;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<BossController> BossControllerScript;
    int FiringPatternIndex = 0;
    std::vector<std::shared_ptr<engine::GameObject>> FiringPatterns;
    engine::Ref<engine::Animator> CharacterAnimator;
    engine::Ref<BossFiringPattern> BossFiringPatternScript;
    engine::Ref<JumpAnimationCurve> JumpAnimationCurveScript;
    std::shared_ptr<engine::GameObject> RagdollPrefab;  // the theme's hunter ragdoll, loaded once
    std::array<engine::Vector3, 5> RandomDroppedRagdollRotations{
        engine::Vector3(52.3f, -218.3f, -63.8f), engine::Vector3(109, -143, -164), engine::Vector3(52, -211, -64),
        engine::Vector3(-109, 95, -86), engine::Vector3(-94, 111, -87)};
    std::array<engine::Vector3, 5> KoinBurstSpawnDirections{
        engine::Vector3(-3.5f, 2, 0), engine::Vector3(-1.75f, 2, 0), engine::Vector3(0, 2, 0),
        engine::Vector3(1.75f, 2, 0), engine::Vector3(3.5f, 2, 0)};

    // ---- the fight operations every theme's boss supplies ----
    virtual void StartRoutine() = 0;
    virtual void Attack(bool DoubleShot, const std::shared_ptr<engine::GameObject>& projectile) = 0;
    virtual void TakeDamage() = 0;
    virtual void KillBoss() = 0;
    virtual void Jump(engine::Transform* JumpObject) = 0;
    virtual void ChangeLane(float lane) = 0;
    virtual void ChangeLaneDone() = 0;
    virtual void Afraid() = 0;
    virtual void StripForMenu() = 0;

    // Links the boss to the run, takes the character's animator and jump curve, shows the first
    // line of dialog and counts the attempt.
    void awake() override;

    // ---- shared operations of the fight ----
    // The next lane: the middle from an outer lane, else an outer lane at random.
    float GetNewRandomLanePosition(float lanePosition);
    // A hunter ragdoll hanging in the air at releasePosition until the buddy grabs it.
    engine::GameObject* CreateAndReleaseEnemyRagdoll(bool throwRagdollHigh, bool throwRagdollLow, bool makeKinematic,
                                                     engine::Vector3 releasePosition);
    void JumpFromJumpPoint(engine::Transform* JumpObject);
    void JumpDoneDel(bool playEffect);
    // Throws the weapon away on its curve; it is gone after 2 s.
    void DestroyCharacterWeapon(engine::Transform* target);
    engine::Routine DestroyCharacterWeaponRoutine(engine::Ref<engine::Transform> target);

    // ---- the end of the first phase, the koin burst and the defeat ----
    void PreventBlockerSpawningWhenBossDead();
    void PhaseOneIsOverBossDefaultSettings();
    void CreatePhaseOneRagdoll();
    // The koin burst: kKoinBurstRows rows of falling koins, kKoinBurstRowsPerFrame of them this
    // frame and as many in each frame after, until all are thrown.
    void ThrowKoins(engine::Vector3 targetPosition);
    static constexpr int kKoinBurstRows = 34;
    static constexpr int kKoinBurstRowSpacing = 3;
    static constexpr int kKoinBurstRowsPerFrame = 3;
    void BossIsDefeatedUpdateDataAndCreateEndRagdollWithEffects();

    // Latches: each end runs once per fight, whatever contacts arrive after it.
    bool PhaseOneEnded = false;
    bool Defeated = false;

    // ---- what the fight has the menu do (set by the menu's side; nothing happens without it) ----
    // A tutorial hint on a road object: it opens TutorialId once the player comes within
    // DistanceToPlayer, and sets the player's UserDataValue slot to 1.
    struct TutorialHint {
        Loc::ID TutorialId{};
        UserData::IntValues UserDataValue{};
        float DistanceToPlayer = 0;
    };
    static inline void (*attachTutorialHint)(engine::GameObject* object, const TutorialHint& hint) = nullptr;
    // The first defeat has opened theme: its page opens the next time the home view does, and the
    // menu button has news.
    static inline void (*themeOpened)(Gval::THEME theme) = nullptr;
    // The menu button has news (a boss hunt's goal is reached).
    static inline void (*menuNews)() = nullptr;

protected:
    // ---- the skeleton the themes' bosses share ----
    // The start of the fight: the boss's own node and one of the firing patterns at random.
    void StartRoutineShared();
    // One turn of the shared shot: a hanging hunter when one is due, else the projectile on the
    // pattern's lane (or, for a double shot, a lane beside the last single shot). The park boss
    // lifts its shots and swaps the hanging hunter for one under a balloon.
    void AttackShared(bool doubleShot, const std::shared_ptr<engine::GameObject>& projectile, bool park);
    // Places a shot at pos: switched on, gone after 5 s, kept in the ring of the last three.
    engine::GameObject* FireIntoRing(const std::shared_ptr<engine::GameObject>& projectile, engine::Vector3 pos);
    // The second phase's per-frame step: the jump-out, the fall-back, the jump height, the
    // lane-change cool-down.
    void PhaseTwoStep();
    // The hit sound(s), the "takehit" trigger and, in the first phase, the next line of dialog.
    void TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS sound, float volume);
    void TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS first, float firstVolume, AudioResLoad::SOUNDEFFCLIPS second,
                          float secondVolume);
    // A theme's KillBoss: in the first phase the vehicle is wrecked and the character jumps out
    // with its weapon (when there is one) and the koin burst goes to the character's place plus
    // koinOffset; in the second phase, the defeat. beforePhaseOneEnd and afterPhaseOneEnd are a
    // theme's own steps around the first phase's end. Each end runs once per fight, and a defeat
    // never comes in the frame the vehicle was wrecked.
    void KillBossShared(engine::GameObject* weapon, engine::Vector3 koinOffset,
                        const std::function<void()>& beforePhaseOneEnd = {},
                        const std::function<void()>& afterPhaseOneEnd = {});
    // The character turns afraid: sweat, the weapon thrown away (weapon is cleared), "headt".
    void AfraidShared(engine::Ref<engine::GameObject>& sweatingEffect, engine::Ref<engine::GameObject>& weapon);
    // "jumpim" at a lane change; "run" once it is done, unless jumping.
    void ChangeLaneShared();
    void ChangeLaneDoneShared();
    // The first-phase shot timer of the shooting themes: runs rule every interval seconds.
    template <class Rule>
    void FiringStep(float interval, Rule rule);

    // A turn of the woods' and the city's bosses: a single shot, then perhaps a second beside it,
    // on chances that build up each turn. The woods' second shot is always a lane blocker; the
    // city's only once the lane-blocker chance is above 30.
    void DoubleShotTurn(bool laneBlockerOnceBuiltUp);
    // The x of a double shot: a lane beside the last single shot's.
    float DoubleShotLane() const;
    // The height the boss's shots and walls stand on.
    float GroundLevelOfShots() const;
    // The boss object's z, from which shots are placed 115 ahead.
    float BossZ() const;

    int PhaseOneEndFrame = -1;  // the frame the vehicle was wrecked in
};

template <class Rule>
void BossBaseBehaviour::FiringStep(float interval, Rule rule) {
    FiringInterval -= engine::Time::deltaTime();
    if (FiringInterval > 0) return;
    rule();
    FiringInterval = interval;
}
