// The fight skeleton the themes' bosses share: the shot, the ring of the last three shots, the
// second phase's per-frame step, the hit reaction, the end of each phase, the afraid reaction and
// the lane-change triggers.
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/enemies/Balloon.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/BossDialogHandler.h"
#include "game/run/enemies/BossFiringPattern.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/props/RotateObject.h"

namespace {

constexpr float kShotDistanceAhead = 115;  // shots land this far ahead of the boss object
constexpr float kShotLifetime = 5;
constexpr float kLaneTolerance = 0.1f;     // how close an x must be to a lane to count as on it

bool onLane(float x, float lane) { return std::fabs(x - lane) < kLaneTolerance; }

// The run's display is up (its handle names a live object); a hit's line waits for it.
bool runDisplayUp(const LevelController* run) {
    if (!run) return false;
    const auto& hud = run->MenuCanvas_game_charactersScript;
    return engine::Object::fromHandle(hud.rawIndex(), hud.rawGeneration()) != nullptr;
}

void playSound(const engine::Vector3& at, AudioResLoad::SOUNDEFFCLIPS sound, float volume) {
    if (AudioLoading* audio = AudioLoading::instance.get()) audio->playAudioInSpot(at, sound, volume, false);
}

void setTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get()) a->setTrigger(trigger);
}

// Only the local y is replaced; x and z are read back and kept, so a sideways lane change survives
// the height written here.
void setLocalHeight(engine::Transform* t, float y) {
    engine::Vector3 p = t->localPosition();
    p.y = y;
    t->setLocalPosition(p);
}

}  // namespace

float BossBaseBehaviour::GroundLevelOfShots() const {
    const BossController* c = BossControllerScript.get();
    return c ? c->GroundLevel : 0.0f;
}

// StartRoutineShared fills MyTransform; until then the component's own transform gives the
// position.
float BossBaseBehaviour::BossZ() const {
    const engine::Transform* t = MyTransform.get();
    return (t ? t : transform())->position().z;
}

// The result differs from the last single shot's lane, so a double shot covers a second lane
// instead of doubling the first. With the last shot at x = -10, a roll of 1 gives 10 and a roll of
// 0 gives 0. AttackShared stores that position after a single shot, so the single shot has to come
// first.
float BossBaseBehaviour::DoubleShotLane() const {
    // a random 1 takes the first of the two lanes, 0 the second
    const float x = LastFiredProjectilePosition.x;
    if (onLane(x, 0)) return engine::Random::range(0, 2) == 1 ? 10.0f : -10.0f;
    if (onLane(x, -10)) return engine::Random::range(0, 2) == 1 ? 10.0f : 0.0f;
    if (onLane(x, 10)) return engine::Random::range(0, 2) == 1 ? -10.0f : 0.0f;
    return 0;  // a pattern row between lanes: the middle
}

