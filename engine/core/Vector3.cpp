/*
 * Holds the longer Vector3 functions: stepping, angles, projections, reflection, length limiting
 * and smoothing. Most repeat the Vector2 versions with a third component, so a change to one
 * usually belongs in the other as well. No state is kept here; SmoothDamp works on a velocity
 * owned by its caller. Projection accepts normals of any length, while reflection needs a unit
 * one.
 */
#include "engine/core/Vector3.h"

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // The sign test lets a negative step move away from target instead of counting as arrival.
    // Equal points return before dist could be a zero divisor.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float dist = std::sqrt(sqDist);
    // From the origin to (2, 3, 6) with a step of 3.5: dist is 7 and the result (1, 1.5, 3).
    return current + to / dist * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A vector of zero or nearly zero length has no direction, so the angle is given as 0 and the
    // division is avoided.
    if (denominator < 1e-15f) return 0.0f;
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = Angle(from, to);
    const Vector3 cross = Cross(from, to);
    // axis supplies only the sign; the angle is the full one between the vectors, not one
    // projected around axis. From right to up the cross product is forward, so axis forward gives
    // +90 and back gives -90.
    return unsignedAngle * Mathf::Sign(Dot(axis, cross));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    const float dot = Dot(vector, onNormal);
    // Dividing by the squared length stands in for normalising onNormal: (3, 4, 0) onto (2, 0, 0)
    // has dot 6 and sqrMag 4, giving (3, 0, 0).
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // Matches Project, which returns zero for such a normal, so the two parts still add up to
    // vector.
    if (sqrMag < Mathf::Epsilon) return vector;
    const float dot = Dot(vector, planeNormal);
    // Removes the part along the normal: (3, 4, 0) with normal (0, 2, 0) has dot 8 and sqrMag 4,
    // leaving (3, 0, 0).
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    // The factor is right only for a unit inNormal: (1, -1, 2) against up has dot -1 and factor 2,
    // giving (1, 1, 2).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    // The strict comparison returns a vector already at the limit untouched, free of rounding.
    // maxLength should not be negative, as the square hides its sign.
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
    }
    return vector;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // A critically damped spring, as the float version in Mathf, with the step limited in length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    float changeZ = current.z - target.z;
    // target is overwritten below with the shortened goal; the overshoot test needs the real one.
    const Vector3 originalTo = target;

    const float maxChange = maxSpeed * smoothTime;
    const float maxChangeSq = maxChange * maxChange;
    const float sqrMag = changeX * changeX + changeY * changeY + changeZ * changeZ;
    // The gap is scaled as a whole, not per axis, so the limit does not change its direction.
    if (sqrMag > maxChangeSq) {
        const float mag = std::sqrt(sqrMag);
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
        changeZ = changeZ / mag * maxChange;
    }
    target.x = current.x - changeX;
    target.y = current.y - changeY;
    target.z = current.z - changeZ;

    // temp must be taken from the old velocity, and the output uses temp rather than the velocity
    // updated in between.
    const float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    const float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    const float tempZ = (currentVelocity.z + omega * changeZ) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;
    currentVelocity.z = (currentVelocity.z - omega * tempZ) * exp;

    float outputX = target.x + (changeX + tempX) * exp;
    float outputY = target.y + (changeY + tempY) * exp;
    float outputZ = target.z + (changeZ + tempZ) * exp;

    // Do not overshoot.
    const float origMinusCurrentX = originalTo.x - current.x;
    const float origMinusCurrentY = originalTo.y - current.y;
    const float origMinusCurrentZ = originalTo.z - current.z;
    const float outMinusOrigX = outputX - originalTo.x;
    const float outMinusOrigY = outputY - originalTo.y;
    const float outMinusOrigZ = outputZ - originalTo.z;
    // The dot product of the way to the target and the excess beyond it: from 0 to 10, an output
    // of 11 gives 10 * 1 > 0 and is set back to 10, while 9 gives -10 and stays.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY + origMinusCurrentZ * outMinusOrigZ >
        0.0f) {
        outputX = originalTo.x;
        outputY = originalTo.y;
        outputZ = originalTo.z;
        currentVelocity.x = (outputX - originalTo.x) / deltaTime;
        currentVelocity.y = (outputY - originalTo.y) / deltaTime;
        currentVelocity.z = (outputZ - originalTo.z) / deltaTime;
    }
    return {outputX, outputY, outputZ};
}

}  // namespace engine
