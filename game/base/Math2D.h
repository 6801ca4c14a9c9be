#pragma once
// Plane geometry. Angles in radians unless a name says degrees.

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class Math2D {
public:
    // Counter-clockwise rotation by a, in double precision, written back.
    static void rotate(double& x, double& y, double a);
    // The same in single precision.
    static void rotatef(float& x, float& y, float a);
    // (x', y', 0): computed in double precision, narrowed to float.
    static engine::Vector3 rotated(double x, double y, double a);
    static engine::Vector3 rotatedf(float x, float y, float a);
    // The angle at reference between the directions to p1 and p2, in degrees.
    static float angleBetweenPoints(engine::Vector2 reference, engine::Vector2 p1, engine::Vector2 p2);
    // x0 <= x <= x1; the ends are not reordered.
    static bool isBetween(float x0, float x, float x1);
    // Whether the segment (x0, y0)-(x1, y1) crosses the segment (a0, b0)-(a1, b1) with `edge` cut off
    // both ends of both (0 includes the end points); P receives the crossing only when true.
    static bool findIntersection_LineSegments(float x0, float y0, float x1, float y1, float a0, float b0, float a1,
                                              float b1, engine::Vector2& P, float edge);
    // All three edge cross products of P are at least minInside (positive inside a counter-clockwise
    // triangle).
    static bool PointInsideTriangle(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C, engine::Vector2 P,
                                    float minInside);
    static float PointDistanceFromLine(float lineSlopeX, float lineSlopeY, float pointX, float pointY);
    // Distance of the point from the line through the origin at the given angle.
    static float PointDistanceFromAngledLine(float lineAngleRadians, float pointX, float pointY);
};
