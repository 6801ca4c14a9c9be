/*
 * Moves and tilts the holder's first child by blending it towards random targets. shakeCamera sets
 * the first targets and restarts the clock, update blends and picks new targets while time is
 * left, and stopShake makes the child's starting pose the last target. The two progress values run
 * from 0 to 1, and at 1 that part rests.
 */
#include "game/run/world/cameras/cameraShake.h"

#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(cameraShake) {
    t.base<engine::Behaviour>();
    t.field("ShakeTime", &cameraShake::ShakeTime);
    t.field("ShakeAmount", &cameraShake::ShakeAmount);
    t.field("ShakeSpeed", &cameraShake::ShakeSpeed);
    t.field("ShakeSpeedRotation", &cameraShake::ShakeSpeedRotation);
    t.field("cameraShakeEnabled", &cameraShake::cameraShakeEnabled);
}

namespace {
engine::Vector3 lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    // Progress can step past 1 on a leg's last frame; without the clamp the camera would overshoot
    // its target.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}
}  // namespace

void cameraShake::start() {
    myTransform = transform();
    // Without a child the reference stays empty and update returns at once.
    if (transform()->childCount() == 0) return;
    engine::Transform* c = transform()->getChild(0);
    child = c;
    OrigPosition = c->localPosition();
    childDefaultPosition = c->localPosition();
    defaultChildRotation = c->localRotation();
    targetShakePos = childDefaultPosition;
    targetRotation = defaultChildRotation;
    shakePosElapsed = 1;
    targetRotationElapsed = 1;
}

void cameraShake::setShakeValues(float shakeTime, float shakeAmount, float shakeSpeed, float shakeSpeedRotation) {
    ShakeTime = shakeTime;
    ShakeAmount = shakeAmount;
    ShakeSpeed = shakeSpeed;
    ShakeSpeedRotation = shakeSpeedRotation;
}

// Uses the shake values as they stand; the longer overloads set them first. Without rotation, a
// tilt already under way simply goes on to its target.
void cameraShake::shakeCamera(engine::GameObject* player, bool applyRotationWithShake, engine::GameObject*) {
    (void)player;
    ElapsedTime = 0;
    if (applyRotationWithShake) {
        targetRotation = getNewRotation();
        targetRotationElapsed = 0;
    }
    targetShakePos = getNewPos();
    shakePosElapsed = 0;
}

void cameraShake::shakeCamera(engine::GameObject* player, float shakeTime, float shakeAmount, float shakeSpeed,
                              float shakeSpeedRotation, bool applyRotationWithShake, engine::GameObject* target) {
    setShakeValues(shakeTime, shakeAmount, shakeSpeed, shakeSpeedRotation);
    shakeCamera(player, applyRotationWithShake, target);
}

void cameraShake::shakeCamera(engine::GameObject* player, float shakeTime, float shakeAmount, float shakeSpeed,
                              float shakeSpeedRotation, bool applyRotationWithShake) {
    playerObject = player;
    shakeCamera(player, shakeTime, shakeAmount, shakeSpeed, shakeSpeedRotation, applyRotationWithShake, nullptr);
}

// A local position within ShakeAmount of the holder's origin.
engine::Vector3 cameraShake::getNewPos() const { return engine::Random::insideUnitSphere() * ShakeAmount; }

engine::Quaternion cameraShake::getNewRotation() const {
    // Built on the default rotation and not the present one, so tilts do not add up over a long
    // shake.
    return defaultChildRotation * engine::Quaternion::Euler(engine::Random::range(-0.2f, 0.2f), 0, engine::Random::range(-1.0f, 1.0f));
}

void cameraShake::stopShake() {
    targetShakePos = childDefaultPosition;
    targetRotation = defaultChildRotation;
    // Restarting both progress values makes update blend the child home. At speed 0.5 the way back
    // takes about two seconds, while the tilt keeps its own speed.
    shakePosElapsed = 0;
    targetRotationElapsed = 0;
    ShakeSpeed = 0.5f;  // the way back is slow, until the next shake sets its own speed
}

void cameraShake::update() {
    engine::Transform* c = child.get();
    if (!c) return;
    const float dt = engine::Time::deltaTime();
    // Looks one frame ahead, so no new target is picked on the frame the time runs out: with
    // ShakeTime 2, ElapsedTime 1.99 and a 0.02 s frame this is false.
    const bool timeLeft = ShakeTime > ElapsedTime + dt;
    if (shakePosElapsed < 1) {
        shakePosElapsed += dt * ShakeSpeed;
        // Each blend starts from where the child is now, with a growing share, so it closes in
        // fast. At ShakeSpeed 2 a leg lasts about half a second.
        c->setLocalPosition(lerp(c->localPosition(), targetShakePos, shakePosElapsed));
        if (shakePosElapsed >= 1 && timeLeft) {
            targetShakePos = getNewPos();
            shakePosElapsed = 0;
        }
    }
    if (targetRotationElapsed < 1) {
        targetRotationElapsed += dt * ShakeSpeedRotation;
        c->setLocalRotation(engine::Quaternion::Slerp(c->localRotation(), targetRotation, targetRotationElapsed));
        if (targetRotationElapsed >= 1 && timeLeft) {
            targetRotation = getNewRotation();
            targetRotationElapsed = 0;
        }
    }
    // Once the time is reached this block is skipped, so stopShake is called here once per shake.
    if (ElapsedTime < ShakeTime) {
        ElapsedTime += dt;
        if (ElapsedTime >= ShakeTime) stopShake();
    }
}
