/*
 * Holds what the animations share: the reset that makes a pooled action usable again, and the
 * maths of the wobbling moves. wobbleMoveStep ties the helpers together, advancing the phase first
 * and then placing the object at a straight-line position plus a swing.
 */
#include "game/base/ActionBase.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

int32_t ActionBase::getId() {
    const int32_t id = m_id;
    // Adding as unsigned avoids signed overflow once the counter reaches the largest int32_t.
    m_id = int32_t(uint32_t(m_id) + 1u);
    return id;
}

void ActionBase::resetBase() {
    done = false;
    canClean = false;
    onDoneCalled = false;
    onCleanCalled = false;
    customAction = nullptr;
    customDone = nullptr;
    customClean = nullptr;
    data.clear();
    creationTime = engine::Time::time();
    id = getId();
}

float ActionBase::advanceWobbleAngle(float angle, float frequency, float d) {
    angle += frequency * 360.0f * d;
    // fmod keeps the sign, so 386 becomes 26 and -386 becomes -26.
    if (angle >= 360.0f || angle <= -360.0f) angle = std::fmod(angle, 360.0f);
    return angle;
}

engine::Vector3 ActionBase::wobbleOffset(float angle, float magnitude, float rotation) {
    const float s = std::sin(angle * engine::Mathf::Deg2Rad) * magnitude;
    const float r = rotation * engine::Mathf::Deg2Rad;
    // Rotation 0 swings along y; rotation 90 swings along negative x.
    return engine::Vector3(-s * std::sin(r), s * std::cos(r), 0.0f);
}

bool ActionBase::wobbleMoveStep(engine::Transform& t, float& angle, engine::Vector3& posNoWobble,
                                const engine::Vector3& endPos, float velocity, float frequency, float magnitude,
                                bool rotateWithPhase, float rotation) {
    const float d = engine::Time::deltaTime();
    angle = advanceWobbleAngle(angle, frequency, d);
    const engine::Vector3 offset = wobbleOffset(angle, magnitude, rotateWithPhase ? angle : rotation);
    // The straight position is kept apart from the transform, so the swing never feeds back into
    // the path or the arrival test.
    posNoWobble = engine::Vector3::MoveTowards(posNoWobble, endPos, velocity * d);
    t.setPosition(posNoWobble + offset);
    return engine::Vector3::Distance(posNoWobble, endPos) < 0.01f;
}
