/*
 * Moves a thrown hunter's ragdoll along a height curve instead of leaving its path to physics.
 * SetAnimationCurve picks the curve and records the start point, fixedUpdate moves the body
 * forward and reads the height from the distance covered, and the contact callbacks decide whether
 * it smashes something, lifts off or ends. With DestroyEverything set, a DestroyBlockersCount of 1
 * or more lets it survive hits and bounce on; setting the count to -1 takes that away.
 * hitSomething mutes further contacts after a hit, and ended makes the end happen once.
 */
#include "game/run/enemies/FlyingAnimationCurveRagdoll.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/enemies/FlyingRagdollChecker.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/pickups/KoinGeneratorUnderground.h"

using engine::GameObject;
using engine::Vector3;

ENGINE_REGISTER(FlyingAnimationCurveRagdoll) {
    t.base<engine::Behaviour>();
    t.field("DestroyEverything", &FlyingAnimationCurveRagdoll::DestroyEverything);
    t.field("BlownUpEnemy", &FlyingAnimationCurveRagdoll::BlownUpEnemy);
    t.field("speed", &FlyingAnimationCurveRagdoll::speed);
}

namespace {

Gval::GAMEPLAYTYPE gamePlayType() {
    const PlayStateValues* state = AppState::playState();
    return state ? state->GamePlayType : Gval::GAMEPLAYTYPE::NORMAL;
}

// Takes a layer number and a bit mask: layer 3 tests the bit worth 8, so masks 8 and 12 both
// match. The range check comes first because a shift by a negative count or by 32 is undefined.
bool onMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & int(1u << layer)) != 0; }

}  // namespace

void FlyingAnimationCurveRagdoll::awake() {
    myTransform = transform();
    if (auto trail = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Thrown_Ragdoll_Trail)) {
        GameObject* fx = engine::instantiate(trail, myTransform->position(), engine::Quaternion::identity());
        fx->transform()->setParent(myTransform, true);
    }
    myRigidbody = getComponent<engine::Rigidbody>();
}

void FlyingAnimationCurveRagdoll::onEnable() {
    // Only the first enable starts a flight; switching the object off and on again keeps the curve
    // and start point it had.
    if (!firstEnable) return;
    firstEnable = false;
    FlyingRagdollChecker::ignoreOwnColliders(gameObject());
    SetAnimationCurve(false);
}

void FlyingAnimationCurveRagdoll::SetAnimationCurve(bool bounce) {
    engine::Rigidbody* body = myRigidbody.get();
    // The curve's heights are added to this point, so a new curve begun in mid-air starts from the
    // present height, not from road level.
    StartPoint = body ? body->position() : transform()->position();
    const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    if (!g) {
        // without the configs there is no curve: the flight ends on its next step
        MyThrowCurvature = engine::AnimationCurve();
    } else if (gamePlayType() == Gval::GAMEPLAYTYPE::BOSS) {
        // Tested before the bounce case, so in a boss fight a bounce reuses this curve and the
        // velocities are not cleared here.
        MyThrowCurvature = g->ThrowRagdoll_BossFight;
    } else if (bounce) {
        if (body) {
            body->setVelocity(Vector3());
            body->setAngularVelocity(Vector3());
        }
        MyThrowCurvature = g->BounceRagdollFromZeroLevel;
    } else if (StartPoint.y <= 5) {
        // The limits are tested in rising order and include their own value: a height of 5 takes
        // this curve, 12 the next, 28 the one after, and 30 the last case.
        MyThrowCurvature = g->ThrowRagdoll_FromFiveToZeroLevel;
    } else if (StartPoint.y <= 19) {
        MyThrowCurvature = g->ThrowRagdoll_FromLevelTenToZeroLevel;
    } else if (StartPoint.y <= 28) {
        MyThrowCurvature = g->ThrowRagdoll_FromLevelTwentyToZeroLevel;
    } else {
        // thrown from high above the road: the short curve again
        MyThrowCurvature = g->ThrowRagdoll_FromFiveToZeroLevel;
    }
    CurvatureMaxTime = MyThrowCurvature.length();
    // The curve's length serves as a distance along z, not as a time: a start at z 40 with a
    // length of 60 ends at z 100.
    EndPoint = StartPoint + Vector3::forward() * CurvatureMaxTime;
}

void FlyingAnimationCurveRagdoll::fixedUpdate() {
    if (!FlyByCurvature || ended) return;
    engine::Rigidbody* body = myRigidbody.get();
    if (!body) return;
    const Vector3 at = body->position();
    const float d = at.z - StartPoint.z;
    if (d < CurveEndFraction * CurvatureMaxTime) {
        const float dt = engine::Time::deltaTime();
        const MainCharacterController* vehicle = Gval::mainCharacterController.get();
        // The pace follows the camera's speed, so the flight scales with the vehicle: 0.02 s at a
        // camera speed of 50 and a speed of 2 advances 2 units.
        const float pace = dt * (vehicle ? vehicle->currentCameraSpeed : 0.0f) * speed;
        const float z = engine::Mathf::MoveTowards(at.z, EndPoint.z, pace);
        // x is held, and the height comes from the distance covered before this step: at d = 30 it
        // is StartPoint.y plus the curve's value at 30.
        body->movePosition(Vector3(at.x, StartPoint.y + MyThrowCurvature.evaluate(d), z));
        body->moveRotation(body->rotation() * engine::Quaternion::Euler(0, dt * SpinSpeed, 0));
        return;
    }
    // the curve is over
    if (DestroyEverything && DestroyBlockersCount >= 1) {
        // Each bounce uses up one count: a count of 2 allows two more curves, and the end of the
        // third destroys the ragdoll. Clearing hitSomething lets the next curve react to contacts
        // again.
        hitSomething = false;
        --DestroyBlockersCount;
        SetAnimationCurve(true);
    } else {
        DestroyRagdoll(false);
    }
}

