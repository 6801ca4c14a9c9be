/*
 * Turns a Rigidbody at a constant rate through its own moveRotation. The rate is fixed in awake
 * from the difficulty at that moment, so later changes in difficulty do not reach an object
 * already created. The sense and the starting angle are set in start, and without a body both
 * start and fixedUpdate do nothing.
 */
#include "game/run/world/props/RotateObjectRigidbody.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/progression/PlayStateValues.h"

ENGINE_REGISTER(RotateObjectRigidbody) {
    t.base<engine::Behaviour>();
    t.field("myRigidbody", &RotateObjectRigidbody::myRigidbody);
    t.field("SpeedMultiplyer", &RotateObjectRigidbody::SpeedMultiplyer);
    t.field("axis", &RotateObjectRigidbody::axis);
    t.field("RandomDirection", &RotateObjectRigidbody::RandomDirection);
}

void RotateObjectRigidbody::awake() {
    if (!myRigidbody) myRigidbody = getComponent<engine::Rigidbody>();
    int rampUp = 60;
    if (AppState::playState())
        rampUp = AppState::playState()->CurrentDifficultyRampUpValue;
    // The clamp keeps the rate between 60 and 100 times the multiplier: with 20, from 1200 to 2000
    // degrees per second. Without a play state the lower end applies.
    speed = SpeedMultiplyer * float(std::clamp(rampUp, 60, 100));
}

void RotateObjectRigidbody::start() {
    engine::Rigidbody* body = myRigidbody.get();
    if (!body) return;
    if (!RandomDirection) {
        const float x = body->position().x;
        // An object exactly on the centre line turns in the positive sense.
        dir = x == 0 ? 1 : int(engine::Mathf::Sign(x));
    } else if (engine::Random::range(0, 2) == 0) {
        // On the other draw dir keeps its initial 1.
        dir = -1;
    }
    const float angle = float(engine::Random::range(0, 360));
    // The random angle is added to the present rotation about the same axis as the spin, so the
    // tilt of that axis is kept.
    body->transform()->setRotation(body->transform()->rotation() * engine::Quaternion::Euler(axis * angle));
}

void RotateObjectRigidbody::fixedUpdate() {
    engine::Rigidbody* body = myRigidbody.get();
    if (!body) return;
    const engine::Vector3 turn = axis * (engine::Time::deltaTime() * speed * float(dir));
    body->moveRotation(body->rotation() * engine::Quaternion::Euler(turn));
}
