/*
 * Turns the object each frame in one of two modes. Continuous mode only turns, without measuring,
 * so neither the limit nor the callback applies there. Stop mode adds up the turn actually made,
 * fires the callback, checks the limit and only then turns again. The measuring steps are static
 * and take their state as arguments, so another component can use them with its own.
 */
#include "game/run/world/props/RotateObject.h"

#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RotateObject) {
    t.base<engine::Behaviour>();
    t.field("speed", &RotateObject::speed);
    t.field("stopAfterDegrees", &RotateObject::stopAfterDegrees);
    t.field("continuousRotation", &RotateObject::continuousRotation);
    t.field("axis", &RotateObject::axis);
    t.field("AngleToSendDelegateEvent", &RotateObject::AngleToSendDelegateEvent);
    t.field("rotateObject", &RotateObject::rotateObject);
}

void RotateObject::awake() {
    previousRotation = transform()->rotation();
    originalRotation = previousRotation;
}

void RotateObject::measure(engine::Transform* t, engine::Quaternion& previous, float& angleDiff) {
    const engine::Quaternion now = t->rotation();
    // The angle between two rotations has no sign, so turning back adds to the total as well.
    angleDiff += engine::Quaternion::Angle(previous, now);
    previous = now;
}

bool RotateObject::stopPastLimit(engine::Transform* t, float angleDiff, float limit) {
    if (angleDiff <= limit) return false;
    // the overshoot goes back about the local y axis, whatever the turn's axis
    t->rotate(engine::Vector3(0, limit - angleDiff, 0), engine::Space::Self);
    return true;
}

void RotateObject::update() {
    if (!rotateObject) return;
    engine::Transform* t = transform();
    const engine::Vector3 turn = axis * (engine::Time::deltaTime() * speed);
    if (continuousRotation) {
        t->rotate(turn, engine::Space::Self);
        return;
    }
    // With neither mode set the object stands still, even though rotateObject is true.
    if (stopAfterDegrees <= 0) return;
    // the measurement sees the turn of the frame before, so the stop comes a frame after the turn
    measure(t, previousRotation, currentAngleDiff);
    if (AngleToSendDelegateEvent > 0 && !AngleDelSent && currentAngleDiff > AngleToSendDelegateEvent) {
        // Set before the call, so that a callback which calls RestartRotation leaves the event
        // armed again.
        AngleDelSent = true;
        if (angleDel) angleDel();
    }
    // Checked after the callback, so an angle passed in the final frame is still reported.
    if (stopPastLimit(t, currentAngleDiff, stopAfterDegrees)) {
        rotateObject = false;
        return;
    }
    t->rotate(turn, engine::Space::Self);
}

void RotateObject::SendAngleEventOnAngle(float angle, SendAngleEvent callback) {
    angleDel = std::move(callback);
    AngleToSendDelegateEvent = angle;
    // Replaces the pose stored in awake, so a later RestartRotation returns to the pose at this
    // call.
    originalRotation = transform()->rotation();
}

void RotateObject::RestartRotation() {
    currentAngleDiff = 0;
    transform()->setRotation(originalRotation);
    rotateObject = true;
    AngleDelSent = false;
}
