/*
 * Runs one hunter from its first step to its knock-out. start fixes the two ends of the walk, and
 * update sends the walker back and forth between them until the vehicle comes near. Hits arrive
 * through onTriggerEnter or UpdateHealth and end in killCharacter, which does not test the killed
 * mark itself. That method books the task progress, picks one way for the hunter to leave, then
 * adds the boost and the count. A hunter whose obstacle disappears takes a separate path that
 * scores nothing.
 */
#include "game/run/actors/EnemyController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/base/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/enemies/AIMover.h"
#include "game/run/enemies/Balloon.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/pickups/PickupCredit.h"
#include "game/run/world/PreloadedRuntimeResources.h"

ENGINE_REGISTER(EnemyController) {
    t.base<CharacterBase>();
    t.field("generalBlockerType", &EnemyController::generalBlockerType);
    t.field("capsuleColliderComp", &EnemyController::capsuleColliderComp);
    t.field("boxColliderComp", &EnemyController::boxColliderComp);
    t.field("CheckObjectUnder", &EnemyController::CheckObjectUnder);
    t.field("CheckUnderObjectDestroyedInterval", &EnemyController::CheckUnderObjectDestroyedInterval);
    t.method("AnimatorEventFinished", &EnemyController::AnimatorEventFinished);
    t.method("AnimatorAttackValue", &EnemyController::AnimatorAttackValue);
    t.method("AnimatorAttackValueSpeed", &EnemyController::AnimatorAttackValueSpeed);
    t.method("AnimatorEventCall", &EnemyController::AnimatorEventCall);
}

namespace {

const GeneralConfigsAsset* configs() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->generalConfigsAsset.get() : nullptr;
}

// Plays at the player's position rather than the hunter's, so distance to the hunter does not
// change the sound. Without the audio objects it stays silent.
void playAtPlayer(AudioResLoad::SOUNDEFFCLIPS id, float volume, float pitch) {
    AudioLoading* audio = AudioLoading::instance.get();
    AudioResLoad* clips = AudioResLoad::instance.get();
    if (!audio || !clips) return;
    audio->playAudioInSpot(pickupcredit::playerPosition(), clips->returnAudioFile(id), volume, false, pitch);
}


}  // namespace

void EnemyController::awake() {
    setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Enemy);
    AIMoverScript = getComponent<AIMover>();
    maxHealth = health;
}

void EnemyController::start() {
    if (!AIMoverScript) AIMoverScript = getComponent<AIMover>();  // authored after the hunter
    loadStats();
    AIMover* mover = AIMoverScript.get();
    // With a multiplier of 2 the walker gets a speed of 0.5; without the configs it keeps the
    // speed it already has.
    if (mover)
        if (const GeneralConfigsAsset* g = configs()) mover->speed = 0.25f * g->OverallSpeedReduceMultiplier;
    if (myData) {
        health = myData->getBaseStatFlatValue(Gval::STATTYPE::Health);
        // This writes to the asset and not just to this hunter, so whatever else holds the same
        // asset sees the value too.
        if (myCharacterInfoAsset) myCharacterInfoAsset->characterLevelValues.Health = health;
    }

    // the walk: from here to the patrol marker, which has served its purpose once read; without
    // one, toward where the vehicle is now
    startpoint = transform()->position();
    engine::GameObject* marker = extraTransforms.empty() ? nullptr : extraTransforms[0].get();
    if (marker) {
        endpoint = marker->transform()->position();
        engine::destroy(marker);
    } else {
        endpoint = pickupcredit::playerPosition();
    }
    if (engine::Animator* a = anim.get()) a->setTrigger("walk");
    if (mover) mover->MoveCharacter(startpoint, endpoint);

    // The probe runs once, and the obstacle found here is the one watched from then on, even after
    // the hunter has walked elsewhere.
    if (CheckObjectUnder) probeGround();
}

