/*
 * Moves the player vehicle through a run and settles what it touches. Commands enter through
 * controlCharacter, which sets flags, a lane target or a jump arc; fixedUpdate turns these into
 * one position per physics step, with x from the lane target, y from the ground or the arc, and z
 * from the camera's follow object. update probes the ground below and runs down the timers.
 * Trigger contacts lead to a jump, a bounce or UpdateHealth, which may go on to killCharacter. The
 * movement flags and currentGroundLevel are shared by all of these paths, so the order in which
 * they are cleared and set matters.
 */
#include "game/run/actors/MainCharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/InputHandler.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/actors/JumpPoint.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/actors/Smasher.h"
#include "game/run/actors/VehicleDestruction.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/world/cameras/cameraShake.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "game/run/world/road/Ramp.h"
#include "game/ui/framework/EventHandler.h"

ENGINE_REGISTER(MainCharacterController) {
    t.base<CharacterBase>();
    t.field("speed", &MainCharacterController::speed);
    t.field("speedBuffReductionSpeed", &MainCharacterController::speedBuffReductionSpeed);
    t.field("itemPositions", &MainCharacterController::itemPositions);
    MainCharacterController::registerBodyFields(t);
}

using Mode = Gval::MovementMode;

namespace {

const GeneralConfigsAsset* configs() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->generalConfigsAsset.get() : nullptr;
}

LevelController* run() { return LevelController::instance.get(); }

Camera_GameMode* runCamera() {
    LevelController* r = run();
    return r ? r->Camera_GameModeScript.get() : nullptr;
}

bool gameEnded() {
    LevelController* r = run();
    return r && r->gameEnded;
}

void playSound(engine::Vector3 at, AudioResLoad::SOUNDEFFCLIPS clip, float volume) {
    if (AudioLoading* a = AudioLoading::instance.get()) a->playAudioInSpot(at, clip, volume, false);
}

// An effect from the run's preload cache at a place, removed after its time.
engine::GameObject* effectAt(ResLoad::EffectPrefabs effect, engine::Vector3 at, float seconds) {
    LevelController* r = run();
    PreloadedRuntimeResources* cache = r ? r->PreloadedRuntimeResourcesScript.get() : nullptr;
    if (!cache) return ResLoad::instantiateEffectCallDestroy(effect, at, seconds);
    auto t = cache->GetPreloadedEffectPrefab(effect);
    // When the cache exists but has no such effect, nothing is shown and null is returned, so a
    // caller that uses the result has to test it.
    if (!t) return nullptr;
    engine::GameObject* e = engine::instantiate(t, at, engine::Quaternion::identity());
    engine::destroy(e, seconds);
    return e;
}


}  // namespace

// ---------------------------------------------------------------------------------------------
// lifecycle

void MainCharacterController::awake() {
    setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Vehicle);
    onCreated();
    // the parts the movement cannot do without
    if (!JumpAnimationCurveScript) {
        JumpAnimationCurve* c = getComponent<JumpAnimationCurve>();
        if (!c) c = gameObject()->addComponent<JumpAnimationCurve>();
        // A progress of 1 stands for an arc that is over, the same state finishJump leaves behind.
        c->currentTime = 1;
        JumpAnimationCurveScript = c;
    }
    if (!MyBoxCollider) MyBoxCollider = getComponent<engine::BoxCollider>();
    if (engine::BoxCollider* box = MyBoxCollider.get()) {
        // the vehicle's box reports trigger contacts only: it pushes nothing aside
        box->setIsTrigger(true);
        // A zero size means that nothing has been recorded yet. The recorded size and centre are
        // what update restores after a duck, so they have to be taken while the box still has its
        // full height.
        if (originalBoxColliderSize == engine::Vector3()) {
            originalBoxColliderSize = box->size();
            originalBoxColliderCenter = box->center();
        }
    }
    // the body is moved by the steps, never by forces
    if (!myRigidbody) {
        engine::Rigidbody* rb = getComponent<engine::Rigidbody>();
        if (!rb) rb = gameObject()->addComponent<engine::Rigidbody>();
        rb->setIsKinematic(true);
        rb->setUseGravity(false);
        myRigidbody = rb;
    }
}

void MainCharacterController::start() {
    // startJump turns the body back to this rotation, so that a jump begins level even out of a
    // lane change.
    originalRotation = myRigidbody ? myRigidbody->rotation() : transform()->rotation();
    onFirstEnabled();
}

engine::GameObject* MainCharacterController::followObject() const {
    Camera_GameMode* cam = runCamera();
    return cam ? cam->Camera_follow_object.get() : nullptr;
}

static SecondaryCharacterController* riderOf(const MainCharacterController& v) {
    // The vehicle's own reference to the rider goes first; the level's is the fallback while that
    // one is empty. Both can be empty, so callers test the result.
    if (SecondaryCharacterController* s = v.SecondaryCharacterControllerScript.get()) return s;
    LevelController* r = run();
    return r ? r->SecondaryCharacterConrollerScript.get() : nullptr;
}

