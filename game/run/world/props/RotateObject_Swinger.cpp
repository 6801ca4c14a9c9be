/*
 * Sleeps until the player is near, then turns toward targetRotation each frame and picks a new
 * target on arrival. Waking is one-way: once rotateObject is set, the distance is not looked at
 * again. The rate is read anew each frame from currentCameraSpeed, so the swing slows and stops
 * with it.
 */
#include "game/run/world/props/RotateObject_Swinger.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"

ENGINE_REGISTER(RotateObject_Swinger) {
    t.base<engine::Behaviour>();
    t.field("speed_multiplied_by_playerspeed", &RotateObject_Swinger::speed_multiplied_by_playerspeed);
    t.field("axis", &RotateObject_Swinger::axis);
}

void RotateObject_Swinger::awake() {
    startRotation = transform()->rotation();
    // The first swing covers only half the arc, from rest to one side.
    targetRotation = startRotation * engine::Quaternion::Euler(axis);
}

void RotateObject_Swinger::update() {
    engine::Transform* t = transform();
    if (!rotateObject) {
        engine::GameObject* player = Gval::transform_player.get();
        // The distance is taken without sign, so a player past the object wakes it too.
        if (!player || std::fabs(player->transform()->position().z - t->position().z) >= WakeDistance) return;
        rotateObject = true;
    }
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    if (!vehicle) return;
    // At a vehicle speed of 100 the default factor gives 20 degrees per second.
    multiplied_by_playerspeed = speed_multiplied_by_playerspeed * vehicle->currentCameraSpeed;
    const engine::Quaternion now = engine::Quaternion::RotateTowards(t->rotation(), targetRotation,
                                                                     engine::Time::deltaTime() * multiplied_by_playerspeed);
    t->setRotation(now);
    if (engine::Quaternion::Angle(now, targetRotation) < 0.1f) {
        dir = -dir;
        // Built from startRotation, not the present pose, so small arrival errors do not add up.
        // An axis of (0, 30, 0) gives targets 30 degrees to either side.
        targetRotation = startRotation * engine::Quaternion::Euler(axis * float(dir));
    }
}
