/*
 * Flies a vehicle model in, holds its body a set distance ahead of the follow object and steers it
 * sideways. Body and model move separately: fixedUpdate places the body from the current and
 * target values, while update brings the model from its start offset to the body's origin and then
 * turns it along the velocity. ModelInPosition divides these phases and decides whether a contact
 * destroys what was met or changes the lane. SetStartValues supplies the distance, the model's
 * offset and the turn point, so it has to come before the fly-in.
 */
#include "game/run/world/pickups/KoinGeneratorUnderground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(KoinGeneratorUnderground) {
    t.base<engine::Behaviour>();
    t.field("model", &KoinGeneratorUnderground::model);
    t.field("ModelInToPositionCurvatureY", &KoinGeneratorUnderground::ModelInToPositionCurvatureY);
    t.field("ModelExitCurvature", &KoinGeneratorUnderground::ModelExitCurvature);
    t.field("DistanceFromFollowTarget", &KoinGeneratorUnderground::DistanceFromFollowTarget);
    t.field("TargetYPos", &KoinGeneratorUnderground::TargetYPos);
    t.field("CurrentYPos", &KoinGeneratorUnderground::CurrentYPos);
    t.field("GameplayKoinBurstPrefab", &KoinGeneratorUnderground::GameplayKoinBurstPrefab);
    t.field("DriverModel", &KoinGeneratorUnderground::DriverModel);
}

namespace {
// Turns a layer index into its mask bit, so 3 gives 8. An index outside 0 to 31 gives 0, which
// matches no mask, because such a shift would be undefined.
int layerBit(int layer) { return layer >= 0 && layer < 32 ? int(1u << layer) : 0; }
}  // namespace

void KoinGeneratorUnderground::awake() {
    myRigidbody = getComponent<engine::Rigidbody>();
    ShereCollider = getComponent<engine::SphereCollider>();
    CurrentXPos = 0;
}

void KoinGeneratorUnderground::start() {
    if (LevelController* r = LevelController::instance.get())
        if (Camera_GameMode* cam = r->Camera_GameModeScript.get()) followObject = cam->Camera_follow_object.get();
}

float KoinGeneratorUnderground::runSpeed() const {
    // Without a vehicle the speed is 0, and then both the fly-in and the glide between lanes stand
    // still, as their steps scale with it.
    MainCharacterController* v = Gval::mainCharacterController.get();
    return v ? v->currentCameraSpeed : 0;
}

engine::BoxCollider* KoinGeneratorUnderground::boxCollider() const { return getComponent<engine::BoxCollider>(); }

void KoinGeneratorUnderground::SetStartValues(float distanceFromFollowTarget, engine::Vector3 modelStartPosition,
                                              engine::GameObject* turnToTunnelsPoint) {
    DistanceFromFollowTarget = distanceFromFollowTarget;
    TurnToTunnelsPoint = turnToTunnelsPoint;
    if (engine::GameObject* m = model.get()) m->transform()->setLocalPosition(modelStartPosition);
    // Fly-in progress is measured along z alone, against this length: after a start at z -80, a
    // model at z -20 is at progress 0.75.
    ModelTargetDistanceZ = std::fabs(modelStartPosition.z);
}

