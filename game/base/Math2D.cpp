/*
 * Plane geometry without state: rotations that share one template, and tests and measures on
 * points, segments, triangles and lines through the origin.
 */
#include "game/base/Math2D.h"

#include <cmath>

namespace {
// One rotation for both precisions: the float form computes in float, as callers expect.
template <class T>
void rotateBy(T& x, T& y, T a) {
    const T c = std::cos(a);
    const T s = std::sin(a);
    // Both results are computed before either is written back, since ny still needs the old x.
    const T nx = x * c - y * s;
    const T ny = x * s + y * c;
    x = nx;
    y = ny;
}
} // namespace

void Math2D::rotate(double& x, double& y, double a) { rotateBy(x, y, a); }
void Math2D::rotatef(float& x, float& y, float a) { rotateBy(x, y, a); }

engine::Vector3 Math2D::rotated(double x, double y, double a) {
    rotate(x, y, a);
    return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

engine::Vector3 Math2D::rotatedf(float x, float y, float a) {
    rotatef(x, y, a);
    return {x, y, 0.0f};
}

float Math2D::angleBetweenPoints(engine::Vector2 reference, engine::Vector2 p1, engine::Vector2 p2) {
    const float d1 = (p1 - reference).magnitude();
    const float d2 = (p2 - reference).magnitude();
    const float d3 = (p2 - p1).magnitude();
    // Law of cosines, with 57.29578 turning radians into degrees. Sides 3, 4 and opposite side 5
    // give acos(0), so 90. The result has no sign: swapping p1 and p2 changes nothing.
    return std::acos((d1 * d1 + d2 * d2 - d3 * d3) / (2.0f * d1 * d2)) * 57.29578f;
}

bool Math2D::isBetween(float x0, float x, float x1) { return x0 <= x && x <= x1; }

bool Math2D::findIntersection_LineSegments(float x0, float y0, float x1, float y1, float a0, float b0, float a1,
                                           float b1, engine::Vector2& P, float edge) {
    const float d = (x0 - x1) * (b0 - b1) - (y0 - y1) * (a0 - a1);
    // d is the cross product of the two directions; 0 means parallel, and overlapping segments on
    // one line also count as not crossing.
    if (d == 0.0f) return false;
    const float t = ((b1 - b0) * x1 + (b0 - y1) * a1 + (y1 - b1) * a0) / d;
    // t is the weight of the first end: 1 at (x0, y0), 0 at (x1, y1). An edge of 0.1 accepts 0.1
    // to 0.9; the negated form also rejects NaN.
    if (!(edge <= t && t <= 1.0f - edge)) return false;
    const float u = ((a1 - x1) * y0 + (x0 - a1) * y1 + (x1 - x0) * b1) / d;
    if (!(edge <= u && u <= 1.0f - edge)) return false;
    // x comes from the first segment and y from the second. For (0,0)-(4,4) and (0,4)-(4,0), d is
    // -32, t and u are 0.5, and P is (2, 2).
    P = engine::Vector2(x0 + (x1 - x0) * (1.0f - t), b0 + (b1 - b0) * (1.0f - u));
    return true;
}

bool Math2D::PointInsideTriangle(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C, engine::Vector2 P,
                                 float minInside) {
    const auto cross = [](engine::Vector2 u, engine::Vector2 v) { return u.x * v.y - u.y * v.x; };
    // Each product is the edge's length times the distance of P from it, so minInside is not a
    // plain distance. With A (0,0), B (4,0), C (0,4) and P (1,1) they are 8, 4 and 4.
    return cross(C - B, P - B) >= minInside && cross(A - C, P - C) >= minInside && cross(B - A, P - A) >= minInside;
}

float Math2D::PointDistanceFromLine(float lineSlopeX, float lineSlopeY, float pointX, float pointY) {
    // The line runs along (lineSlopeY, lineSlopeX), which is why the angled form passes the sine
    // first. Slopes 3 and 4 with point (5, 0) give 15 / 5 = 3.
    return std::fabs(lineSlopeX * pointX - lineSlopeY * pointY) /
           std::sqrt(lineSlopeX * lineSlopeX + lineSlopeY * lineSlopeY);
}

float Math2D::PointDistanceFromAngledLine(float lineAngleRadians, float pointX, float pointY) {
    return PointDistanceFromLine(std::sin(lineAngleRadians), std::cos(lineAngleRadians), pointX, pointY);
}