// One turn of the boss's fire: it takes the current pattern row, then sends either a due hunter or
// a shot to that row's x. A single shot also moves the pattern on; a double shot leaves the index
// and the stored position alone.
void BossBaseBehaviour::AttackShared(bool doubleShot, const std::shared_ptr<engine::GameObject>& projectile,
                                     bool park) {
    const BossFiringPattern* pattern = BossFiringPatternScript.get();
    if (!pattern || pattern->ProjectileFiringPositions.empty()) return;  // nothing to fire along
    const auto& rows = pattern->ProjectileFiringPositions;
    // The index may come from a longer pattern, so it is checked against this one. The
    // empty-pattern return above guarantees that row 0 exists and that the modulo below never
    // divides by zero.
    if (FiringPatternIndex < 0 || size_t(FiringPatternIndex) >= rows.size()) FiringPatternIndex = 0;
    const engine::Vector3 row = rows[size_t(FiringPatternIndex)];
    const float z = BossZ();
    engine::Vector3 pos(row.x, GroundLevelOfShots(), z + kShotDistanceAhead);
    if (doubleShot) pos.x = DoubleShotLane();

    // The flag is cleared before the hunter is built, so one request uses up one turn even if no
    // hunter comes of it. After a single shot the index has already moved on, so a double shot's
    // hunter stands on the next row's lane.
    if (ReleaseRagdoll) {
        // the due hunter takes this turn's place, on the row's lane even for a double shot
        ReleaseRagdoll = false;
        if (!park) {
            CreateAndReleaseEnemyRagdoll(false, false, true, engine::Vector3(row.x, 0.75f, z + kShotDistanceAhead));
        } else if (LevelController* run = LevelController::instance.get()) {
            // the park's hunter hangs under a balloon, where the lent jetpack flies: at the height
            // of the balloon wave's hunters, just under the jetpack's ceiling
            const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
            // Without the config asset the ceiling counts as 50, which puts the hunter at 47.5.
            const float height = (g ? g->JetPackFlyingCeiling : 50) * 0.95f;
            engine::GameObject* hunter = run->BalloonFlyEnemyIntheAir(engine::Vector3(row.x, height, z + 105), true);
            if (hunter) {
                hunter->transform()->setRotation(engine::Quaternion::Euler(-90, -180, 0));
                const auto& children = hunter->transform()->children();
                if (!children.empty()) {
                    engine::Transform* last = children.back();
                    last->setLocalRotation(engine::Quaternion::Euler(0, 180, 0));
                    // The component alone is destroyed, not the child object, so the child stays
                    // attached to the hunter without its Balloon behaviour.
                    if (Balloon* b = last->gameObject()->getComponent<Balloon>()) engine::destroy(b);
                }
                auto* swing = hunter->addComponent<RotateObject>();
                swing->axis = engine::Vector3(1, 0, 0);
                swing->speed = 130;
                swing->setEnabled(true);
                swing->stopAfterDegrees = 90;
                engine::destroy(hunter, 7);
            }
        }
    } else {
        FireIntoRing(projectile, park ? pos + engine::Vector3::up() * 1.5f : pos);
    }

    // A hunter's turn passes through here too, so the pattern advances whether or not a shot was
    // fired. With three rows the index runs 0, 1, 2, 0. The stored position is the plain one,
    // without the park's lift of 1.5.
    if (!doubleShot) {
        FiringPatternIndex = (FiringPatternIndex + 1) % int(rows.size());
        LastFiredProjectilePosition = pos;
    }
}

// Remembers the shot so that PhaseOneIsOverBossDefaultSettings can destroy it with the vehicle.
// Overwriting a slot only drops the reference: the older shot stays on the road until its own
// lifetime ends. A missing template returns null and leaves the ring as it was.
engine::GameObject* BossBaseBehaviour::FireIntoRing(const std::shared_ptr<engine::GameObject>& projectile,
                                                    engine::Vector3 pos) {
    if (!projectile) return nullptr;
    engine::GameObject* shot = engine::instantiate(projectile, pos, engine::Quaternion::identity());
    shot->setActive(true);
    engine::destroy(shot, kShotLifetime);
    if (LastFiredProjectilesIndex < 0 || size_t(LastFiredProjectilesIndex) >= LastFiredProjectiles.size())
        LastFiredProjectilesIndex = 0;
    LastFiredProjectiles[size_t(LastFiredProjectilesIndex)] = shot;
    LastFiredProjectilesIndex = (LastFiredProjectilesIndex + 1) % int(LastFiredProjectiles.size());
    return shot;
}

void BossBaseBehaviour::PhaseTwoStep() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* character = BossCharacter.get();
    if (BossCharacterIsJumpingOff && character) {
        // the character leaps out of the wreck, turning to face the player and shrinking to its running size
        character->setLocalRotation(
            engine::Quaternion::Slerp(character->localRotation(), engine::Quaternion::Euler(0, -180, 0), 7 * dt));
        character->setLocalScale(
            engine::Vector3::Lerp(character->localScale(), engine::Vector3(0.75f, 0.75f, 0.75f), 5 * dt));
        setLocalHeight(character, BossCharacterJumpsOutCurvature.evaluate(JumpingOffCurveTime));
        JumpingOffCurveTime += dt;
        if (JumpingOffCurveTime >= BossCharacterJumpsOutCurvature.length()) {
            BossCharacterIsJumpingOff = false;
            // The last sample may lie short of the curve's end, so the height is set to exactly 0
            // once the leap is over.
            setLocalHeight(character, 0);
        }
    } else if (BossCharacterIsJumpingOff) {
        BossCharacterIsJumpingOff = false;  // no character to carry through the jump
    }
    if (!BossCharacterIsNowInKnockOutDistance)
        BossCharacterFallingBehindPosition -= dt * ReduceFallingBehindDeltaTimeMultiplyer;
    // This runs after the leap, so if both are active in one frame the lane jump's height is the
    // one that stays.
    if (jumping && character)
        if (const JumpAnimationCurve* curve = JumpAnimationCurveScript.get()) setLocalHeight(character, curve->yPosition);
    // The countdown has no floor: 0.5 left after 0.6 seconds becomes -0.1. Test it against zero
    // with an inequality, not for equality.
    LaneChangeDisabledTime -= dt;
}