void KoinGeneratorUnderground::update() {
    const float dt = engine::Time::deltaTime();
    // the trigger reaches further ahead at a higher run speed
    if (engine::SphereCollider* s = ShereCollider.get()) {
        engine::Vector3 c = s->center();
        // Only z is replaced; at a run speed of 60 the centre lies 18 ahead.
        c.z = 0.3f * runSpeed();
        s->setCenter(c);
    }
    engine::GameObject* m = model.get();
    if (m && ModelInPosition) {
        engine::Vector3 dir = myRigidbody ? myRigidbody->velocity() : engine::Vector3();
        // A body almost at rest has no usable direction, so the model keeps its rotation.
        if (dir.sqrMagnitude() > 1e-6f) {
            dir = dir.normalized();
            // Each frame closes a share of the remaining angle, a fifth of it for a frame of 0.02
            // s.
            const engine::Quaternion turned =
                engine::Quaternion::Slerp(m->transform()->rotation(), engine::Quaternion::LookRotation(dir), dt * 10);
            // banked into the turn
            m->transform()->setRotation(turned * engine::Quaternion::AngleAxis(dir.x * 10, engine::Vector3::forward()));
        }
    } else if (m) {
        engine::Transform* mt = m->transform();
        // A start distance of 0 counts as arrived, which avoids dividing by it.
        const float p = ModelTargetDistanceZ > 0 ? 1 - std::fabs(mt->localPosition().z) / ModelTargetDistanceZ : 1;
        // The height aimed at is read from the curve at the present progress. Arrival needs the
        // whole offset near 0, height included, so the curve has to end near 0 for the fly-in to
        // finish.
        mt->setLocalPosition(engine::Vector3::MoveTowards(mt->localPosition(),
                                                          engine::Vector3(0, ModelInToPositionCurvatureY.evaluate(p), 0),
                                                          dt * runSpeed() * 1.5f));
        // This is a squared length: the box collider comes on within 10 units of the origin, and
        // the model counts as arrived within about 0.32.
        const float sq = mt->localPosition().sqrMagnitude();
        if (engine::BoxCollider* box = boxCollider(); box && !box->enabled() && sq < 100) box->setEnabled(true);
        if (sq < 0.1f) {
            mt->setLocalPosition(engine::Vector3());
            ModelInPosition = true;
        }
        const engine::Vector3 toOrigin = transform()->position() - mt->position();
        if (toOrigin.sqrMagnitude() > 1e-6f)
            mt->setRotation(engine::Quaternion::Slerp(mt->rotation(), engine::Quaternion::LookRotation(toOrigin.normalized()),
                                                      dt * 10));
        if (engine::GameObject* d = DriverModel.get()) d->setActive(true);
    }
    // The side is chosen once, in the step that passes the turn point. DirToExit keeps its initial
    // 1 unless the body is left of the middle, or exactly on it and the draw gives 0.
    if (!ModelExiting)
        if (engine::GameObject* turn = TurnToTunnelsPoint.get()) {
            const engine::Vector3 at = myRigidbody ? myRigidbody->position() : transform()->position();
            if (at.z > turn->transform()->position().z) {
                ModelExiting = true;
                if (at.x < 0 || (at.x == 0 && engine::Random::range(0, 2) == 0)) DirToExit = -1;
            }
        }
}

void KoinGeneratorUnderground::fixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    float x = CurrentXPos;
    if (ModelExiting)
        if (engine::GameObject* turn = TurnToTunnelsPoint.get()) {
            const float z = myRigidbody ? myRigidbody->position().z : transform()->position().z;
            // The clamp keeps the curve from pulling backwards, so DirToExit alone sets the side.
            x += std::clamp(ModelExitCurvature.evaluate(z - turn->transform()->position().z), 0.f, 20.f) * DirToExit;
        }
    // The pull toward the lane goes on during the exit, so the drift has to exceed it to gain
    // ground: with a step of 0.02 s and a speed of 60 the pull is 0.6, and a drift of 1 nets 0.4.
    CurrentXPos = engine::Mathf::MoveTowards(x, TargetXPos, dt * runSpeed() * 0.5f);
    CurrentYPos = engine::Mathf::MoveTowards(CurrentYPos, TargetYPos, dt * 10);
    // Without a follow object the distance is taken off here and added back below, which leaves
    // the digger at its present z.
    const float followZ = followObject ? followObject->transform()->position().z : transform()->position().z - DistanceFromFollowTarget;
    const engine::Vector3 to(CurrentXPos, CurrentYPos, followZ + DistanceFromFollowTarget);
    if (engine::Rigidbody* rb = myRigidbody.get())
        rb->movePosition(to);
    else
        transform()->setPosition(to);
}

void KoinGeneratorUnderground::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    const bool inPosition = ModelInPosition;
    if (Gval::layer_Blocker & layerBit(go->layer())) {
        if (inPosition) {
            ChangeLane();
        } else if (Blocker* b = go->getComponent<Blocker>()) {
            b->DestroyBlocker();
        }
    } else if (go->layer() == Gval::layer_Enemy) {
        if (inPosition) {
            ChangeLane();
        } else if (EnemyController* e = go->getComponent<EnemyController>()) {
            // The direction points away from the middle lane: x 10 gives 30 sideways against 0.5
            // up and 0.25 ahead, while x 0 leaves mostly the upward part.
            const float x = transform()->position().x;
            e->killCharacter(engine::Vector3(x * 3, 0.5f, 0.25f).normalized(), gameObject());
        }
    }
}

void KoinGeneratorUnderground::ChangeLane() {
    // Only the target changes here; fixedUpdate carries the body across at half the run speed.
    if (TargetXPos != 0)
        TargetXPos = 0;
    else
        TargetXPos = engine::Random::range(0, 2) == 0 ? 10.f : -10.f;
}

// The result is true with or without a burst prefab.
bool KoinGeneratorUnderground::DestroyObject() {
    if (GameplayKoinBurstPrefab) {
        const engine::Vector3 at = myRigidbody ? myRigidbody->position() : transform()->position();
        engine::destroy(engine::instantiate(GameplayKoinBurstPrefab, at, engine::Quaternion::identity()), 3);
    }
    engine::destroy(gameObject());
    return true;
}

// A digger enabled again is placed from the middle lane, not from where it was switched off.
void KoinGeneratorUnderground::onDisable() { CurrentXPos = 0; }
