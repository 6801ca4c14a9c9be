/*
 * Moves the boss through both phases of the fight and turns contacts into damage, lane changes or
 * the end of a phase. Physics steps place the body relative to the object it follows, while frame
 * steps run the timers and the character's local height. The theme's behaviour holds the phase and
 * most of the shared state, such as lane, jump and fear; this class writes that state and calls
 * back into KillBoss, TakeDamage, Jump, ChangeLane and Afraid. Awake prepares the health and the
 * health bar, and the behaviour's routine starts once the controller is enabled and the two are
 * linked.
 */
#include "game/run/enemies/BossController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/Boss_HP_Bar.h"
#include "game/run/enemies/FlyingAnimationCurveRagdoll.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"

// Runs before the theme's behaviour: in the second phase both write the character's local
// position, and the behaviour's jump-out and jump heights must come last.
ENGINE_REGISTER(BossController) {
    t.base<engine::Behaviour>().order(-5);
    t.field("BossBaseBehaviourScript", &BossController::BossBaseBehaviourScript);
    t.field("BossObjectRigidbody", &BossController::BossObjectRigidbody);
    t.field("BossObjectPhaseOnePosition", &BossController::BossObjectPhaseOnePosition);
    t.field("MyCharacterInfoAsset", &BossController::MyCharacterInfoAsset);
    t.field("MinFireEnemyIntervalTime", &BossController::MinFireEnemyIntervalTime);
    t.field("MaxFireEnemyIntervalTime", &BossController::MaxFireEnemyIntervalTime);
    t.field("DamageEffect", &BossController::DamageEffect);
    t.field("GroundLevel", &BossController::GroundLevel);
    t.field("DestroyEnemyObjects", &BossController::DestroyEnemyObjects);
}

namespace {

using Vector3 = engine::Vector3;

float playerZ() {
    // Without a player object the answer is 0, a real position on the road, so a caller that must
    // tell the two apart has to check the player itself, as stepAfraid does.
    engine::GameObject* v = Gval::transform_player.get();
    return v ? v->transform()->position().z : 0;
}

void trigger(engine::Animator* a, const char* name) {
    if (a) a->setTrigger(name);
}

}  // namespace

BossBaseBehaviour* BossController::behaviour() const { return BossBaseBehaviourScript.get(); }

// True only when a behaviour exists. The second-phase steps and contact handlers rely on this and
// use the behaviour without a null check.
bool BossController::inPhaseTwo() const {
    BossBaseBehaviour* b = behaviour();
    return b && b->BossInternalState == BossBaseBehaviour::BOSSINTERNALSTATE::PHASE_TWO;
}

void BossController::awake() {
    const std::string name = gameObject()->name();
    // The transform is kept separately because arrive destroys this rigidbody once the boss is in
    // place.
    if (engine::Rigidbody* models = BossObjectRigidbody.get()) BossModels = models->transform();
    TargetObject = BossObjectPhaseOnePosition;
    myRigidbody = getComponent<engine::Rigidbody>();

    const ItemAsset* stats = MyCharacterInfoAsset ? MyCharacterInfoAsset->myBaseStats.get() : nullptr;
    if (stats && !stats->stats.empty()) {
        Health = stats->stats[0].flatValue;
        // a boss needs some health to be fought: one that is not above 0 is said once and the
        // boss takes 1, as a vehicle does
        if (!(Health > 0) || !std::isfinite(Health)) {
            // Written as a negated comparison so that NaN is caught too; infinity needs the second
            // test.
            engine::Log::once(engine::LogLevel::Error, stats->resourcePath() + ": field stats[0].flatValue: " +
                                                           engine::formatFloat(Health) + " is not above 0: the boss " +
                                                           name + " takes 1");
            Health = 1;
        }
    } else engine::Log::once(engine::LogLevel::Warning, "BossController on " + name + ": MyCharacterInfoAsset needs a base stat, the health (0 meanwhile)");

    // the boss's own shots pass through it
    auto kindOf = [](const std::shared_ptr<engine::GameObject>& t) {
        const ObjectGlobalInfo* info = t ? t->getComponent<ObjectGlobalInfo>() : nullptr;
        return info ? info->globalType : Gval::GLOBALTYPE::None;
    };
    BossBaseBehaviour* b = behaviour();
    // A behaviour or a projectile that is missing adds None to the list.
    projectileTypesNotToDestroy = {kindOf(b ? b->ProjectileObject : nullptr),
                                   kindOf(b ? b->ProjectileObjectLaneBlocker : nullptr)};

    // The bar counts whole points: a health of 7.5 is shown as 7 of 7.
    const int h = int(Health);
    if (::Boss_HP_Bar* bar = b ? b->Boss_HP_Bar.get() : nullptr) bar->SetHealthBar(h, h);
    IntervalSinceLastEnemyFire = engine::Random::range(MinFireEnemyIntervalTime, MaxFireEnemyIntervalTime);
}