void EnemyController::probeGround() {
    engine::RaycastHit hit;
    // The ray starts one unit above the hunter's origin, so its length of 30 reaches 29 units
    // below that origin.
    const engine::Vector3 from = transform()->position() + engine::Vector3::up();
    if (engine::Physics::raycast(from, engine::Vector3::down(), hit, 30, Gval::layer_Blocker) && hit.collider)
        ObjectUnderMe = hit.collider->gameObject();
    else
        CheckObjectUnder = false;  // standing on nothing breakable: no ground checks for good
}

void EnemyController::update() {
    engine::Transform* t = transform();
    AIMover* mover = AIMoverScript.get();
    if (Afraid) {
        // The offset is set afresh and not added to the last one, so the shaking child stays
        // within 0.075 of its parent's origin and cannot drift away. The object itself does not
        // move.
        if (t->childCount() > 0) t->getChild(0)->setLocalPosition(engine::Random::insideUnitSphere() * 0.075f);
        // Covers a share of the remaining turn each frame: at 60 frames a second the factor is 6 /
        // 60 = 0.1, so the turn is quick at first and then eases out.
        t->setRotation(engine::Quaternion::Lerp(t->rotation(), afraidRotation, engine::Time::deltaTime() * 6));
        // Nothing below runs for an afraid hunter: it starts no new leg, and its ground check no
        // longer counts down.
        return;
    }
    engine::GameObject* player = Gval::transform_player.get();
    const engine::Vector3 here = t->position();
    if (player && engine::Vector3::Distance(here, player->transform()->position()) < afraidDistance) {
        if (engine::Animator* a = anim.get()) a->setTrigger("afraid");
        Afraid = true;
        // Stops the walker in the middle of its leg. The branch that would start the next leg is
        // not reached again, because Afraid now ends update early.
        if (mover) mover->moving = false;
        afraidRotation = engine::Quaternion::LookRotation(player->transform()->position() - here);
    } else if (mover && !mover->moving) {
        // the next leg: back to the start after the end point, and on
        if (mover->MovingToEndPoint) mover->MoveCharacter(endpoint, startpoint);
        else mover->MoveCharacter(startpoint, endpoint);
    }
    if (CheckObjectUnder) checkGround();
}

void EnemyController::checkGround() {
    // Counts calls, not seconds. From the initial 3 the counter passes 2, 1 and 0 and reaches -1
    // on the fourth call, which makes the first check.
    CheckUnderObjectDestroyedInterval -= 1;
    if (CheckUnderObjectDestroyedInterval >= 0) return;
    // An empty reference here means the obstacle found by probeGround is gone, since
    // CheckObjectUnder stays set only when the probe found one.
    if (!ObjectUnderMe) {
        fallWithoutKnockOut();
        return;
    }
    // One less than the period because the check happens at -1: from 14 it takes exactly 15 calls
    // to get there.
    CheckUnderObjectDestroyedInterval = groundCheckEvery - 1;
}

void EnemyController::fallWithoutKnockOut() {
    // Made while the hunter still exists, as the ragdoll takes over its pose. Both extra forces
    // are 0, so it drops instead of flying off.
    CreateRagdoll_Enemy(gameObject(), engine::Vector3::down(), 0, 0);
    // Should update run again before the object is gone, the next 14 calls return early and no
    // second ragdoll appears.
    CheckUnderObjectDestroyedInterval = groundCheckEvery - 1;
    engine::destroy(gameObject());
}

bool EnemyController::UpdateHealth(float /*Health_change*/, engine::GameObject* hittingObject,
                                   engine::Vector3 /*impactDirection*/, float /*hitSpeed*/) {
    ObjectGlobalInfo* info = getComponent<ObjectGlobalInfo>();
    // The killed mark makes a hit count once: a second one returns false and scores nothing.
    if (!info || info->killed) return false;
    // the ragdoll flies away from what hit it
    const engine::Vector3 here = transform()->position();
    // Points from the hitting object to the hunter. Without a hitting object there is no direction
    // to derive, and a default vector is passed on.
    const engine::Vector3 away = hittingObject ? (here - hittingObject->transform()->position()).normalized() : engine::Vector3();
    killCharacter(away, hittingObject);
    return true;
}

