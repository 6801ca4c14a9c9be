/*
 * Normals by cross product, whose direction flips when the two vectors swap, and projection of a
 * point onto an endless line.
 */
#include "game/base/Math3D.h"

engine::Vector3 Math3D::calcNormal(engine::Vector3 U, engine::Vector3 V) { return engine::Vector3::Cross(U, V); }

engine::Vector3 Math3D::calcNormal(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C) {
    return engine::Vector3::Cross(B - A, C - A);
}

engine::Vector3 Math3D::GetClosestPointOnLine(engine::Vector3 linePoint, engine::Vector3 lineDirection,
                                              engine::Vector3 point) {
    // Unit length makes the dot product a distance along the line.
    const engine::Vector3 d = lineDirection.normalized();
    return linePoint + d * engine::Vector3::Dot(point - linePoint, d);
}
