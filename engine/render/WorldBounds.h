#pragma once
// Local bounds moved into world space by a transform: the axis-aligned box around the eight
// transformed corners.

#include "engine/core/Bounds.h"

namespace engine {

class Transform;

class WorldBounds {
public:
    static Bounds of(const Bounds& local, const Transform& t);
};

} // namespace engine