bool EnemyController::buddyCanGrab(const SecondaryCharacterController* buddy, const engine::GameObject* killer) const {
    engine::GameObject* player = Gval::transform_player.get();
    if (!buddy || !player) return false;
    // Measured in the vehicle's own space, so x is the sideways distance whichever way the vehicle
    // faces. An x of 4.9 or -4.9 passes, while 5 does not.
    const engine::Vector3 local = player->transform()->inverseTransformPoint(transform()->position());
    if (!(std::abs(local.x) < grabLateral)) return false;
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    if (vehicle && vehicle->isSkillActive(Gval::GLOBALTYPE::Boost_Fists)) return false;
    // The hand is entry 2, so the list needs at least three entries before it may be indexed.
    if (buddy->extraTransforms.size() <= 2 || !buddy->extraTransforms[2]) return false;
    if (buddy->extraTransforms[2]->transform()->childCount() > 0) return false;  // its hand is full
    // The time has to be below 0; at exactly 0 the buddy still cannot grab.
    if (!(buddy->DisabledRagdollThrowTime < 0)) return false;
    // A hunter struck by a flying ragdoll is not grabbed, so it goes on to one of the other
    // outcomes.
    if (killer && killer->layer() == Gval::layer_Ragdoll) return false;
    if (vehicle && vehicle->moveFlagCheck(Gval::MovementMode::JetPack)) return false;
    return true;
}

// Carries out the knock-out with no check for an earlier one, so a second call would count tasks,
// boost and knock-outs again. The grab is tried first; failing that, the run's flags choose
// between the balloon pop, the throw curve and the plain ragdoll.
void EnemyController::killCharacter(engine::Vector3 collisionDirection, engine::GameObject* killer) {
    ObjectGlobalInfo* info = getComponent<ObjectGlobalInfo>();
    const Gval::GLOBALTYPE kind = info ? info->globalType : Gval::GLOBALTYPE::None;
    LevelController* run = LevelController::instance.get();

    // the score side first: tasks, the weekly map piece, the score counter's bump
    if (TaskHandler* tasks = TaskHandler::instance.get()) {
        tasks->tryUpdateTaskProgress(Gval::TaskType::KNOCKOUTHUNTERS, Gval::GLOBALTYPE::None, 1);
        if (kind == Gval::GLOBALTYPE::Enemy_Explorer)
            tasks->tryUpdateEventProgress(Gval::TaskType::COLLECTMAPPEACES, Gval::GLOBALTYPE::None, 1, -1);
    }
    pickupcredit::tell(GamePlayData::Change::Score);
    if (info) info->deactivate();

    SecondaryCharacterController* buddy = run ? run->SecondaryCharacterConrollerScript.get() : nullptr;
    engine::GameObject* self = gameObject();
    if (buddyCanGrab(buddy, killer)) {
        // The hunter object lives on in the buddy's hand, which is why this branch does not
        // destroy it.
        GrabHoldOfEnemyCharacter(buddy);
    } else {
        if (!run || !run->BalloonFlyEnemies) {
            SecondaryCharacterController* thrower = nullptr;
            // Only the first buddy in the list is considered as thrower. If that entry is empty or
            // lacks the controller, the hunter gets the plain ragdoll instead.
            if (run && run->KnockOutEnemiesAsProjectilesFlyingForward && !run->buddiesOnRideList.empty())
                if (ObjectGlobalInfo* b = run->buddiesOnRideList[0].get())
                    thrower = b->getComponent<SecondaryCharacterController>();
            if (thrower) {
                thrower->ThrowRagdollsByAnimationCurve(self, false);
                playAtPlayer(AudioResLoad::SOUNDEFFCLIPS::game_effect_BalloonPop, 1, 1);
            } else {
                CreateRagdoll_Enemy(killer, collisionDirection, 5000, 30);
            }
            // hunters knocked out in quick succession sound higher
            const GeneralConfigsAsset* g = configs();
            // Falls back to the normal pitch of 1 when the configs or the run are not there.
            const float pitch = g && run ? g->koinPitchCurve.evaluate(run->hunterhit_pitch_animation_time) : 1;
            playAtPlayer(AudioResLoad::SOUNDEFFCLIPS::game_hit_bump01, 0.5f, pitch);
        } else if (engine::GameObject* balloon = BalloonObjectReference.get()) {
            const engine::Vector3 at = balloon->transform()->position() + engine::Vector3::forward() * 2 +
                                       engine::Vector3::up() * 8;
            // The effect is removed after 2 seconds. If its prefab does not load, the sound and
            // the points still follow.
            if (auto pop = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Effect_Balloon_Pop))
                engine::destroy(engine::instantiate(pop, at, engine::Quaternion::identity()), 2);
            playAtPlayer(AudioResLoad::SOUNDEFFCLIPS::game_effect_BalloonPop, 1, 1);
            // a balloon without its points record pops for none
            const Balloon* points = balloon->getComponent<Balloon>();
            engine::destroy(balloon);
            BalloonObjectReference.reset();
            if (GamePlayData* record = pickupcredit::runRecord(); record && points)
                record->balloon_enemypoints += PlayerProgress::GetBalloonPoints(points->BalloonType);
        }
        // Ends the throw, ragdoll and balloon cases alike, also when the balloon reference was
        // already empty. The code below still reads this object's transform, so it counts on
        // destroy not taking effect at once.
        engine::destroy(self);
    }

    // every knock-out feeds the boost meter and the count, and shows where it happened
    if (run) run->UpdateBoostValue(boostPerKnockOut, false);
    if (GamePlayData* record = pickupcredit::runRecord()) record->knockouts += 1;
    if (auto effect = PreloadedRuntimeResources::runEffect(ResLoad::EffectPrefabs::Game_effect_knockedout)) {
        engine::Transform* t = transform();
        engine::destroy(engine::instantiate(effect, t->position(), engine::Quaternion::LookRotation(t->forward())), 3);
    }
}

