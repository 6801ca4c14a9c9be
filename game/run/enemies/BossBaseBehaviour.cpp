/*
 * Gives the themes' bosses their common setup and some larger actions of the fight: releasing
 * hunter ragdolls, jumping over jump points and throwing away a weapon. On waking, the boss
 * gathers links to its character's animator and jump curve and to its controller, and the code
 * that uses them later tests them first. A jump comes in two halves: JumpFromJumpPoint starts it
 * and hands the curve a callback, and JumpDoneDel resets the state on landing. The weapon's flight
 * is a routine spread over frames, so it finds its target again in each one.
 */
#include "game/run/enemies/BossBaseBehaviour.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/PlayerProgress.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/actors/JumpPoint.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/BossDialogHandler.h"
#include "game/run/enemies/BossFiringPattern.h"
#include "game/run/enemies/Boss_HP_Bar.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/props/RotateObject.h"

ENGINE_REGISTER(BossBaseBehaviour) {
    using B = BossBaseBehaviour;
    t.base<engine::Behaviour>();
    t.field("EnemyFiringPoints", &B::EnemyFiringPoints);
    t.field("Effects", &B::Effects);
    t.field("Boss_HP_Bar", &B::Boss_HP_Bar);
    t.field("WeaponDestroyCurvature", &B::WeaponDestroyCurvature);
    t.field("ProjectileObject", &B::ProjectileObject);
    t.field("ProjectileObjectLaneBlocker", &B::ProjectileObjectLaneBlocker);
    t.field("EntireLaneBlocker", &B::EntireLaneBlocker);
    t.field("BossVehicle", &B::BossVehicle);
    t.field("BossCharacter", &B::BossCharacter);
    t.field("ChangeLaneCurvature", &B::ChangeLaneCurvature);
    t.field("BossCharacterJumpsOutCurvature", &B::BossCharacterJumpsOutCurvature);
    t.field("BossVehicleAnimator", &B::BossVehicleAnimator);
    t.field("BossInternalState", &B::BossInternalState);
    t.field("TargetLanePosition", &B::TargetLanePosition);
    t.field("LanePosition", &B::LanePosition);
    t.field("LaneChangeDisabledTime", &B::LaneChangeDisabledTime);
    t.field("ChangingLane", &B::ChangingLane);
    t.field("ChangingLaneCurveTime", &B::ChangingLaneCurveTime);
    t.field("AfraidEnabled", &B::AfraidEnabled);
    t.field("NextAfraidTime", &B::NextAfraidTime);
    t.field("jumping", &B::jumping);
    t.field("SwingingpProjectileTime", &B::SwingingpProjectileTime);
    t.field("ReduceFallingBehindDeltaTimeMultiplyer", &B::ReduceFallingBehindDeltaTimeMultiplyer);
    t.field("ReleaseRagdoll", &B::ReleaseRagdoll);
    t.field("BossCharacterIsNowInKnockOutDistance", &B::BossCharacterIsNowInKnockOutDistance);
    t.field("BossCharacterFallingBehindPosition", &B::BossCharacterFallingBehindPosition);
    t.field("LastFiredProjectilesIndex", &B::LastFiredProjectilesIndex);
    t.field("LastFiredProjectiles", &B::LastFiredProjectiles);
    t.field("LastFiredProjectilePosition", &B::LastFiredProjectilePosition);
    t.field("FiringInterval", &B::FiringInterval);
    t.field("DoubleShotPossibility", &B::DoubleShotPossibility);
    t.field("LaneBlockerProjectilePossibility", &B::LaneBlockerProjectilePossibility);
    t.field("BossCharacterIsJumpingOff", &B::BossCharacterIsJumpingOff);
    t.field("JumpingOffCurveTime", &B::JumpingOffCurveTime);
    t.field("MyTransform", &B::MyTransform);
    t.field("BossControllerScript", &B::BossControllerScript);
    t.field("FiringPatternIndex", &B::FiringPatternIndex);
    t.field("FiringPatterns", &B::FiringPatterns);
    t.field("CharacterAnimator", &B::CharacterAnimator);
    t.field("BossFiringPatternScript", &B::BossFiringPatternScript);
    t.field("JumpAnimationCurveScript", &B::JumpAnimationCurveScript);
    t.field("RagdollPrefab", &B::RagdollPrefab);
    t.field("RandomDroppedRagdollRotations", &B::RandomDroppedRagdollRotations);
    t.field("KoinBurstSpawnDirections", &B::KoinBurstSpawnDirections);
}

namespace {

using Vector3 = engine::Vector3;

UserData* userData() { return PlayerProgress::currentUserData(); }

engine::AudioSource* soundOf(engine::Transform* t) { return t ? t->gameObject()->getComponent<engine::AudioSource>() : nullptr; }

}  // namespace