void BossController::start() {}

void BossController::onEnable() {
    enabledOnce_ = true;
    StartBehaviourRoutineOnce();
}

// May be called repeatedly and at any time: it does nothing until the controller has been enabled
// and the behaviour points back to it, then starts the routine once. A call from onEnable that
// comes before the link is simply dropped, so another call must follow the linking.
void BossController::StartBehaviourRoutineOnce() {
    BossBaseBehaviour* b = behaviour();
    // the behaviour links itself to the controller when it wakes; before that it is not ready
    if (behaviourRoutineStarted_ || !enabledOnce_ || !b || b->BossControllerScript.get() != this) return;
    // Set before the call, so that a nested call cannot start the routine a second time.
    behaviourRoutineStarted_ = true;
    b->StartRoutine();
}

void BossController::onDestroy() {
    LevelController* run = LevelController::instance.get();
    // Clears the run's reference only while it still names this boss; one that already names
    // another boss is left alone.
    if (run && run->BossObject.get() == gameObject()) run->BossObject.reset();
}

// ---------------------------------------------------------------------------------------------
// physics steps

void BossController::fixedUpdate() {
    const float dt = engine::Time::deltaTime();
    // The arrival moves the model group, while the phase steps move the controller's own body, so
    // both can run in the same step.
    if (!InAttackPosition) arrive(dt);
    if (inPhaseTwo()) stepPhaseTwo(dt);
    else stepPhaseOne(dt);
}

void BossController::arrive(float dt) {
    engine::Rigidbody* models = BossObjectRigidbody.get();
    engine::Transform* target = TargetObject.get();
    if (!models || !target) return;
    const Vector3 to = target->position();
    // Each step covers a share of what is left. With a step of 0.02 s the share is a tenth, so a
    // gap of 20 to a still target shrinks to 18, then 16.2, and falls below 1 after 29 steps.
    const Vector3 at = Vector3::Lerp(models->position(), to, 5 * dt);
    models->movePosition(at);
    if (Vector3::Distance(at, to) >= 1) return;
    InAttackPosition = true;
    // the boss takes contacts from now on; the model group rides with it
    if (auto* trigger = getComponent<engine::BoxCollider>()) trigger->setEnabled(true);
    if (auto* box = models->gameObject()->getComponent<engine::BoxCollider>()) engine::destroy(box);
    engine::destroy(models);
}

void BossController::stepPhaseOne(float) {
    engine::Rigidbody* body = myRigidbody.get();
    engine::Rigidbody* follow = FollowObjectRigidbody.get();
    if (!body || !follow) return;
    const Vector3 f = follow->position();
    // The body takes its x from the followed object, keeps 10 behind it in z and stays at
    // GroundLevel whatever the other's height.
    body->movePosition(Vector3(f.x, GroundLevel, f.z - 10));
}

void BossController::stepPhaseTwo(float dt) {
    BossBaseBehaviour* b = behaviour();
    // LanePosition is the goal and TargetLanePosition the value on its way there. At 12 units a
    // second, a change of 10 units takes about 0.83 s.
    b->TargetLanePosition = engine::Mathf::MoveTowards(b->TargetLanePosition, b->LanePosition, 12 * dt);
    engine::Rigidbody* body = myRigidbody.get();
    engine::Rigidbody* follow = FollowObjectRigidbody.get();
    if (!follow) return;
    const Vector3 v = follow->position() + Vector3::forward() * b->BossCharacterFallingBehindPosition;
    // A latch: it is set once the boss is more than 110 behind the player and is not cleared here.
    // A boss at z 380 with the player at 500 gives -120 and sets it.
    if (!b->BossCharacterIsNowInKnockOutDistance && v.z - playerZ() < -110) b->BossCharacterIsNowInKnockOutDistance = true;
    if (body) body->movePosition(Vector3(b->TargetLanePosition, v.y, v.z));
}

// ---------------------------------------------------------------------------------------------
// frames

void BossController::update() {
    const float dt = engine::Time::deltaTime();
    if (!inPhaseTwo()) {
        // The countdown stands still while a release is pending, so releases don't pile up. The
        // next interval is drawn at once but begins to run only after the behaviour has cleared
        // ReleaseRagdoll.
        BossBaseBehaviour* b = behaviour();
        // a release waits for the next shot to take it
        if (b && !b->ReleaseRagdoll) {
            IntervalSinceLastEnemyFire -= dt;
            if (IntervalSinceLastEnemyFire < 0) {
                b->ReleaseRagdoll = true;
                IntervalSinceLastEnemyFire = engine::Random::range(MinFireEnemyIntervalTime, MaxFireEnemyIntervalTime);
            }
        }
        return;
    }
    stepAfraid(dt);
    stepLaneChange(dt);
}

