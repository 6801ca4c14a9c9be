/*
 * Defines a plain two-float value type whose short operations are inline and mostly constexpr,
 * while the longer ones are in Vector2.cpp. Operators take vectors by value and return new ones;
 * the compound assignments are built on them. Nothing is validated beyond the index asserts, so
 * division by zero and NaN follow ordinary float rules.
 */
#pragma once
// A 2D vector. == compares exactly; use approxEqual for the tolerant comparison.

#include <cassert>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Functions rather than constants, because a constexpr member of the class's own type cannot
    // be initialised while the class is still incomplete.
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // The reference allows writing by index. With NDEBUG the assert is gone, and any index but 0
    // means y.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Needs no root, so it suits comparisons; compare it with a squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero when the magnitude is 1e-5 or less.
    Vector2 normalized() const {
        const float mag = magnitude();
        // (3, 4) becomes (0.6, 0.8). The threshold keeps tiny vectors from being divided by almost
        // nothing.
        return mag > 1e-5f ? Vector2(x / mag, y / mag) : zero();
    }
    void normalize() { *this = normalized(); }
    // True when the vectors are closer than epsilon (1e-5 unless given).
    bool approxEqual(Vector2 other, float epsilon = 1e-5f) const {
        // Strictly less, so with epsilon 0 even a vector and itself do not match. The sign of
        // epsilon is lost in the square.
        return (*this - other).sqrMagnitude() < epsilon * epsilon;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    // A NaN component makes a vector unequal even to itself, while 0 and -0 are equal.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
    // b is a copy, so v += v works.
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t outside 0..1 is held at the nearer end; LerpUnclamped goes on past it.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // From (0, 0) to (10, 20), t = 1.5 gives (15, 30).
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Returns target itself once it is within the step, so a caller can test arrival with ==.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    // Degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Expects a unit normal.
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Works per component, so the result may be neither argument: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // The caller keeps currentVelocity between calls, one variable per smoothed value, and should
    // start it at zero for a start from rest.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float deltaTime) {
        // An infinite speed turns off the limit on the gap.
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }
};

// The same as a.approxEqual(b).
inline bool approxEqual(Vector2 a, Vector2 b, float epsilon = 1e-5f) { return a.approxEqual(b, epsilon); }

}  // namespace engine
