#pragma once
// A rotation. Euler angles are in degrees and applied z first, then x, then y (q = qy * qx * qz).
// == compares exactly; approxEqual is the tolerant comparison.

#include <cassert>

#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : w;
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : w;
    }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Degrees, each in [0, 360) up to a tolerance: a value within 0.0001 radians below 0 or
    // 360 is kept rather than wrapped (so -0.003 can come back where 359.997 was meant).
    Vector3 eulerAngles() const;
    // Identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Turns +z onto forward with y as close to upwards as possible. Identity for a zero forward; when
    // forward and upwards are parallel, the shortest turn from +z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation with a clamped t.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    // The conjugate: the inverse of a unit quaternion, which is what rotations are.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Identity when the length is (nearly) zero.
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    void normalize() { *this = Normalize(*this); }
    // Rotation equality: unit quaternions whose dot product is within 1e-6 of 1.
    bool approxEqual(Quaternion other) const { return Dot(*this, other) > 1.0f - 1e-6f; }

    // lhs * rhs rotates by rhs first, then by lhs.
    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
        const float x = rotation.x * 2.0f;
        const float y = rotation.y * 2.0f;
        const float z = rotation.z * 2.0f;
        const float xx = rotation.x * x;
        const float yy = rotation.y * y;
        const float zz = rotation.z * z;
        const float xy = rotation.x * y;
        const float xz = rotation.x * z;
        const float yz = rotation.y * z;
        const float wx = rotation.w * x;
        const float wy = rotation.w * y;
        const float wz = rotation.w * z;
        return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
                (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
    }
    Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

// The same as a.approxEqual(b).
inline bool approxEqual(Quaternion a, Quaternion b) { return a.approxEqual(b); }

}  // namespace engine