static engine::Animator* riderAnimator(const MainCharacterController& v) {
    SecondaryCharacterController* s = riderOf(v);
    return s ? s->anim.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// per frame

void MainCharacterController::update() {
    // outside a run (a model in a menu) the vehicle does not drive
    if (!run()) return;
    const float dt = engine::Time::deltaTime();
    CheckTerrainHeight();
    // a fall has ended the run
    if (!isActiveAndEnabled()) return;

    // the end of the invulnerability after a hit is measured in travel
    if (invulnerable && transform()->position().z - lastZposition > invulnerabilityDistance) invulnerable = false;

    Skidlark_Updates();

    if (moveFlagCheck(Mode::HeadDown)) {
        HeadDownTime -= dt;
        // A duck is undone here, with its flag, box and extra object together. startJump does not
        // undo it itself but cuts the remaining time to 0.001, which brings the next frame into
        // this block.
        if (HeadDownTime <= 0) {
            if (engine::Animator* a = riderAnimator(*this)) a->setTrigger(Gval::anim_recovery);
            moveFlagClear(Mode::HeadDown);
            if (engine::BoxCollider* box = MyBoxCollider.get()) {
                box->setSize(originalBoxColliderSize);
                box->setCenter(originalBoxColliderCenter);
            }
            if (extraTransforms.size() > 7 && extraTransforms[7]) extraTransforms[7]->setActive(false);
        }
    }
    updateBodySquash();
    updateLanding();
    // The value runs on below zero after a bounce; controlCharacter only asks whether it is above
    // zero.
    BounceRecoveryTime -= dt;
}

void MainCharacterController::lateUpdate() {
    if (!run()) return;
    layShadowFlat();
}

void MainCharacterController::Skidlark_Updates() {
    const float dt = engine::Time::deltaTime();
    engine::GameObject* body = extraTransforms.size() > 2 ? extraTransforms[2].get() : nullptr;
    // fixedUpdate skips posture and direction flags while a flip is running, so a flip without a
    // body to turn would leave them frozen.
    if (flipCarOver && !body) flipCarOver = false;  // nothing to turn over
    if (flipCarOver) {
        engine::Transform* t = body->transform();
        // Each frame covers a share of the angle that is left, 0.2 of it at 0.02 seconds, so the
        // turn slows down towards its end. That is why it counts as finished within 5 degrees
        // instead of at an exact match.
        t->setLocalRotation(engine::Quaternion::Lerp(t->localRotation(), targetCarFlipRotation, dt * 10));
        if (engine::Quaternion::Angle(t->rotation(), targetCarFlipRotation) < 5) {
            flipCarOver = false;
            rotationAngle = engine::Vector3();
            afterFlipAngleInc = 50;
        }
    } else {
        // The 50 set at the end of a flip fades out by shares as well: at 0.02 seconds a frame it
        // goes 50, 48, 46.08.
        afterFlipAngleInc = engine::Mathf::Lerp(afterFlipAngleInc, 0, 2 * dt);
    }
    checkBoostBlink();
}

// ---------------------------------------------------------------------------------------------
// physics step

void MainCharacterController::fixedUpdate() {
    LevelController* r = run();
    if (!r || !r->runStarted) return;
    const float dt = engine::Time::deltaTime();
    // The buff shrinks towards zero by a share of itself in each step, whether it is a boost or
    // the negative value of a hit.
    speedBuffValue = engine::Mathf::Lerp(speedBuffValue, 0, dt * speedBuffReductionSpeed);

    engine::Rigidbody* rb = myRigidbody.get();
    const engine::Vector3 pos = rb ? rb->position() : transform()->position();

    // sideways towards the lane, faster the farther it is
    const float turnSpeed =
        myData && myData->characterInfoAsset ? myData->characterInfoAsset->characterLevelValues.turnSpeed : 0;
    // The step's factor is the remaining distance held between 1 and 4. A change over 10 units
    // starts at 4, begins to slow when 4 units are left and keeps at least 1, so that it does
    // arrive. Without character data turnSpeed is 0 and the vehicle stays in its lane.
    float x = current_X_axel_position;
    const float s = engine::Mathf::Clamp(engine::Mathf::Clamp(std::fabs(targetOffset.x - x), 1.0f, 4.0f) * dt * currentCameraSpeed *
                                             turnSpeed * turnSpeedMultiplyer * 1.4f,
                                         0.0f, 100.0f);
    // MoveTowards stops at the target instead of passing it, so a large step cannot swing the
    // vehicle beyond its lane.
    x = engine::Mathf::MoveTowards(x, targetOffset.x, s);
    if (Camera_GameMode* cam = runCamera()) cam->checkOutOfBounds(x);
    current_X_axel_position = x;

    // up and down: to the jetpack's ceiling, or along the ground
    float y;
    if (moveFlagCheck(Mode::JetPack)) {
        const GeneralConfigsAsset* g = configs();
        y = engine::Mathf::Lerp(pos.y, g ? g->JetPackFlyingCeiling : 50, dt * YPositionMoveSpeed);
    } else {
        // A new ground level is approached at up to 1.75 times the camera speed. At speed 40 and a
        // step of 0.02 seconds that is 1.4 units, so a block 3 units high takes three steps to
        // climb.
        y = engine::Mathf::MoveTowards(pos.y, currentGroundLevel, dt * currentCameraSpeed * 1.75f);
    }
    engine::GameObject* follow = followObject();
    // The forward position is copied from the follow object and not advanced here. Without a
    // follow object the vehicle keeps its z.
    const float z = follow ? follow->transform()->position().z : pos.z;

    // along the arc; ground that rises into it ends the jump on top of it
    if (moveFlagCheck(Mode::Jump)) {
        JumpAnimationCurve* curve = JumpAnimationCurveScript.get();
        if (engine::Animator* a = riderAnimator(*this)) a->setFloat(Gval::anim_jumprampblend, curve ? curve->currentTime : 1);
        // The arc gives a height above the launch ground. With a launch level of 2 and an arc
        // height of 6 the vehicle is at 8, and the ground has to rise above 8.8 to end the jump
        // early. The margin keeps ground at about the same height from cutting it off.
        y = (curve ? curve->yPosition : 0) + startJumpYLevel;
        if (currentGroundLevel > 1.1f * y) {
            y = currentGroundLevel;
            finishJump();
        }
    }

    // never below the road's surface height
    engine::Vector3 to(x, y, z);
    if (pos.y < 0.5f) to = engine::Vector3(x, 0.5f, z);
    if (rb) rb->movePosition(to);
    else transform()->setPosition(to);

    // Height is left out, so that climbing or falling does not bend the direction. A move shorter
    // than 0.1 gives no usable direction, and the vehicle's forward axis is taken instead.
    const engine::Vector3 move = engine::Vector3(x, 0, z) - engine::Vector3(pos.x, 0, pos.z);
    turningDir = move.magnitude() < 0.1f ? transform()->forward() : move.normalized();

    // a car flip moves the vehicle but leaves posture and direction alone
    if (flipCarOver) return;
    updatePosture(dt);
    // The direction flags follow the real movement and not the command. A step of 0.2 sideways and
    // 1 forward normalizes to an x of about 0.196 and counts as a lane change; 0.05 sideways
    // counts as straight. While Left or Right is set, controlCharacter buffers instead of acting.
    if (turningDir.x < -0.1f) {
        moveFlagSet(Mode::Left);
        moveFlagClear(Mode::Right | Mode::Forward);
    } else if (turningDir.x > 0.1f) {
        moveFlagSet(Mode::Right);
        moveFlagClear(Mode::Left | Mode::Forward);
    } else {
        moveFlagClear(Mode::Left | Mode::Right);
        moveFlagSet(Mode::Forward);
        // running straight again: carry out the buffered command
        const Mode saved = SavedMoveMode;
        // The buffer is emptied before the command is carried out, so it gets one try: if
        // controlCharacter refuses it during a bounce, it is dropped and not repeated on each
        // step.
        SavedMoveMode = Mode::Nothing;
        if (saved == Mode::Jump) {
            const GeneralConfigsAsset* g = configs();
            // A distance of 40 is the longest for which setValues still picks the short jump
            // curve.
            controlCharacter(Mode::Jump, targetOffset, 40, g ? g->NormalJumpHeight : 7.5f);
        } else if (saved == Mode::Left || saved == Mode::Right) {
            controlCharacter(saved);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// commands

void MainCharacterController::controlCharacter(Mode mode, engine::Vector3 movePoint, float distance, float jumpHeight) {
    // a bounce blocks every command for a moment
    if (BounceRecoveryTime > 0) return;

    // one command waits while a lane change is under way; long jumps never wait
    if (moveFlagCheck(Mode::Left | Mode::Right) && distance <= 40) {
        if (mode == Mode::Left || mode == Mode::Right) {
            // There is room for one command, so a later one replaces the one that is waiting.
            SavedMoveMode = mode;
            return;
        }
        if (mode == Mode::Jump && !moveFlagCheck(Mode::JetPack)) {
            SavedMoveMode = Mode::Jump;
            return;
        }
    }
    if (gameEnded()) return;

    const bool* jumpSwitch = AppState::jumpByInput();
    const bool jumpByInput = jumpSwitch && *jumpSwitch;
    // A jump starts only while the Jump flag is clear. Code that wants to replace a running jump
    // has to call finishJump first.
    if (mode == Mode::Jump && !moveFlagCheck(Mode::Jump) && jumpByInput) {
        if (moveFlagCheck(Mode::JetPack)) return;
        startJump(distance, jumpHeight);
        return;
    }
    if (mode == Mode::HeadDown) {
        duck();
        return;
    }

    // the lane target: a point a little ahead at the wanted x, kept in the follow body's space
    const engine::Vector3 here = transform()->position();
    engine::Vector3 t = movePoint + engine::Vector3(0, 0, 8);
    t.z = here.z + 1;
    if (Camera_GameMode* cam = runCamera()) cam->checkOutOfBounds(t.x);
    targetMovePoint = t;
    engine::GameObject* follow = followObject();
    targetOffset = follow ? follow->transform()->inverseTransformPoint(t) : t;
    if (mode == Mode::Forward) {
        // The lanes lie at x -10, 0 and 10, and Forward means the middle one, not the lane the
        // vehicle happens to be in. sideBounce uses this to send the vehicle back to the centre.
        targetOffset.x = 0;
    } else if (mode == Mode::Left) {
        // from the right lane a turn left stops in the middle
        targetOffset.x = here.x > 9.9f ? 0 : -10;
    } else if (mode == Mode::Right) {
        // From -10 the turn goes to 0, from 0 to 10, and from 10 to 10 again, so a turn beyond the
        // outer lane changes nothing. The limit of 9.9 leaves a little room for a vehicle that has
        // not quite arrived.
        targetOffset.x = here.x < -9.9f ? 0 : 10;
    }
}

void MainCharacterController::startJump(float distance, float jumpHeight) {
    // a running duck ends on the next frame
    if (HeadDownTime > 0) HeadDownTime = 0.001f;
    moveFlagClear(Mode::Forward);
    moveFlagSet(Mode::Jump);
    if (engine::Rigidbody* rb = myRigidbody.get()) rb->moveRotation(originalRotation);

    // The spring doubles both values: a jump of 40 by 7.5 becomes 80 by 15. At that length
    // setValues takes the general curve instead of the short one, and it still limits the height.
    float arcDistance = distance, arcHeight = jumpHeight;
    if (isItemActive(Gval::SKILLTYPE::Item_Spring_Jump)) {
        arcDistance *= 2;
        arcHeight *= 2;
    }
    if (JumpAnimationCurve* curve = JumpAnimationCurveScript.get()) {
        // The curve component keeps this callback, so it holds a reference that is tested at the
        // call instead of a bare pointer to a vehicle that may be gone.
        engine::Ref<MainCharacterController> self(this);
        curve->setValues(
            arcDistance,
            [self](bool playEffect) {
                if (MainCharacterController* v = self.get()) v->JumpDoneDel(playEffect);
            },
            arcHeight);
    }
    fallingDown = false;
    onTopOfObject.reset();
    setTrail(false);
    // The arc is added to the ground level at take-off. Ground that changes during the jump does
    // not shift the arc.
    startJumpYLevel = currentGroundLevel;

    jumpNoseTiltMultiplyer = 150;
    // Steering in the air is weaker, 0.003 against the 0.004 that finishJump sets on landing.
    turnSpeedMultiplyer = 0.003f;
    // Longer jumps tilt less: 30 units give 1, 40 give 0.75, and from 60 on it stays at 0.5. The
    // distance before any spring doubling is used.
    tiltSpeedMultiplyaer = engine::Mathf::Clamp(30 / distance, 0.5f, 1.0f);

    const engine::Vector3 here = transform()->position();
    playSound(here, AudioResLoad::SOUNDEFFCLIPS::game_effect_jump, 0.25f);
    // Below 50 the camera is given the take-off height to hold until finishJump sets it back to
    // -1. Longer jumps use the ramp animations instead, with a separate case above 100.
    if (distance < 50) {
        if (Camera_GameMode* cam = runCamera()) cam->LockedPlayerYHeight = here.y;
        setRiderAnimations(riderAnimator(*this), Mode::Jump, leanValue);
    } else {
        setRiderAnimationsRampJump(riderAnimator(*this), Mode::Jump, leanValue, distance > 100);
    }
    if (AppState::run()) AppState::run()->JumpedAmount += 1;
}

void MainCharacterController::duck() {
    // Over a gap currentGroundLevel still holds the last ground that was found, so there is
    // nothing real to drop to.
    if (FlyingOverBigGap) return;
    const float height = transform()->position().y - currentGroundLevel;
    // high in a jump the duck drops the vehicle to the ground instead
    if (moveFlagCheck(Mode::Jump) && !moveFlagCheck(Mode::JetPack) && height > 1.5f) {
        // Ending the arc is enough: with the Jump flag gone, fixedUpdate moves the vehicle down to
        // the ground level. The duck itself is not carried out, so the box keeps its height.
        finishJump();
        return;
    }
    // What remains here are jumps within 1.5 units of the ground and the jetpack, and both ignore
    // the duck.
    if (moveFlagCheck(Mode::Jump | Mode::JetPack)) return;
    if (DroppingDown && height >= 1.5f) return;
    if (!moveFlagCheck(Mode::HeadDown)) {
        if (engine::BoxCollider* box = MyBoxCollider.get()) {
            // A height of 2 around a centre of 1 makes the box reach from 0 to 2 in the vehicle's
            // own space. Only the height changes, so contacts to the sides and ahead stay as they
            // were.
            box->setSize(engine::Vector3(originalBoxColliderSize.x, 2, originalBoxColliderSize.z));
            box->setCenter(engine::Vector3(originalBoxColliderCenter.x, 1, originalBoxColliderCenter.z));
        }
        if (extraTransforms.size() > 7 && extraTransforms[7]) extraTransforms[7]->setActive(true);
        setRiderAnimations(riderAnimator(*this), Mode::HeadDown, leanValue);
        moveFlagSet(Mode::HeadDown);
    }
    // a duck while ducking starts the time again
    const GeneralConfigsAsset* g = configs();
    HeadDownTime = g ? g->HeadDownValue : 1;
}

void MainCharacterController::finishJump() {
    // This test lets callers end a jump without first asking whether one is running, as the jump
    // point contact does.
    if (!moveFlagCheck(Mode::Jump)) return;
    Camera_GameMode* cam = runCamera();
    if (cam) cam->LockedPlayerYHeight = -1;
    if (JumpAnimationCurve* curve = JumpAnimationCurveScript.get()) {
        // Stopping the curve here also keeps its done callback from coming later for a jump that
        // is already over.
        curve->currentTime = 1;
        curve->yPosition = 0;
        curve->jumping = false;
    }
    // The flag has to be cleared before the spring bounce further down, because controlCharacter
    // ignores a jump while it is set.
    moveFlagClear(Mode::Jump);
    setTrail(true);
    startJumpYLevel = currentGroundLevel;
    turnSpeedMultiplyer = 0.004f;
    // The bounce asks for 30 by 7, and startJump doubles that to 60 by 14 as long as the spring is
    // still among the active items.
    tiltSpeedMultiplyaer = 1;
    // the spring item bounces the vehicle on at every landing
    if (isItemActive(Gval::SKILLTYPE::Item_Spring_Jump)) controlCharacter(Mode::Jump, targetOffset, 30, 7);
    if (cam) cam->HighJump = false;
}

void MainCharacterController::ForceVehiclePositionToMiddleLane() {
    if (MainCharacterController* v = Gval::mainCharacterController.get()) {
        // Position and target are set together; with the position alone, fixedUpdate would steer
        // straight back to the old lane. The change goes to the vehicle registered in Gval, which
        // need not be the object it is called on.
        v->current_X_axel_position = 0;
        v->targetOffset.x = 0;
    }
}

void MainCharacterController::ForceVehiclePositionToHigherYPosition(float yPos) {
    if (MainCharacterController* v = Gval::mainCharacterController.get()) v->targetOffset.y = yPos;
}

void MainCharacterController::setSpeedBuffValue(float value, float reductionSpeed) {
    speedBuffValue = value;
    speedBuffReductionSpeed = reductionSpeed;
}

// Asking also spends: each call that finds the item takes 1 from its duration, so a shield at 3
// stands at 2 after one hit. Call it once for a use and not as a plain test. Taking used-up items
// out of the list is not done here.
bool MainCharacterController::isItemActive(Gval::SKILLTYPE type) {
    for (const auto& item : activeItems)
        if (item && item->skillAsset && item->skillAsset->skillType == type) {
            item->currentDuration -= 1;
            return true;
        }
    return false;
}

void MainCharacterController::removeItem(const std::shared_ptr<SkillActivation>& activation) {
    if (!activation || !activation->itemAsset) return;
    for (auto it = activeItems.begin(); it != activeItems.end(); ++it)
        if (*it && (*it)->itemAsset && (*it)->itemAsset->globalType == activation->itemAsset->globalType) {
            // Items match by their type and not by pointer, and the first match goes. The loop has
            // to end here because erase makes the iterator invalid.
            activeItems.erase(it);
            return;
        }
}

// ---------------------------------------------------------------------------------------------
// the ground

void MainCharacterController::CheckTerrainHeight() {
    // The flag is worked out anew by each probe, so it does not outlast the gap.
    FlyingOverBigGap = false;
    const engine::Vector3 here = transform()->position();
    engine::Vector3 half(0.75f, 0.75f, 0.75f);
    // The probe is a quarter smaller than the vehicle's box, so that something touching only its
    // edge is not taken for ground. It starts 20 units above the vehicle, which lets it find
    // surfaces higher than the vehicle too.
    if (engine::BoxCollider* box = MyBoxCollider.get()) half = box->bounds().extents * 0.75f;
    engine::RaycastHit hit;
    if (!engine::Physics::boxCast(here + engine::Vector3(0, 20, 0), half, engine::Vector3::down(), hit,
                                  engine::Quaternion::identity(), 80, Gval::layer_Blocker_Terrain) ||
        !hit.collider) {
        // nothing below: a jump flies over a gap, anything else falls into it
        if (moveFlagCheck(Mode::Jump | Mode::JetPack)) FlyingOverBigGap = true;
        else dieByFalling();
        return;
    }
    engine::GameObject* ground = hit.collider->gameObject();
    bool becomesGround;
    if (ground->compareTag("bc")) {
        becomesGround = false;  // a part of an obstacle is never ground
    } else if (moveFlagCheck(Mode::HeadDown)) {
        // The probe comes from above and meets an obstacle the vehicle is ducking under. Anything
        // not tagged ter that lies more than 0.5 above the vehicle is therefore passed over, and
        // the last ground stays valid.
        if (!ground->compareTag("ter") && hit.point.y > here.y + 0.5f) return;
        becomesGround = true;
    } else {
        // a raised block is ground only when the vehicle can drive up onto it
        becomesGround = !ground->compareTag("terb") || hit.point.y < here.y + 1.75f;
    }
    // For a vehicle at height 0.5, a raised block with its top at 2 lies below the limit of 2.25
    // and becomes ground. A top at 3 does not: the old level stays, and the contact decides
    // whether the block is a wall.
    if (becomesGround) {
        groundLevelTarget = ground;
        currentGroundLevel = hit.point.y;
        terrainNormal = hit.normal;
    }
    // A surface more than 0.5 below zero counts as a pit. A jump may pass over it, but a vehicle
    // that lands there is lost.
    if (hit.point.y < -0.5f && !moveFlagCheck(Mode::Jump)) dieByFalling();
}

// The null killer is what marks a fall: killCharacter then sets DeathByFalling and shows no
// explosion.
void MainCharacterController::dieByFalling() { killCharacter(transform()->position(), nullptr); }

// ---------------------------------------------------------------------------------------------
// contacts

void MainCharacterController::onTriggerEnter(engine::Collider* other) {
    // a switched-off vehicle (after the crash) takes no more contacts
    if (!isActiveAndEnabled() || !other) return;
    engine::GameObject* go = other->gameObject();
    const int layer = go->layer();
    // The jump point and blocker layers are masks and need the layer as a bit, while the enemy and
    // ragdoll layers further down are compared as plain layer numbers.
    const int bit = layer >= 0 && layer < 32 ? int(1u << layer) : 0;
    LevelController* r = run();

    if (Gval::layer_Jumppoint & bit) {
        JumpPoint* point = go->getComponent<JumpPoint>();
        const float d = point ? point->distance : 4;
        // A ramp can be touched in mid-jump. The running jump has to end first, or
        // controlCharacter would ignore the new one.
        finishJump();
        if (Camera_GameMode* cam = runCamera()) {
            if (d > 100) {
                cam->LockedPlayerYHeight = -1;
                cam->HighJump = true;
            } else if (d > 40) {
                cam->LockedPlayerYHeight = -1;
            }
        }
        // The height is a quarter of the length, so 120 units rise 30. Lengths above 40 also start
        // in the middle of a lane change, while shorter ones are buffered until it is over.
        controlCharacter(Mode::Jump, targetOffset, d, d * 0.25f);
        return;
    }
    if (Gval::layer_Blocker & bit) {
        Blocker* b = nullptr;
        // The call does more than answer: it may smash the obstacle or bounce the vehicle, so it
        // has to run even when the fists make its verdict irrelevant.
        const bool damaging = blockerCausesDamage(go, b);
        if (fistsBoostRunning()) {
            // the fists take every obstacle: no damage whatever the rules said
            effectAt(ResLoad::EffectPrefabs::Game_effect_hit_01, go->transform()->position(), 1);
        } else if (damaging) {
            if (r && r->PreventSpeedIncreaseAndDeathDuringTutorial)
                EventHandler::SetNewTutorialEvent(Loc::ID::tuto_no_worries, false);
            // The direction points from the vehicle to the obstacle; UpdateHealth uses its x to
            // choose the side the car tips to.
            const engine::Vector3 dir = (go->transform()->position() - transform()->position()).normalized();
            UpdateHealth(-1, go, dir, speed);
        }
        return;
    }
    // Only the enemy layer goes on past this block. For a ragdoll the touched object may be a
    // single limb, so the rider is handed the root.
    if (layer != Gval::layer_Enemy) {
        // a ragdoll touched during a boss fight is caught by the rider for a throw
        if (layer == Gval::layer_Ragdoll && r && r->BossObject)
            if (SecondaryCharacterController* rider = riderOf(*this))
                rider->GrabHoldOfBossDefeatObject(go->transform()->root()->gameObject());
        return;
    }
    // a hunter: knocked out at once
    if (r && r->Main_Camera_Holder)
        if (auto* shake = r->Main_Camera_Holder->getComponent<cameraShake>())
            shake->shakeCamera(gameObject(), 0.2f, 0.25f, 25, 14, true, gameObject());
    if (auto* enemy = go->getComponent<EnemyController>())
        enemy->UpdateHealth(-200, gameObject(), go->transform()->position() - transform()->position(), 600);
    effectAt(ResLoad::EffectPrefabs::Game_effect_hit_01, go->transform()->position(), 1);
    // The time is added and not set, so hunters hit in quick succession extend it.
    if (r) r->hunterhit_pitch_animation_time += 0.2f;
}

// Decides whether a contact costs health and carries out its effects on the obstacle. A solid
// obstacle or a frontal hit returns true; ground, a block reached by its ramp, a hit with the
// fists and a side contact return false. BlockerScript comes back null when there is no obstacle
// to deal with.
bool MainCharacterController::blockerCausesDamage(engine::GameObject* other, Blocker*& BlockerScript) {
    engine::Vector3 extents;
    Blocker* b = other->getComponent<Blocker>();
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 there = other->transform()->position();
    // terrain met below its top is a wall
    auto makeWall = [&] {
        if (!other->getComponent<Blocker>()) other->addComponent<Blocker>();
        if (auto* child = other->getComponent<Blocker_Child>()) {
            // The extents are copied before the child component is destroyed; they are the block's
            // real size for the frontal test below.
            extents = child->blockerChildExtents;
            engine::destroy(child);
        }
        b = other->getComponent<Blocker>();
    };
    const bool ter = other->compareTag("ter"), terb = other->compareTag("terb");
    if (ter) {
        // Here the object's own height serves as its top: at 5, a vehicle below 4.5 meets a wall,
        // and one above it is already driving on the terrain.
        if (here.y < 0.9f * there.y) makeWall();
    } else if (terb) {
        auto* box = other->getComponent<engine::BoxCollider>();
        // For raised blocks the top is the scaled box height above the object's position. A box of
        // 4 at scale 1 on height 0 has its top at 4 and is a wall for a vehicle below 3.6.
        const float top = (box ? box->size().y : 0) * other->transform()->localScale().y + there.y;
        if (here.y < 0.9f * top) makeWall();
        else b = nullptr;
    } else if (other->compareTag("bc")) {
        // a part: its whole obstacle is smashed, the part takes no more contacts
        auto* child = other->getComponent<Blocker_Child>();
        b = child ? child->parentBlockerScript.get() : nullptr;
        if (b) b->DestroyBlocker();
        if (child) engine::destroy(child);
        if (auto* box = other->getComponent<engine::BoxCollider>()) {
            // The box is switched off before it is destroyed, so that it stops colliding at once,
            // whenever the removal itself takes effect.
            box->setEnabled(false);
            engine::destroy(box);
        }
    }
    BlockerScript = b;
    if (!b) return false;
    // Extents near zero mean that makeWall found no child to copy from, and the obstacle's own are
    // used.
    if (extents.sqrMagnitude() < 1e-10f) extents = b->blockerExtents;

    if (b->solidBlocker) {
        // A solid obstacle does damage from every side, so it is settled before the ramp, fists
        // and side tests. The ground is probed again because the smashed object may have been what
        // currentGroundLevel was taken from.
        b->DestroyBlocker();
        CheckTerrainHeight();
        return true;
    }
    // The obstacle's sideways place in the vehicle's own space, positive to the right. With a half
    // width of 4, a value of 3 is a frontal hit and 5 a side contact.
    const float s = transform()->inverseTransformPoint(there).x;
    const bool inFront = std::fabs(s) < extents.x;
    if ((ter || terb) && inFront) {
        // driving up the ramp onto the block
        engine::GameObject* ground = groundLevelTarget.get();
        Ramp* ramp = ground ? ground->getComponent<Ramp>() : nullptr;
        if (ramp && ramp->highgroundObject.get() == other) return false;
        // The block is also excused when its parent has a Ramp as second child, which covers the
        // moment when the ground found last is not yet that ramp.
        engine::Transform* parent = other->transform()->parent();
        if (parent && parent->childCount() >= 2 && parent->getChild(1)->gameObject()->getComponent<Ramp>()) return false;
    }
    if (fistsBoostRunning()) {
        if (engine::GameObject* fists = fistsModel())
            if (auto* smasher = fists->getComponent<Smasher>()) {
                smasher->PingPongFists(s, other);
                smasher->PlayAudio();
            }
        effectAt(ResLoad::EffectPrefabs::Game_effect_hit_01, there, 1);
        b->DestroyBlocker();
        return false;
    }
    if (inFront) {
        // The obstacle goes before the probe, as with a solid one, so that the new ground level is
        // known within the same contact.
        b->DestroyBlocker();
        CheckTerrainHeight();
        return true;
    }
    sideBounce(s);
    return false;
}

void MainCharacterController::sideBounce(float s) {
    const float x = current_X_axel_position;
    if (moveFlagCheck(Mode::Right) && s > 0 && x < 0.5f) {
        // back the way it came
        moveFlagClear(Mode::Right);
        // The Right flag had to be cleared before this call, since controlCharacter would
        // otherwise only buffer the turn as a command given during a lane change.
        controlCharacter(Mode::Left);
        // Slot 3 goes with an obstacle on the right and slot 6 with one on the left.
        playBounceEffect(3);
    } else if (moveFlagCheck(Mode::Left) && s < 0 && x > 0.5f) {
        moveFlagClear(Mode::Left);
        controlCharacter(Mode::Right);
        playBounceEffect(6);
    } else if ((s < 0 && moveFlagCheck(Mode::Right)) || (s > 0 && moveFlagCheck(Mode::Left))) {
        // a graze on the side it moves away from
    } else {
        if (s < 0) playBounceEffect(6);
        else if (s > 0) playBounceEffect(3);
        // This takes the contacts left over, such as running straight, or moving right at x 4 with
        // the obstacle on the right. The flags are cleared so that the command is not held back,
        // and Forward then sends the vehicle to the middle lane.
        moveFlagClear(Mode::Left | Mode::Right);
        moveFlagSet(Mode::Forward);
        controlCharacter(Mode::Forward);
    }
    // The pause is set after the calls above, because controlCharacter refuses commands while it
    // is running and would refuse the bounce itself.
    BounceRecoveryTime = 0.15f;
    // the swipe in progress is cancelled with the bounce
    if (InputHandler* input = InputHandler::instance.get()) input->ResetSwipeThresholdValues(nullptr);
}

void MainCharacterController::playBounceEffect(int slot) {
    LevelController* r = run();
    engine::GameObject* fx = r ? r->Game_Effect_VehicleBounce.get() : nullptr;
    engine::GameObject* mount = itemPositions.get();
    if (!fx || !mount || slot >= mount->transform()->childCount()) return;
    fx->transform()->setPosition(mount->transform()->getChild(slot)->position() + engine::Vector3(0, 0, 2));
    if (auto* ps = fx->getComponent<engine::ParticleSystem>()) {
        // One effect object serves all bounces, so it is moved and restarted; stopping first lets
        // a bounce that follows quickly begin from the start.
        ps->stop();
        ps->play();
    }
}

bool MainCharacterController::fistsBoostRunning() const { return isSkillActive(Gval::GLOBALTYPE::Boost_Fists); }

// The running fists boost's model, which carries the Smasher.
engine::GameObject* MainCharacterController::fistsModel() const {
    // The boost test goes first because activeSkillActivation is used without a test of its own.
    return fistsBoostRunning() ? activeSkillActivation->instance.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// health and the crash

bool MainCharacterController::UpdateHealth(float healthChange, engine::GameObject* hittingObject,
                                           engine::Vector3 impactDirection, float) {
    // Returns true only when this change killed the vehicle. A hit that was survived, blocked by
    // the shield or ignored returns false, as does healing.
    ObjectGlobalInfo* info = myObjectGlobalInfo.get();
    if (info && info->killed) return false;
    const engine::Vector3 here = transform()->position();
    if (healthChange < 0) {
        // the shield is asked first, so it is spent also inside an invulnerability window
        if (isItemActive(Gval::SKILLTYPE::Item_Shield) || invulnerable) return false;
        // The window opens at this position, and update closes it once the vehicle has travelled
        // invulnerabilityDistance from here.
        lastZposition = here.z;
        invulnerable = true;
        health += healthChange;
        LevelController* r = run();
        if (health <= 0) {
            // the tutorial run cannot be lost by hits in its first 1300 units
            if (!(r && r->PreventSpeedIncreaseAndDeathDuringTutorial) || here.z > 1300) {
                killCharacter(engine::Vector3(0, 1, 0), hittingObject);
                return true;
            }
            // A lost last point is given back here, so the tutorial hit still shakes the camera
            // and tips the car but leaves a health of 1.
            health = 1;
        }
        if (r && r->Main_Camera_Holder)
            if (auto* shake = r->Main_Camera_Holder->getComponent<cameraShake>())
                shake->shakeCamera(gameObject(), 0.4f, 0.65f, 35, 20, true, gameObject());
        showHPIndication(int(health), nullptr, true);
        if (!moveFlagCheck(Mode::JetPack)) {
            // a short slow-down and the car tips over from the hit
            speedBuffValue = currentCameraSpeed * -0.08f;
            speedBuffReductionSpeed = 2;
            flipCarOver = true;
            const float tilt = engine::Random::range(20.0f, 30.0f);
            // The forward part is made positive, so the car keeps looking ahead even when the
            // obstacle's centre already lies behind it. Rounding x picks the roll: 0.7 gives 1,
            // -0.7 gives -1, and 0.3 gives 0 and no roll.
            const engine::Vector3 look(impactDirection.x, impactDirection.y, std::fabs(impactDirection.z));
            targetCarFlipRotation = engine::Quaternion::LookRotation(look) *
                                    engine::Quaternion::Euler(-tilt, 0, tilt * engine::Mathf::Round(impactDirection.x));
            if (engine::Animator* a = riderAnimator(*this)) a->setTrigger(Gval::anim_takedmg);
        }
        if (engine::GameObject* fx = effectAt(ResLoad::EffectPrefabs::game_effect_vehiclehit, here, 3)) {
            const engine::Vector3 p = fx->transform()->position();
            // The effect is placed 4 above and 2 ahead before it gets its parent, so it keeps that
            // offset while it travels with the vehicle.
            fx->transform()->setPosition(engine::Vector3(p.x, here.y + 4, p.z + 2));
            fx->transform()->setParent(transform(), true);
        }
        playSound(here, AudioResLoad::SOUNDEFFCLIPS::game_hit_vehicle, 1);
        playSound(here, AudioResLoad::SOUNDEFFCLIPS::game_hit_vehicle_02, 1);
        return false;
    }
    if (healthChange > 0) {
        health += healthChange;
        playSound(here, AudioResLoad::SOUNDEFFCLIPS::game_hpget, 1);
        showHPIndication(int(health), nullptr, false);
    }
    return false;
}

void MainCharacterController::showHPIndication(int value, engine::GameObject*, bool) {
    // Only the reported value is capped at 5; health itself may be higher.
    reportHealth(float(std::min(value, 5)), maxHealth);
}

void MainCharacterController::reportHealth(float value, float maxValue) {
    GamePlayData* record = AppState::run();
    if (!record) return;
    record->vehicleHealth = value;
    record->vehicleMaxHealth = maxValue;
    // The change is announced after both fields are written, so that a listener reads a matching
    // pair.
    record->changed(GamePlayData::Change::Health);
}

void MainCharacterController::killCharacter(engine::Vector3 collisionPosition, engine::GameObject* killer) {
    ObjectGlobalInfo* info = myObjectGlobalInfo.get();
    // a second contact in the same step finds the vehicle already dead
    if (info && info->killed) return;
    LevelController* r = run();
    reportHealth(0, 0);
    if (info) info->deactivate();
    if (r) {
        engine::GameObject* follow = followObject();
        // The follow object is seen from the vehicle: with the vehicle facing ahead at x 10 and
        // the follow object at 0, side is -10 and the camera position becomes -1. Without a follow
        // object it is 1.
        const float side = follow ? transform()->inverseTransformPoint(follow->transform()->position()).x : 0;
        r->endCameraSidePosition = side < 0 ? -1.0f : 1.0f;
    }
    if (extraTransforms.size() > 4 && extraTransforms[4]) extraTransforms[4]->setActive(false);
    setTrail(false);
    if (myData) myData->activeSkills.clear();
    if (SecondaryCharacterController* rider = riderOf(*this)) rider->killCharacter(collisionPosition, killer);
    if (killer) effectAt(ResLoad::EffectPrefabs::Explosion, transform()->position(), 5);
    else DeathByFalling = true;
    if (extraTransforms.size() > 2 && extraTransforms[2])
        if (auto* d = extraTransforms[2]->getComponent<VehicleDestruction>()) d->DestroyVehicle(collisionPosition, 1, killer);
    if (Camera_GameMode* cam = runCamera()) cam->BoostEffect(false);
    // The level ends last, after the rider, the wreck and the effects have been set off. A fall
    // passes null here as well.
    if (r) r->EndLevel(killer);
}

void MainCharacterController::killCharacter_Debug() {
    // Ends the run without the rider, the wreck or a health report. The vehicle names itself as
    // killer, so EndLevel does not get the null that a fall passes.
    if (ObjectGlobalInfo* info = myObjectGlobalInfo.get()) info->deactivate();
    if (LevelController* r = run()) r->EndLevel(gameObject());
}