void FlyingAnimationCurveRagdoll::onCollisionEnter(const engine::Collision& collision) {
    if (ended) return;
    GameObject* other = collision.gameObject.get();
    if (!other) return;

    if (gamePlayType() == Gval::GAMEPLAYTYPE::UNDERGROUND) {
        // the digger may carry its colliders on a part below its body
        KoinGeneratorUnderground* digger = other->getComponent<KoinGeneratorUnderground>();
        if (!digger)
            if (engine::Rigidbody* otherBody = collision.rigidbody.get())
                digger = otherBody->getComponent<KoinGeneratorUnderground>();
        // Handled before the hitSomething test, so a digger is destroyed even after an earlier
        // hit. A smashing ragdoll with counts left flies on afterwards.
        if (digger) {
            digger->DestroyObject();
            DestroyRagdoll(true);
            return;
        }
    }
    if (hitSomething) return;

    // layer_Ragdoll is compared as a plain layer number below, while layer_Blocker and
    // layer_Jumppoint are bit masks and need onMask.
    const int layer = other->layer();
    if (other->compareTag("ter")) {
        // At -1 DestroyRagdoll skips its fly-on branch, so this contact ends even a smashing
        // ragdoll.
        DestroyBlockersCount = -1;
        DestroyRagdoll(false);
    } else if (layer == Gval::layer_Ragdoll) {
        if (!DestroyEverything) DestroyRagdoll(true);
    } else if (onMask(layer, Gval::layer_Blocker)) {
        DestroyBlocker(other);
        // counted whether or not an obstacle was found behind the collider
        if (TaskHandler* tasks = TaskHandler::instance.get())
            tasks->tryUpdateTaskProgress(Gval::TaskType::DESTROYOBJECTWITHTHROWNHUNTER, Gval::GLOBALTYPE::None, 1);
        // Must be set before DestroyRagdoll, which clears it again for a smashing ragdoll; the
        // other way round, that ragdoll would ignore contacts until its next curve.
        hitSomething = true;
        DestroyRagdoll(true);
    } else if (onMask(layer, Gval::layer_Jumppoint)) {
        FlyObjectUp();
    }
}

void FlyingAnimationCurveRagdoll::onTriggerEnter(engine::Collider* other) {
    if (ended || hitSomething || !other) return;
    if (onMask(other->gameObject()->layer(), Gval::layer_Jumppoint)) FlyObjectUp();
}

void FlyingAnimationCurveRagdoll::DestroyRagdoll(bool objectDestroyed) {
    if (ended) return;
    engine::Rigidbody* body = myRigidbody.get();
    // No count is spent here, only at the end of a curve, so a single curve can smash several
    // obstacles.
    if (DestroyEverything && DestroyBlockersCount >= 1) {
        // smashing everything: fly on along the same curve
        if (body) {
            body->setVelocity(Vector3());
            body->setAngularVelocity(Vector3());
        }
        hitSomething = false;
        return;
    }
    // From here on fixedUpdate and the contact callbacks return at once, so the effects and the
    // sound are not repeated.
    ended = true;
    FlyByCurvature = false;
    const Vector3 at = body ? body->position() : transform()->position();
    if (BlownUpEnemy) {
        ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Effect_Balloon_Pop, at, 2);
        if (AudioLoading* audio = AudioLoading::instance.get()) {
            GameObject* player = Gval::transform_player.get();
            audio->playAudioInSpot(player ? player->transform()->position() : at,
                                   AudioResLoad::SOUNDEFFCLIPS::game_effect_BalloonPop, 0.7f, false);
        }
    }
    ResLoad::instantiateEffectCallDestroy(objectDestroyed ? ResLoad::EffectPrefabs::Game_effect_ragdoll_destroy
                                                          : ResLoad::EffectPrefabs::Game_effect_ragdoll_nodamage,
                                          at, 2);
    // The root is destroyed, not just this object, because the body may sit below the top of the
    // ragdoll's hierarchy.
    engine::destroy(transform()->root()->gameObject());
}

void FlyingAnimationCurveRagdoll::DestroyBlocker(GameObject* blockerTransform) {
    if (!blockerTransform) return;
    // A child part breaks its parent obstacle only when tagged "bc" or hit by a smashing ragdoll;
    // otherwise a Blocker on the same object is tried.
    if (auto* part = blockerTransform->getComponent<Blocker_Child>();
        part && (blockerTransform->compareTag("bc") || DestroyEverything)) {
        if (Blocker* parent = part->parentBlockerScript.get()) parent->DestroyBlocker();
    } else if (Blocker* blocker = blockerTransform->getComponent<Blocker>()) {
        blocker->DestroyBlocker();
    }
}

void FlyingAnimationCurveRagdoll::FlyObjectUp() {
    hitSomething = false;
    DestroyBlockersCount = -1;
    // Called to restart the flight from the present position. The curve it picks is replaced below
    // when there are configs, but CurvatureMaxTime, and with it the distance of the lift, still
    // comes from that curve.
    SetAnimationCurve(true);
    const engine::Rigidbody* body = myRigidbody.get();
    EndPoint = (body ? body->position() : transform()->position()) + Vector3::forward() * CurvatureMaxTime;
    // lifted off: the hunter touches nothing more and bursts at the end of the lift
    for (engine::Collider* c : gameObject()->getComponents<engine::Collider>()) c->setEnabled(false);
    // The two factors make 0.75, so a speed of 2 becomes 1.5 for the lift.
    speed = speed * 1.5f * 0.5f;
    if (const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr)
        MyThrowCurvature = g->FlyUpFromJumppoint;
}
