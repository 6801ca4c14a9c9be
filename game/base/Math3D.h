#pragma once
// Space geometry.

#include "engine/core/Vector3.h"

class Math3D {
public:
    // U x V, not normalised.
    static engine::Vector3 calcNormal(engine::Vector3 U, engine::Vector3 V);
    // (B - A) x (C - A), not normalised.
    static engine::Vector3 calcNormal(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C);
    // The point of the line nearest to point.
    static engine::Vector3 GetClosestPointOnLine(engine::Vector3 linePoint, engine::Vector3 lineDirection,
                                                 engine::Vector3 point);
};