// Sound and hit animation play in either phase, the spoken line only in the first. The display is
// checked before GetDialog, so no line is requested while there is nowhere to show it.
void BossBaseBehaviour::TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS sound, float volume) {
    playSound(transform()->position(), sound, volume);
    setTrigger(CharacterAnimator, "takehit");
    if (BossInternalState != BOSSINTERNALSTATE::PHASE_ONE) return;
    BossDialogHandler* dialog = gameObject()->getComponent<BossDialogHandler>();
    std::string line;
    if (dialog && runDisplayUp(LevelController::instance.get()) && dialog->GetDialog(line))
        HudNotices::post(HudNotice::BossBubble, {.text = line});
}

// Only the first sound is played here; the other overload plays the second, so the hit trigger and
// the spoken line still happen once per hit.
void BossBaseBehaviour::TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS first, float firstVolume,
                                         AudioResLoad::SOUNDEFFCLIPS second, float secondVolume) {
    playSound(transform()->position(), first, firstVolume);
    TakeDamageShared(second, secondVolume);
}

// Called for both endings: in the first phase it wrecks the vehicle and switches to the second,
// where a later call ends the fight. The two callbacks belong to the first ending only. The
// earlier one still finds the vehicle and the first-phase state in place; the later one runs when
// the switch is complete.
void BossBaseBehaviour::KillBossShared(engine::GameObject* weapon, engine::Vector3 koinOffset,
                                       const std::function<void()>& beforePhaseOneEnd,
                                       const std::function<void()>& afterPhaseOneEnd) {
    if (Defeated) return;
    if (BossInternalState == BOSSINTERNALSTATE::PHASE_TWO) {
        // a second player collider in the step that wrecked the vehicle must not end the fight too
        if (PhaseOneEndFrame == engine::Time::frameCount()) return;
        // This call must come before the flag is set here: it returns at once when Defeated is
        // already true, and the loot and theme unlock would be skipped.
        BossIsDefeatedUpdateDataAndCreateEndRagdollWithEffects();
        Defeated = true;
        return;
    }
    if (PhaseOneEnded) return;

    if (beforePhaseOneEnd) beforePhaseOneEnd();
    // The same order matters here: with PhaseOneEnded already set, this call would return without
    // the slowdown, the clearing of shots or the wreck.
    PhaseOneIsOverBossDefaultSettings();
    PhaseOneEnded = true;
    PhaseOneEndFrame = engine::Time::frameCount();

    if (engine::Transform* vehicle = BossVehicle.get()) engine::destroy(vehicle->gameObject());
    BossInternalState = BOSSINTERNALSTATE::PHASE_TWO;

    engine::Transform* character = BossCharacter.get();
    // Taken before the character's height is reset, so the explosions appear where it sat in the
    // vehicle, not at ground level.
    const engine::Vector3 at = character ? character->position() : transform()->position();
    if (character) setLocalHeight(character, 0);
    setTrigger(CharacterAnimator, "run");
    // Hands the leap over to PhaseTwoStep, which moves the character each frame and clears the
    // flag at the end of the curve.
    BossCharacterIsJumpingOff = true;

    // the wreck bursts on both sides of the character
    if (auto explosion = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Explosion_Huge)) {
        const engine::Vector3 right = character ? character->right() : engine::Vector3::right();
        for (float side : {3.0f, -3.0f})
            engine::destroy(engine::instantiate(explosion, at + right * side, engine::Quaternion::identity()), 2);
    }
    if (engine::GameObject* player = Gval::transform_player.get())
        playSound(player->transform()->position(), AudioResLoad::SOUNDEFFCLIPS::game_boss_excavator_explosion, 1);

    // from now on the character, not the vehicle, makes the boss's sound
    if (auto* source = gameObject()->getComponent<engine::AudioSource>()) source->setEnabled(false);
    if (character)
        if (auto* source = character->gameObject()->getComponent<engine::AudioSource>()) source->setEnabled(true);

    if (weapon) weapon->setActive(true);
    // ThrowKoins uses only the z of its target, so of the offset only z shifts the burst; x comes
    // from the spawn directions and height from the row number.
    ThrowKoins(engine::Vector3(at.x, 0, at.z) + koinOffset);
    if (afterPhaseOneEnd) afterPhaseOneEnd();
}