void BossBaseBehaviour::awake() {
    LevelController* run = LevelController::instance.get();
    if (run) run->BossObject = gameObject();
    if (engine::Transform* character = BossCharacter.get()) {
        CharacterAnimator = character->gameObject()->getComponent<engine::Animator>();
        JumpAnimationCurveScript = character->gameObject()->getComponent<JumpAnimationCurve>();
    }
    // Must be linked before the last statement, which asks the controller to start the fight's
    // routine; the character's links above are ready by then too.
    BossControllerScript = getComponent<BossController>();
    if (run)
        if (auto* dialog = getComponent<BossDialogHandler>()) {
            std::string line;
            if (dialog->GetDialog(line)) HudNotices::post(HudNotice::BossBubble, {.text = line});
        }
    // Counted when the boss wakes, whatever the outcome of the fight, and only if there is user
    // data.
    if (UserData* ud = userData()) ud->setInt(UserData::IntValues::BossTryouts, ud->getInt(UserData::IntValues::BossTryouts) + 1);
    // the controller may have been enabled before this behaviour woke
    if (BossController* c = BossControllerScript.get()) c->StartBehaviourRoutineOnce();
}

float BossBaseBehaviour::GetNewRandomLanePosition(float lanePosition) {
    // The limits sit just inside 10 so that a slightly inexact float still counts as an outer
    // lane: 9.95 gives 0, while 0 gives -10 or 10.
    if (lanePosition < -9.9f || lanePosition > 9.9f) return 0;
    return engine::Random::range(0, 2) == 0 ? -10.0f : 10.0f;
}

// ---------------------------------------------------------------------------------------------
// hanging hunters

engine::GameObject* BossBaseBehaviour::CreateAndReleaseEnemyRagdoll(bool, bool, bool makeKinematic,
                                                                    engine::Vector3 releasePosition) {
    // The template is loaded at the first release and kept. A failed load is tried again at each
    // release but logged once, and the caller gets null.
    if (!RagdollPrefab) {
        LevelController* run = LevelController::instance.get();
        const std::string path =
            "Ragdolls/" + engine::enumName(run ? run->EnemyType : Gval::GLOBALTYPE::None) + "_ragdoll";
        RagdollPrefab = ResLoad::loadPrefab(path);
        if (!RagdollPrefab) {
            engine::Log::once(engine::LogLevel::Error, "No hunter ragdoll template Prefabs/" + path + ": the boss releases no hanging hunter");
            return nullptr;
        }
    }
    // The bound must match the length of RandomDroppedRagdollRotations: with five entries the draw
    // is 0 to 4.
    const Vector3 euler = RandomDroppedRagdollRotations[size_t(engine::Random::range(0, 5))];
    engine::GameObject* ragdoll = engine::instantiate(RagdollPrefab, releasePosition, engine::Quaternion::Euler(euler));
    engine::Transform* t = ragdoll->transform();

    // the first hanging hunters explain the throw when the player comes near
    if (UserData* ud = userData(); ud && ud->getInt(UserData::IntValues::Tuto_Boss_Throw_Enemies) == 0) {
        // The slot becomes 1 only when the hint opens, so the hint and the highlight are offered
        // to each hunter released before that.
        TutorialHint hint;
        hint.UserDataValue = UserData::IntValues::Tuto_Boss_Throw_Enemies;
        hint.DistanceToPlayer = 60;
        hint.TutorialId = Loc::ID::Tuto_ExplainBoss_Throw_Enemies;
        if (attachTutorialHint) attachTutorialHint(ragdoll, hint);
        if (auto highlight = ResLoad::loadPrefab("General/Gameplay_HighlightObject")) {
            engine::GameObject* h =
                engine::instantiate(highlight, t->position(), engine::Quaternion::Euler(90, 0, 0));
            // Keeping the world pose while parenting lets the next lines work in world units: one
            // unit forward along z, at a height of 0.5 whatever height the hunter hangs at.
            h->transform()->setParent(t, true);
            Vector3 p = h->transform()->position() + Vector3::forward();
            p.y = 0.5f;
            h->transform()->setPosition(p);
        } else {
            // the highlight is optional dressing: said once, and the hunter hangs without it
            static bool told = false;
            if (!told) engine::Log::warning("No template Prefabs/General/Gameplay_HighlightObject: the hanging hunter has no highlight");
            told = true;
        }
    }

    // Comes after the highlight is attached, so a change of scale reaches the highlight's size and
    // offset too.
    t->setLocalScale(Vector3(1.5f, 1.5f, 1.5f));
    RagdollController* ragdollScript = ragdoll->getComponent<RagdollController>();
    if (ragdollScript) ragdollScript->draggingUndergroundEnabledTime = 6;
    if (!makeKinematic) return ragdoll;
    // it hangs in the air until the buddy grabs it
    auto hang = [](engine::Rigidbody* body) {
        if (!body) return;
        body->setUseGravity(false);
        body->setIsKinematic(true);
    };
    // The spine's body may also be among rigidBodies; hanging it twice does no harm, because both
    // settings are fixed values.
    if (auto* info = ragdoll->getComponent<ObjectGlobalInfo>())
        if (engine::GameObject* spine = info->spine.get()) hang(spine->getComponent<engine::Rigidbody>());
    if (ragdollScript)
        for (auto& body : ragdollScript->rigidBodies) hang(body.get());
    return ragdoll;
}

