#pragma once
// A storable snapshot of a transform: world position, local scale and world rotation; and the
// template record that pairs a template path with such a snapshot. Nothing in the game creates
// the record; it is there for tools that write placed objects out.

#include <string>

#include "engine/core/Vector3.h"
#include "game/base/QuaternionData.h"

namespace engine {
class Transform;
}

struct Vector3Data {
    float x = 0, y = 0, z = 0;
    Vector3Data() = default;
    explicit Vector3Data(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    engine::Vector3 toVector3() const { return engine::Vector3(x, y, z); }
};

struct TransformData {
    Vector3Data pos, scale;
    QuaternionData rot;
    TransformData() = default;
    explicit TransformData(const engine::Transform& t);
};

struct BasicPrefab {
    std::string prefabPath;
    TransformData transformData;
};
