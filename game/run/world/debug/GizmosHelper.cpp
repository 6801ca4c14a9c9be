/*
 * Draws outlines through the engine's immediate line and cube calls, and builds marker objects
 * from prefab templates. The short circle and arrow forms only fill in world axes and pass on to
 * the full ones. Both marker creators go through one helper that loads, places and names the copy,
 * then set size and colour on it. They hand back null when the template can't be loaded, so
 * callers must check the result.
 */
#include "game/run/world/debug/GizmosHelper.h"

#include <cmath>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/run/world/debug/CircleGizmo.h"
#include "game/base/ResLoad.h"
#include "game/run/world/debug/MeshGizmo.h"

using engine::Vector3;

void GizmosHelper::DrawGizmosCircle(Vector3 center, float radius, int segments) {
    DrawGizmosCircle(center, radius, Vector3::right(), Vector3::up(), segments);
}

// The two axes should be perpendicular unit vectors; other lengths or angles give an ellipse. With
// 4 segments the loop draws to the points at 90, 180 and 270 degrees and the last call closes the
// ring, 4 lines in all. With 1 segment or fewer the loop is skipped and only a zero-length line at
// the first point is drawn.
void GizmosHelper::DrawGizmosCircle(Vector3 center, float radius, Vector3 right, Vector3 up, int segments) {
    const Vector3 first = center + right * radius;
    Vector3 last = first;
    // the points at step, 2 x step, ... below a full turn; then back to the first
    const double step = segments > 0 ? 2.0 * M_PI / segments : 0.0;
    for (int i = 1; i < segments; ++i) {
        const float angle = float(step * i);
        const Vector3 next = center + right * (std::cos(angle) * radius) + up * (std::sin(angle) * radius);
        engine::Gizmos::drawLine(last, next);
        last = next;
    }
    engine::Gizmos::drawLine(last, first);
}

void GizmosHelper::DrawGizmosArrow(Vector3 start, Vector3 end, float arrowLength) {
    DrawGizmosArrow(start, end, arrowLength, Vector3::forward());
}

void GizmosHelper::DrawGizmosArrow(Vector3 start, Vector3 end, float arrowLength, Vector3 lookDirection) {
    engine::Gizmos::drawLine(start, end);
    // Unit vector from the tip back along the shaft, so arrowLength alone sets the length of the
    // head lines, however long the shaft is.
    const Vector3 back = (start - end).normalized();
    // The head opens fully only when lookDirection is perpendicular to the shaft; if they are
    // parallel, the turn changes nothing and both head lines lie on the shaft.
    engine::Gizmos::drawLine(end, end + (engine::Quaternion::AngleAxis(45, lookDirection) * back) * arrowLength);
    engine::Gizmos::drawLine(end, end + (engine::Quaternion::AngleAxis(-45, lookDirection) * back) * arrowLength);
}

void GizmosHelper::DrawGizmosRotatedCube(Vector3 center, Vector3 size, float angle, Vector3 axis) {
    const engine::Matrix4x4 before = engine::Gizmos::matrix;
    // The centre is already in the matrix, which is why the cube is drawn around zero; passing the
    // centre there as well would apply it twice. The matrix is replaced, not multiplied, so centre
    // and axis don't depend on the one in force before.
    engine::Gizmos::matrix = engine::Matrix4x4::TRS(center, engine::Quaternion::AngleAxis(angle, axis), Vector3::one());
    engine::Gizmos::drawCube(Vector3::zero(), size);
    engine::Gizmos::matrix = before;
}

namespace {
// Places the copy at the parent's position, or at the world origin without a parent.
engine::GameObject* marker(const char* path, engine::Transform* parent, const std::string& name) {
    std::shared_ptr<engine::GameObject> t = ResLoad::loadPrefab(path);
    if (!t) return nullptr;
    const Vector3 at = parent ? parent->position() : Vector3::zero();
    engine::GameObject* o = engine::instantiate(t, at, engine::Quaternion::identity(), parent);
    o->setName(name);
    return o;
}
} // namespace

engine::Transform* GizmosHelper::CreateCircleGizmoGameobject(engine::Transform* parent, const std::string& name,
                                                             float radius, engine::Color color) {
    engine::GameObject* o = marker("Tools/GizmoCircle", parent, name);
    if (!o) return nullptr;
    // A template without this component still gives a marker, with the template's own radius and
    // colour.
    if (auto* c = o->getComponent<CircleGizmo>()) {
        c->radius = radius;
        c->drawColor = color;
    }
    return o->transform();
}

engine::Transform* GizmosHelper::CreateAngledSliceGizmoGameobject(engine::Transform* parent, const std::string& name,
                                                                  float angle, float width, float distance,
                                                                  engine::Color color) {
    engine::GameObject* o = marker("Tools/GizmoAngledSlice", parent, name);
    if (!o) return nullptr;
    // Dividing by the parent's scale cancels it: under a parent scaled by 2 on every axis, a width
    // of 6 gives a local scale of 3, and 3 x 2 is 6 again. No axis of the parent's scale may be
    // zero.
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    o->transform()->setLocalScale(
        Vector3(width / parentScale.x, 1.0f / parentScale.y, distance / parentScale.z));
    // The factor turns radians into degrees: an angle of 0 gives a turn of 90 degrees, and 1.5708
    // gives about 0.
    o->transform()->setLocalEulerAngles(Vector3(0, 90.0f - angle * 57.29578f, 0));
    // Layer and colour belong to the template's first child, not to the root that was scaled and
    // turned.
    if (o->transform()->childCount() > 0) {
        engine::GameObject* slice = o->transform()->getChild(0)->gameObject();
        slice->setLayer(3);
        if (auto* g = slice->getComponent<MeshGizmo>()) g->drawColor = color;
    }
    return o->transform();
}
