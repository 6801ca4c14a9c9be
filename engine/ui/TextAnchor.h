#pragma once
// Where content sits in a rectangle: three rows of three.

#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight);

// 0, 0.5 or 1 along x (left to right) for axis 0, along y (top to bottom) for axis 1.
inline float textAnchorAlignment(TextAnchor a, int axis) {
    int v = int(a);
    if (v < 0 || v > 8) v = 0;
    return axis == 0 ? float(v % 3) * 0.5f : float(v / 3) * 0.5f;
}

} // namespace engine
