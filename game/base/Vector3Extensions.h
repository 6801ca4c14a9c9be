#pragma once
// Text of a 3-vector at full precision.

#include <string>

#include "engine/core/Vector3.h"

class Vector3Extensions {
public:
    // "(x, y, z)", each component as the shortest text that reads back to it, built in sb, which is
    // then emptied.
    static std::string ToStringFull(const engine::Vector3& me, std::string& sb);
};
