/*
 * Defines a plain three-float value type, with short operations inline and longer ones in
 * Vector3.cpp. It also holds the conversions to and from Vector2 in both directions, so Vector2.h
 * need not know of this type. Functions taking either type therefore accept the other silently,
 * losing z on the way down. Operators return new values, and compound assignments, Lerp and the
 * short SmoothDamp build on the more general forms.
 */
#pragma once
// A 3D vector in the engine's left-handed space: x right, y up, z forward. == compares exactly; use
// approxEqual for the tolerant comparison.

#include <cassert>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Implicit both ways: z becomes 0, or is dropped.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Because both conversions are implicit, a sum of a Vector2 and a Vector3 is ambiguous and
    // does not compile; convert one side explicitly.
    constexpr operator Vector2() const { return {x, y}; }

    // The named vectors are functions because the class is incomplete inside its own body and
    // could not initialise constexpr members of its own type.
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    // Also the default direction of a Ray.
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Writes through to the component. With NDEBUG the assert is gone, and any index but 0 and 1
    // means z.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : i == 1 ? y : z;
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : i == 1 ? y : z;
    }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Cheaper than magnitude() for comparisons, but the other side must be squared too: closer
    // than 5 means below 25.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero when the magnitude is 1e-5 or less.
    Vector3 normalized() const {
        const float mag = magnitude();
        // (2, 3, 6) has magnitude 7 and becomes (2/7, 3/7, 6/7). Callers that need a direction
        // must handle the zero result.
        return mag > 1e-5f ? Vector3(x / mag, y / mag, z / mag) : zero();
    }
    void normalize() { *this = normalized(); }
    // True when the vectors are closer than epsilon (1e-5 unless given).
    bool approxEqual(Vector3 other, float epsilon = 1e-5f) const {
        // Measures the distance between the points, not the difference per component: with epsilon
        // 1, offsets of 0.7 on two axes still match (0.98 < 1), but on three they do not (1.47).
        return (*this - other).sqrMagnitude() < epsilon * epsilon;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // Exact, so results of arithmetic seldom match a literal; a NaN component is unequal to
    // everything.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
    // Takes b by value, so adding a vector to itself is fine.
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }

    // Positive when the vectors point less than 90 degrees apart, 0 when perpendicular.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual formula; in the left-handed space Cross(right, up) is forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // For right and up only a.x * b.y is non-zero, giving (0, 0, 1). Swapping the arguments
        // negates the result, and parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Clamping t keeps the result between a and b; use LerpUnclamped to extrapolate.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        // At t = 0.25 from (0, 0, 0) to (4, 8, 12) the result is (1, 2, 3); t = -1 gives (-4, -8,
        // -12).
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // A negative step moves away from target; otherwise the result never passes it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, negative when from -> to turns clockwise seen along axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Project and ProjectOnPlane split a vector into the parts along and across a normal, which
    // may have any length.
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    // Unlike the projections, this needs inNormal to be of unit length.
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // Each component is chosen separately, so Min and Max of two opposite corners give the corners
    // of their bounding box: (1, 5, 0) and (3, 2, 4) have Min (1, 2, 0) and Max (3, 5, 4).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Reads and updates currentVelocity, so pass the same variable on every step of one motion and
    // do not share it between motions.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float deltaTime) {
        // With infinite speed the length test in the full version is never true, so the whole gap
        // is smoothed.
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }
};

// The same as a.approxEqual(b).
inline bool approxEqual(Vector3 a, Vector3 b, float epsilon = 1e-5f) { return a.approxEqual(b, epsilon); }

}  // namespace engine
