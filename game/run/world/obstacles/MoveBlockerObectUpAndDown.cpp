/*
 * Picks a low or high start, then blends toward the opposite end and reverses whenever the shared
 * step reports arrival. start has to set targetPos and dir as a pair, because fixedUpdate takes
 * dir as the sense of the current travel and flips it to aim the next one.
 */
#include "game/run/world/obstacles/MoveBlockerObectUpAndDown.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/obstacles/BlockerSwing.h"
#include "game/run/world/props/MoveRigidBody.h"

ENGINE_REGISTER(MoveBlockerObectUpAndDown) {
    t.base<engine::Behaviour>();
    t.field("distanceFromStartPosition", &MoveBlockerObectUpAndDown::distanceFromStartPosition);
    t.field("speed_multiplied_by_playerspeed", &MoveBlockerObectUpAndDown::speed_multiplied_by_playerspeed);
    t.field("moveRigidBodyScript", &MoveBlockerObectUpAndDown::moveRigidBodyScript);
}

void MoveBlockerObectUpAndDown::awake() { myRigidbody = getComponent<engine::Rigidbody>(); }

void MoveBlockerObectUpAndDown::start() {
    engine::Rigidbody* body = myRigidbody.get();
    const engine::Vector3 authored = blockerswing::position(body, transform());
    const engine::Vector3 drop(0, distanceFromStartPosition, 0);
    // With an authored height of 12 and a distance of 10, rising first starts at 2 and heads for
    // 12. Otherwise, and also without a mover, it starts at 12 and heads for 2.
    if (blockerswing::startsFirstWay(moveRigidBodyScript.get())) {
        // rise first: start low and come up to the authored height
        originalPosition = authored - drop;
        blockerswing::place(body, transform(), originalPosition, true);
        targetPos = authored;
        dir = 1;
    } else {
        originalPosition = authored;
        targetPos = authored - drop;
        dir = -1;
    }
}

void MoveBlockerObectUpAndDown::fixedUpdate() {
    engine::Rigidbody* body = myRigidbody.get();
    if (!blockerswing::advance(body, transform(), targetPos, speed_multiplied_by_playerspeed, multiplied_by_playerspeed))
        return;
    dir = -dir;
    // Measured from where it turned, not from the authored height: turning at 11.95 sends it to
    // 1.95.
    targetPos = blockerswing::position(body, transform()) + engine::Vector3(0, distanceFromStartPosition * float(dir), 0);
}