void EnemyController::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    ObjectGlobalInfo* info = myObjectGlobalInfo ? myObjectGlobalInfo.get() : getComponent<ObjectGlobalInfo>();
    // The ragdoll case below calls killCharacter directly, so this test is what keeps a second
    // touch from scoring again.
    if (!info || info->killed) return;
    engine::GameObject* go = other->gameObject();
    const int layer = go->layer();
    const engine::Vector3 here = transform()->position(), there = go->transform()->position();
    // A ragdoll or a player projectile knocks the hunter out, and other layers do nothing. For the
    // projectile the -200, the direction and the 600 have no effect, since UpdateHealth ignores
    // them and works out its own direction.
    if (layer == Gval::layer_Ragdoll) killCharacter(there - here, go);
    else if (layer == Gval::layer_Projectile_Player) UpdateHealth(-200, go, here - there, 600);
}

// Call it after start, which sets both points itself and would overwrite an end point given
// earlier.
void EnemyController::SetCustomEndpoint(engine::Vector3 to) {
    endpoint = to;
    if (!AIMoverScript) AIMoverScript = getComponent<AIMover>();
    if (AIMover* mover = AIMoverScript.get()) mover->MoveCharacter(startpoint, endpoint);
}

// Only the walker is switched off. update goes on, so the hunter can still turn afraid or fall.
void EnemyController::DisableMovement() {
    if (!AIMoverScript) AIMoverScript = getComponent<AIMover>();
    if (AIMover* mover = AIMoverScript.get()) mover->setEnabled(false);
}

void EnemyController::SetBalloonObjectReference(engine::GameObject* t) { BalloonObjectReference = t; }

void EnemyController::DestroyBalloonObjectReference() {
    if (engine::GameObject* b = BalloonObjectReference.get()) engine::destroy(b);
    // Cleared so that a later call, or a knock-out in the balloon wave, finds no balloon to
    // destroy again.
    BalloonObjectReference.reset();
}
