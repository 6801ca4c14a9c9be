#pragma once
// A storable rotation: the four components, copied as they are.

#include "engine/core/Quaternion.h"

struct QuaternionData {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    QuaternionData() = default;
    explicit QuaternionData(const engine::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    // Not normalised.
    engine::Quaternion toQuaternion() const { return engine::Quaternion(x, y, z, w); }
};
