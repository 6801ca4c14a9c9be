/*
 * Holds the longer Vector2 functions: stepping, angles, reflection, length limiting and smoothing.
 * They keep no state; SmoothDamp carries its motion from call to call in the velocity that the
 * caller passes by reference. Lengths are compared as squares, and a root is taken only where a
 * division needs it.
 */
#include "engine/core/Vector2.h"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // Squaring loses the sign, so the step is tested first: a negative one moves away from target.
    // Equal points return here in any case, which keeps the division below from dividing by zero.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = std::sqrt(sqDist);
    // From (0, 0) to (3, 4) with a step of 2: dist is 5 and the result (1.2, 1.6).
    return current + to / dist * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where the arc cosine has no
    // value.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float unsignedAngle = Angle(from, to);
    // The sign of the 2D cross product gives the turn: (1, 0) to (0, 1) gives 1, hence +90;
    // swapped, it gives -90.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // inNormal must have unit length, as it is not normalised here. (1, -1) against (0, 1) has dot
    // -1 and factor 2, giving (1, 1).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    // With a maxLength of 0 or more, a zero vector never gets past this test, so mag is not zero
    // below.
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength};
    }
    return vector;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // A critically damped spring, as the float version in Mathf, with the step limited in length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without an exponential: x = 1 gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    const Vector2 originalTo = target;

    const float maxChange = maxSpeed * smoothTime;
    const float maxChangeSq = maxChange * maxChange;
    const float sqDist = changeX * changeX + changeY * changeY;
    // Too large a gap is shortened: maxSpeed 3 and smoothTime 2 treat a gap of 10 as 6. An
    // infinite maxSpeed never enters this branch.
    if (sqDist > maxChangeSq) {
        const float mag = std::sqrt(sqDist);
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
    }
    target.x = current.x - changeX;
    target.y = current.y - changeY;

    const float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    const float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;

    // On one axis from 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: change and temp are
    // both -10, the new velocity is about 7.37 and the output about 2.63.
    float outputX = target.x + (changeX + tempX) * exp;
    float outputY = target.y + (changeY + tempY) * exp;

    // Do not overshoot.
    const float origMinusCurrentX = originalTo.x - current.x;
    const float origMinusCurrentY = originalTo.y - current.y;
    const float outMinusOrigX = outputX - originalTo.x;
    const float outMinusOrigY = outputY - originalTo.y;
    // Positive when the output lies beyond the real target as seen from current. It then stops
    // there, and for a positive deltaTime the velocity becomes 0.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY > 0.0f) {
        outputX = originalTo.x;
        outputY = originalTo.y;
        currentVelocity.x = (outputX - originalTo.x) / deltaTime;
        currentVelocity.y = (outputY - originalTo.y) / deltaTime;
    }
    return {outputX, outputY};
}

}  // namespace engine