// The sweating effect's active state records that the first scare has happened. With no effect the
// branch is entered on each call, but the weapon reference is reset after the throw, so the weapon
// still goes only once.
void BossBaseBehaviour::AfraidShared(engine::Ref<engine::GameObject>& sweatingEffect,
                                     engine::Ref<engine::GameObject>& weapon) {
    engine::GameObject* sweat = sweatingEffect.get();
    if (!sweat || !sweat->activeSelf()) {
        // the first scare: the boss starts sweating and throws its weapon away
        if (sweat) sweat->setActive(true);
        if (engine::GameObject* w = weapon.get()) {
            DestroyCharacterWeapon(w->transform());
            weapon.reset();
        }
    }
    if (!jumping) setTrigger(CharacterAnimator, "headt");
}

void BossBaseBehaviour::ChangeLaneShared() { setTrigger(CharacterAnimator, "jumpim"); }

// While the boss is jumping the run trigger is held back, so it cannot cut into the jump
// animation.
void BossBaseBehaviour::ChangeLaneDoneShared() {
    if (!jumping) setTrigger(CharacterAnimator, "run");
}

// Needed before the first attack: AttackShared fires nothing until a pattern is linked. The old
// link is dropped first, so a failed load leaves no earlier pattern in use.
void BossBaseBehaviour::StartRoutineShared() {
    MyTransform = transform();
    FiringPatterns = engine::Resources::loadAll<engine::GameObject>("Prefabs/General/BossFiringPatterns");
    BossFiringPatternScript.reset();
    if (FiringPatterns.empty()) {
        engine::Log::error("Prefabs/General/BossFiringPatterns: no firing pattern; the boss fires no shots");
        return;
    }
    // The upper bound is exclusive: four patterns give a pick from 0 to 3, each a valid index.
    const int pick = engine::Random::range(0, int(FiringPatterns.size()));
    BossFiringPatternScript = FiringPatterns[size_t(pick)]->getComponent<BossFiringPattern>();
    if (!BossFiringPatternScript)
        engine::Log::error("Prefabs/General/BossFiringPatterns: a pattern without BossFiringPattern");
}

// Fires a single shot each turn, then at most one extra. Both chances grow every turn, so a long
// run without extras makes one more likely. The single shot goes first because DoubleShotLane
// picks the extra's lane from it.
void BossBaseBehaviour::DoubleShotTurn(bool laneBlockerOnceBuiltUp) {
    Attack(false, ProjectileObject);
    DoubleShotPossibility += 25;
    LaneBlockerProjectilePossibility += 10;
    const int r = engine::Random::range(0, 100);
    if (r <= DoubleShotPossibility) {
        // the city's double shot reads the lane-blocker chance as it now stands and leaves it be
        DoubleShotPossibility = -25;
        // With the flag false the extra is a lane blocker every time. With it true the chance must
        // exceed 30: built up from -10 it reads 0, 10, 20, 30, 40, so the fifth turn is the first
        // to qualify.
        const bool blocker = !laneBlockerOnceBuiltUp || LaneBlockerProjectilePossibility > 30;
        Attack(true, blocker ? ProjectileObjectLaneBlocker : ProjectileObject);
    } else if (r <= LaneBlockerProjectilePossibility) {
        LaneBlockerProjectilePossibility = -10;
        Attack(true, ProjectileObjectLaneBlocker);
    }
}