// ---------------------------------------------------------------------------------------------
// jumps over jump points

void BossBaseBehaviour::JumpFromJumpPoint(engine::Transform* JumpObject) {
    if (!JumpObject) return;
    JumpPoint* point = JumpObject->gameObject()->getComponent<JumpPoint>();
    // An object without a JumpPoint counts as distance 0 and is removed like a short one; a
    // distance of exactly 10 is still short.
    const float distance = point ? point->distance : 0;
    JumpAnimationCurve* curve = JumpAnimationCurveScript.get();
    // a short jump point is not worth a jump: the boss runs through it
    if (!(distance > 10) || !curve) {
        if (!curve) engine::Log::once(engine::LogLevel::Error, "BossBaseBehaviour on " + gameObject()->name() + ": the boss character has no JumpAnimationCurve");
        engine::destroy(JumpObject->gameObject());
        return;
    }
    // Set before the curve gets its callback, because JumpDoneDel clears it; the other order could
    // leave the boss marked as jumping after it has landed.
    jumping = true;
    // The callback may outlive the boss, so it holds a Ref and does nothing once the boss is gone,
    // where a plain this would dangle.
    engine::Ref<BossBaseBehaviour> self(this);
    curve->setValues(
        distance, [self](bool playEffect) {
            if (BossBaseBehaviour* b = self.get()) b->JumpDoneDel(playEffect);
        },
        distance * 0.25f);
    if (engine::Animator* a = CharacterAnimator.get()) a->setTrigger("jump");
    // Turned down for the time in the air; JumpDoneDel then sets 0.25, not the volume from before
    // the jump.
    if (engine::AudioSource* s = soundOf(BossCharacter.get())) s->volume = 0.15f;
}

void BossBaseBehaviour::JumpDoneDel(bool) {
    jumping = false;
    if (JumpAnimationCurve* curve = JumpAnimationCurveScript.get()) {
        // The height is cleared in both places, here in the curve and below in the character's
        // local y, so a later read of the curve does not lift the character again.
        curve->currentTime = 1;
        curve->yPosition = 0;
    }
    if (engine::Transform* character = BossCharacter.get()) {
        Vector3 p = character->localPosition();
        p.y = 0;
        character->setLocalPosition(p);
    }
    if (engine::Animator* a = CharacterAnimator.get()) a->setTrigger("run");
    if (engine::AudioSource* s = soundOf(BossCharacter.get())) s->volume = 0.25f;
}

// ---------------------------------------------------------------------------------------------
// the discarded weapon

void BossBaseBehaviour::DestroyCharacterWeapon(engine::Transform* target) {
    if (target) startRoutine(DestroyCharacterWeaponRoutine(engine::Ref<engine::Transform>(target)));
}

// The handle is taken by value so that it lives in the routine's own frame; a reference could
// dangle after the first wait.
engine::Routine BossBaseBehaviour::DestroyCharacterWeaponRoutine(engine::Ref<engine::Transform> target) {
    engine::Transform* t = target.get();
    if (!t) co_return;
    // The effect lasts 2 seconds and, when there is a vehicle, travels with it from the place
    // where it appeared.
    if (engine::GameObject* effect = PreloadedRuntimeResources::instantiateRunEffect(
            ResLoad::EffectPrefabs::Boost_Ended, t->position() + Vector3::forward(), 2))
        if (engine::GameObject* vehicle = Gval::transform_player.get()) effect->transform()->setParent(vehicle->transform(), true);
    auto* spin = t->gameObject()->addComponent<RotateObject>();
    spin->continuousRotation = true;
    spin->axis = Vector3(0.2f, 0.8f, 0.3f);
    spin->speed = 600;
    // Detached in place so that the character's movement no longer carries the weapon; start, read
    // next, is then the fixed origin of the flight.
    t->setParent(nullptr, true);
    const Vector3 start = t->position();
    float time = 0;
    while (true) {
        // Looked up again after each wait, since the weapon can be destroyed in between; the
        // routine then just ends.
        t = target.get();
        if (!t) co_return;
        if (time >= 2) {
            engine::destroy(t->gameObject());
            co_return;
        }
        time += engine::Time::deltaTime();
        // Worked out from start and the total time, not added up frame by frame, so the frame rate
        // does not bend the path. After 0.5 seconds the weapon is 5 units to the side and 10
        // ahead, raised by the curve's value at 0.5.
        t->setPosition(Vector3(start.x + 10 * time, start.y + WeaponDestroyCurvature.evaluate(time), start.z + 20 * time));
        co_await engine::nextFrame();
    }
}
