#pragma once
// Drawing routines and marker objects for authors looking at level objects: circles, arrows and
// turned boxes on the authoring view's drawing channel, and circle and angled-slice markers
// created under an object.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

class GizmosHelper {
public:
    // A circle in the plane of the world's right and up axes.
    static void DrawGizmosCircle(engine::Vector3 center, float radius, int segments);
    // A closed polyline of `segments` lines around the centre in the plane of the two axes.
    static void DrawGizmosCircle(engine::Vector3 center, float radius, engine::Vector3 right, engine::Vector3 up,
                                 int segments);
    // An arrow looking along the world's forward axis.
    static void DrawGizmosArrow(engine::Vector3 start, engine::Vector3 end, float arrowLength);
    // The shaft from start to end and two head lines at the end, turned 45 degrees either way about
    // the look direction.
    static void DrawGizmosArrow(engine::Vector3 start, engine::Vector3 end, float arrowLength,
                                engine::Vector3 lookDirection);
    // A solid box of `size` turned by `angle` degrees about `axis` around the centre; the drawing
    // matrix in force before is restored afterwards.
    static void DrawGizmosRotatedCube(engine::Vector3 center, engine::Vector3 size, float angle, engine::Vector3 axis);

    // A circle marker ("Prefabs/Tools/GizmoCircle") under the parent; null without its template.
    static engine::Transform* CreateCircleGizmoGameobject(engine::Transform* parent, const std::string& name,
                                                          float radius,
                                                          engine::Color color = engine::Color(1, 0, 0, 0.75f));
    // An angled-slice marker ("Prefabs/Tools/GizmoAngledSlice") under the parent, `width` wide and
    // `distance` deep whatever the parent's scale, turned to 90 degrees minus the angle (radians).
    static engine::Transform* CreateAngledSliceGizmoGameobject(engine::Transform* parent, const std::string& name,
                                                               float angle, float width, float distance,
                                                               engine::Color color = engine::Color(1, 0, 0, 0.5f));
};