// Frightens the boss when the player is within 40 in z, unless it is jumping or changing lane. It
// also runs down SwingingpProjectileTime, which rollLaneChange reads to tell whether a throw is
// still going on.
void BossController::stepAfraid(float dt) {
    BossBaseBehaviour* b = behaviour();
    b->SwingingpProjectileTime -= dt;
    engine::Transform* character = b->BossCharacter.get();
    if (character && Gval::transform_player) {
        const float d = std::fabs(character->position().z - playerZ());
        if (d < 40 && !b->ChangingLane && !b->jumping && !(b->NextAfraidTime > 0)) {
            b->AfraidEnabled = true;
            b->Afraid();
            // The distance doubles as the pause in seconds, kept between 2 and 5: at 30 the next
            // fright can come after 5 s, at 3 after 3 s, at 1 after 2 s.
            b->NextAfraidTime = engine::Mathf::Clamp(d, 2.0f, 5.0f);
        }
    }
    b->NextAfraidTime -= dt;
}

void BossController::stepLaneChange(float dt) {
    BossBaseBehaviour* b = behaviour();
    engine::Transform* character = b->BossCharacter.get();
    if (b->ChangingLane) {
        // A jump takes over the character's height, so the lane change gives up its curve at once
        // and ChangeLaneDone is not called.
        if (b->jumping) {
            b->ChangingLane = false;
            return;
        }
        // Within 0.25 the move counts as done; stepPhaseTwo still closes the rest.
        if (std::fabs(b->LanePosition - b->TargetLanePosition) < 0.25f) {
            b->ChangeLaneDone();
            b->ChangingLane = false;
        }
        // The curve runs from 0 to 2 in about 0.83 s, the time stepPhaseTwo needs for 10 units, so
        // the hop and the sideways move end together.
        b->ChangingLaneCurveTime = engine::Mathf::MoveTowards(b->ChangingLaneCurveTime, 2, 2.4f * dt);
        if (character)
            character->setLocalPosition(
                Vector3(character->localPosition().x, b->ChangeLaneCurvature.evaluate(b->ChangingLaneCurveTime), -24));
    } else if (!b->jumping && character) {
        // Puts the character back on the ground after a lane change, whatever height the curve
        // ended on.
        character->setLocalPosition(Vector3(character->localPosition().x, 0, -24));
    }
}

// ---------------------------------------------------------------------------------------------
// hits and contacts

void BossController::HitByProjectile(engine::Transform*) {
    BossBaseBehaviour* b = behaviour();
    Health -= 1;
    // The last hit goes straight to KillBoss, without a bar update or a TakeDamage call.
    if (Health <= 0) {
        if (b) b->KillBoss();
        return;
    }
    if (engine::GameObject* effect = DamageEffect.get()) {
        // Health falls by 1 a hit, so these equality tests are met only if it started as a whole
        // number. From 5, the second hit shows the effect and the fourth its first child.
        if (Health == 3) effect->setActive(true);
        if (Health == 1 && effect->transform()->childCount() > 0)
            effect->transform()->getChild(0)->gameObject()->setActive(true);
    }
    if (b) {
        if (::Boss_HP_Bar* bar = b->Boss_HP_Bar.get()) bar->UpdateHealthBar();
        b->TakeDamage();
    }
}

void BossController::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* touched = other->gameObject();
    const int layer = touched->layer();
    // The layer constants come in two forms: the player, ragdoll and enemy ones are layer numbers,
    // the jump point and blocker ones are bit masks. Layer 9, for instance, is compared as 9 with
    // the former and as 512 with the latter.
    const int bit = 1 << layer;
    const bool phaseTwo = inPhaseTwo();
    BossBaseBehaviour* b = behaviour();
    if (layer == Gval::layer_Player) {
        // the player's touch ends the phase; no later rule matches a player collider
        if (b) b->KillBoss();
    } else if (layer == Gval::layer_Ragdoll) {
        touchedRagdoll(touched, phaseTwo);
    } else if (layer == Gval::layer_Enemy) {
        if (DestroyEnemyObjects) touchedHunter(touched, phaseTwo);
    } else if (bit & Gval::layer_Jumppoint) {
        // Only a boss on foot uses jump points; a driving one clears them from the road.
        if (phaseTwo) b->Jump(touched->transform());
        else engine::destroy(touched);
    } else if (bit & Gval::layer_Blocker) {
        touchedBlocker(touched, phaseTwo);
    }
}

