#pragma once
// The part of the screen a crash picture keeps: the largest square, centred on both axes (a
// portrait screen loses rows at the top and bottom, a landscape one columns at the sides).

#include <algorithm>

#include "engine/core/Rect.h"

inline engine::Rect SnapshotSquare(int screenWidth, int screenHeight) {
    const int side = std::max(1, std::min(screenWidth, screenHeight));
    return engine::Rect(float((screenWidth - side) / 2), float((screenHeight - side) / 2), float(side), float(side));
}
