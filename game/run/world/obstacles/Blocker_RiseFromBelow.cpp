/*
 * Lifts a rigid body toward a height fixed once in start; a physics step covers a share of the
 * distance left, so the rise slows as it nears the top. Without a rigid body nothing moves.
 */
#include "game/run/world/obstacles/Blocker_RiseFromBelow.h"

#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"

ENGINE_REGISTER(Blocker_RiseFromBelow) {
    t.base<engine::Behaviour>();
    t.field("distance", &Blocker_RiseFromBelow::distance);
    t.field("speed_multiplied_by_playerspeed", &Blocker_RiseFromBelow::speed_multiplied_by_playerspeed);
}

void Blocker_RiseFromBelow::start() {
    // the first frame it is active: its place is known by then
    myRigidbody = getComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = myRigidbody.get()) targetPos = body->position() + engine::Vector3(0, 1, 0) * distance;
    started_ = true;
}

void Blocker_RiseFromBelow::fixedUpdate() {
    engine::Rigidbody* body = myRigidbody.get();
    if (!started_ || !body) return;
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    multiplied_by_playerspeed = speed_multiplied_by_playerspeed * (vehicle ? vehicle->currentCameraSpeed : 0);
    // The share is step time times rate: at 0.02 s, speed 10 and factor 0.2 it is 0.04, so the
    // first step of a 20 rise covers 0.8. Without a vehicle the rate is 0.
    body->movePosition(engine::Vector3::Lerp(body->position(), targetPos, engine::Time::fixedDeltaTime() * multiplied_by_playerspeed));
}