void BossController::touchedRagdoll(engine::GameObject* other, bool phaseTwo) {
    // only a thrown hunter counts; any other ragdoll passes
    if (!other->getComponent<FlyingAnimationCurveRagdoll>()) return;
    const Vector3 at = other->transform()->position();
    // The collider may belong to one limb, so the root is what gets destroyed, taking the whole
    // ragdoll with it.
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!phaseTwo) {
        HitByProjectile(other->transform());
        engine::destroy(root);
        PreloadedRuntimeResources::instantiateRunEffect(ResLoad::EffectPrefabs::Explosion, at, 5);
        return;
    }
    // on foot the boss takes no damage, but it falls back faster for the rest of the fight
    BossBaseBehaviour* b = behaviour();
    b->ReduceFallingBehindDeltaTimeMultiplyer += 0.5f;
    engine::destroy(root);
    if (engine::Transform* character = b->BossCharacter.get())
        PreloadedRuntimeResources::instantiateRunEffect(ResLoad::EffectPrefabs::Game_effect_hit_01, character->position(), 1);
}

void BossController::touchedHunter(engine::GameObject* other, bool phaseTwo) {
    EnemyController* hunter = other->getComponent<EnemyController>();
    // Without an EnemyController the touched object itself stands in for the hunter: it is
    // destroyed, but leaves no ragdoll.
    engine::GameObject* hunterObject = hunter ? hunter->gameObject() : other;
    if (!phaseTwo) {
        engine::destroy(hunterObject);
        return;
    }
    // flung aside; one struck dead centre flies off to a random side
    BossBaseBehaviour* b = behaviour();
    if (hunter) {
        // Measured in the boss's own space, so the sign of x tells which side the hunter was on.
        // An x of 1.5 is kept, while 0.1 is replaced by 120 or -120.
        const Vector3 p = transform()->inverseTransformPoint(hunterObject->transform()->position());
        float x = p.x;
        if (p.x > -0.2f && p.x < 0.2f) x = engine::Random::range(0, 2) == 1 ? 120.0f : -120.0f;
        // The ragdoll is made from the hunter, so this has to come before the hunter is destroyed.
        hunter->CreateRagdoll_Enemy(b->gameObject(), Vector3(x, 0.6f, 200), 32000, 200);
    }
    engine::destroy(hunterObject);
    trigger(b->CharacterAnimator.get(), "hit");
}

void BossController::touchedBlocker(engine::GameObject* other, bool phaseTwo) {
    // the projectile the boss itself swung goes its way
    const int swung = ProjectilePhaseTwoIdCreated;
    // The stored id may be that of the transform or of the object, so both are compared; 0 means
    // nothing was swung.
    if (swung != 0 && (other->transform()->instanceId() == swung || other->instanceId() == swung)) return;
    ObjectGlobalInfo* info = other->getComponent<ObjectGlobalInfo>();
    if (info && std::find(projectileTypesNotToDestroy.begin(), projectileTypesNotToDestroy.end(), info->globalType) !=
                    projectileTypesNotToDestroy.end())
        return;

    Blocker* blocker = other->getComponent<Blocker>();
    Blocker_Child* part = other->getComponent<Blocker_Child>();
    // An object with both components but no ObjectGlobalInfo counts as a part, and its parent
    // blocker is destroyed instead. A part without a parent is left standing.
    if (blocker && (info || !part)) blocker->DestroyBlocker();
    else if (part && part->parentBlockerScript) part->parentBlockerScript->DestroyBlocker();

    // Objects let through by the returns above do not get here, so they cause neither a roll nor
    // an animation.
    if (phaseTwo) rollLaneChange();
}

void BossController::rollLaneChange() {
    BossBaseBehaviour* b = behaviour();
    const int r = engine::Random::range(0, 101);
    // After a success the chance is -20, which no draw can meet. The next rolls test 0, which only
    // a draw of 0 meets, then 20, 40 and so on. A roll refused because LaneChangeDisabledTime has
    // not dropped below 0 still raises the chance.
    if (r <= ChangeLaneChance && b->LaneChangeDisabledTime < 0) {
        if (!b->jumping) {
            // Stored before the call because stepPhaseTwo steers by LanePosition, and the
            // behaviours' ChangeLane overrides ignore their argument.
            b->LanePosition = b->GetNewRandomLanePosition(b->LanePosition);
            b->ChangeLane(b->LanePosition);
            b->ChangingLane = true;
            b->ChangingLaneCurveTime = 0;
        }
        // Also done when a jump prevented the change, so a roll won in mid-air is spent.
        b->LaneChangeDisabledTime = 3;
        ChangeLaneChance = -20;
    } else {
        ChangeLaneChance += 20;
    }

    engine::Animator* animator = b->CharacterAnimator.get();
    // A boss that is busy only flinches. A free one answers with a throw, and for the next 2 s
    // further blockers bring the flinch instead.
    if (b->ChangingLane || b->jumping || b->AfraidEnabled || b->SwingingpProjectileTime > 0) {
        trigger(animator, "hit");
    } else {
        b->SwingingpProjectileTime = 2;
        trigger(animator, "throw");
    }
}
