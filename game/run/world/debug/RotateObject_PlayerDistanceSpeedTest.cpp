/*
 * Spins its object in one of two modes once the player is near. Creation stores the authored rate
 * and a direction from the side of the road, and the first frame may take a facing and axis from a
 * mover on the parent. Each update then waits for the player, and after that either turns the
 * object itself or watches a turn made elsewhere until it reaches a limit.
 */
#include "game/run/world/debug/RotateObject_PlayerDistanceSpeedTest.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "game/run/world/props/RotateObject.h"

ENGINE_REGISTER(RotateObject_PlayerDistanceSpeedTest) {
    using R = RotateObject_PlayerDistanceSpeedTest;
    t.base<engine::Behaviour>();
    t.field("speed_multiplied_by_playerspeed", &R::speed_multiplied_by_playerspeed);
    t.field("stopAfterDegrees", &R::stopAfterDegrees);
    t.field("continuousRotation", &R::continuousRotation);
    t.field("axis", &R::axis);
}

void RotateObject_PlayerDistanceSpeedTest::awake() {
    previousRotation = transform()->rotation();
    // update() overwrites the public rate each frame, so the authored value is kept here;
    // multiplying the public one again and again would compound the speed.
    speedMultiPlyer = speed_multiplied_by_playerspeed;
    const float x = transform()->position().x;
    if (x != 0) rotationDirChange = engine::Mathf::Sign(x);
}

void RotateObject_PlayerDistanceSpeedTest::start() {
    engine::Transform* parent = transform()->parent();
    MoveRigidBody* mover = parent ? parent->gameObject()->getComponent<MoveRigidBody>() : nullptr;
    if (!mover) return;
    // the mover's direction y is a facing in degrees; its x of 101 keeps the authored axis
    if (!engine::Mathf::Approximately(mover->direction.y, 0)) transform()->rotate(engine::Vector3(0, mover->direction.y, 0));
    if (!engine::Mathf::Approximately(mover->direction.x, 101))
        axis = engine::Random::range(0, 2) == 0 ? engine::Vector3(0, 1, 0) : engine::Vector3(0, -1, 0);
}

void RotateObject_PlayerDistanceSpeedTest::update() {
    engine::Transform* t = transform();
    if (!rotateObject) {
        engine::GameObject* player = Gval::transform_player.get();
        // Only the distance along z counts, ahead or behind. Nothing here clears the flag, so the
        // object stays awake once the player has been near; turning starts on the next update.
        if (player && std::fabs(player->transform()->position().z - t->position().z) < WakeDistance) rotateObject = true;
        return;
    }
    if (continuousRotation) {
        MainCharacterController* vehicle = Gval::mainCharacterController.get();
        if (!vehicle) return;
        // An authored rate of 20 at a vehicle speed of 30 gives 600 degrees per second, or 12
        // degrees in a 0.02 s frame. This mode returns before the limit check, so stopAfterDegrees
        // has no effect in it.
        speed_multiplied_by_playerspeed = speedMultiPlyer * vehicle->currentCameraSpeed;
        t->rotate(axis * (engine::Time::deltaTime() * speed_multiplied_by_playerspeed * rotationDirChange));
        return;
    }
    // without continuous turning it turns nothing itself: it only measures the turn others give
    // it and stops that at its limit
    if (stopAfterDegrees <= 0 || stopped_) return;
    // Measuring comes first so that the limit is tested against this frame's turn. Once stopped_
    // is set, neither call runs again.
    RotateObject::measure(t, previousRotation, currentAngleDiff);
    stopped_ = RotateObject::stopPastLimit(t, currentAngleDiff, stopAfterDegrees);
}
