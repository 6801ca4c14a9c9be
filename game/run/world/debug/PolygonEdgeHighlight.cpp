/*
 * Turns the parent's outline into a flat mesh with one four-cornered band piece per edge. On
 * creation it either builds at once or switches its renderer off until generate() is called.
 * Building copies the parent's points into one of two lists, works out each edge's corners from
 * the headings of its neighbours, and hands a new mesh to the mesh filter on this object. The
 * points are used in the parent's local coordinates, so the band lies on the outline only while
 * this object has no offset, turn or scale of its own under the parent.
 */
#include "game/run/world/debug/PolygonEdgeHighlight.h"

#include <cmath>
#include <memory>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(PolygonEdgeHighlight) {
    t.base<engine::Behaviour>();
    t.field("lineWidth", &PolygonEdgeHighlight::lineWidth);
    t.field("lineOffset", &PolygonEdgeHighlight::lineOffset);
    t.field("preferMesh", &PolygonEdgeHighlight::preferMesh);
    t.field("generateAtStart", &PolygonEdgeHighlight::generateAtStart);
    t.field("maxLines", &PolygonEdgeHighlight::maxLines);
}

void PolygonEdgeHighlight::awake() {
    myTransform = transform();
    // Must be fetched before the branch below, since setRendererActive does nothing while the
    // reference is empty.
    myRenderer = getComponent<engine::MeshRenderer>();
    if (generateAtStart) generate();
    else setRendererActive(false);
}

void PolygonEdgeHighlight::setRendererActive(bool active) {
    if (engine::MeshRenderer* r = myRenderer.get()) r->setEnabled(active);
}

engine::Vector3 PolygonEdgeHighlight::rotated(double x, double y, double a) {
    rotate(x, y, a);
    return engine::Vector3(float(x), float(y), 0);
}

void PolygonEdgeHighlight::rotate(double& x, double& y, double a) {
    const double c = std::cos(a), s = std::sin(a);
    // Kept in a temporary because the line for y still needs the old x.
    const double rx = x * c - y * s;
    y = x * s + y * c;
    x = rx;
}

// Fills at most one of the two lists, and neither without a parent. With preferMesh the collider
// is the fallback when the mesh gives no points; otherwise the mesh is used only if there is no
// collider. Mesh vertices are taken in stored order as the outline, and their z is ignored later.
void PolygonEdgeHighlight::getPointsBasedOnPreference() {
    polyPoints.clear();
    meshPoints.clear();
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    engine::GameObject* p = parent->gameObject();
    auto* collider = p->getComponent<engine::PolygonCollider2D>();
    auto fromMesh = [&] {
        if (auto* filter = p->getComponent<engine::MeshFilter>())
            if (const auto& mesh = filter->sharedMesh()) meshPoints = mesh->vertices();
    };
    if (preferMesh) {
        fromMesh();
        if (meshPoints.empty() && collider) polyPoints = collider->points;
    } else if (collider) {
        polyPoints = collider->points;
    } else {
        fromMesh();
    }
}

int PolygonEdgeHighlight::getNumPoints() const {
    if (!polyPoints.empty()) return int(polyPoints.size());
    return int(meshPoints.size());
}

// Does no range check: callers must pass an index from 0 to getNumPoints() - 1. With both lists
// empty, x and y stay as they were.
void PolygonEdgeHighlight::getPoint(int index, double& x, double& y) const {
    if (!polyPoints.empty()) {
        x = polyPoints[size_t(index)].x;
        y = polyPoints[size_t(index)].y;
    } else if (!meshPoints.empty()) {
        x = meshPoints[size_t(index)].x;
        y = meshPoints[size_t(index)].y;
    }
}

void PolygonEdgeHighlight::generate() {
    generated = true;
    getPointsBasedOnPreference();
    const int n = getNumPoints();
    // On a square, maxLines of 2 draws the edges 0-1 and 1-2. A value above the point count goes
    // round again and repeats edges.
    const int lines = n == 0 ? 0 : (maxLines < 0 ? n : maxLines);
    const engine::Vector3 scale = transform()->lossyScale();
    const double s = (double(scale.x) + double(scale.y)) / 2.0;  // keeps the width in world units

    verts.assign(size_t(4 * lines), engine::Vector3());
    uvs.assign(size_t(4 * lines), engine::Vector2());
    normals.assign(size_t(4 * lines), engine::Vector3(0, 0, -1));
    tris.assign(size_t(6 * lines), 0);
    // Adding n handles negative indices: with 4 points, -1 becomes 3. Without points the loop
    // doesn't run, so there is no modulo by zero.
    auto wrap = [n](int i) { return ((i % n) + n) % n; };
    for (int i = 0; i < lines; ++i) {
        double px = 0, py = 0, ax = 0, ay = 0, bx = 0, by = 0, qx = 0, qy = 0;
        getPoint(wrap(i - 1), px, py);
        getPoint(wrap(i), ax, ay);
        getPoint(wrap(i + 1), bx, by);
        getPoint(wrap(i + 2), qx, qy);
        // Headings of this edge and its two neighbours. The neighbours count even when maxLines
        // leaves them undrawn, so the end corners are still mitred.
        const double theta = std::atan2(by - ay, bx - ax);
        const double thetaPrev = std::atan2(ay - py, ax - px);
        const double thetaNext = std::atan2(qy - by, qx - bx);
        // the edge along the x axis
        rotate(ax, ay, -theta);
        rotate(bx, by, -theta);
        // Reach to the right and to the left of the edge. With the defaults and a scale of 1 these
        // are 0.125 + 0.125 = 0.25 and 0.125 - 0.125 = 0, so the whole band lies on the right.
        const double hIn = (lineWidth / 2.0 - lineOffset) / s;
        const double hOut = (lineWidth / 2.0 + lineOffset) / s;
        // Half the turn at each corner gives the mitre: a 90 degree turn gives tan 45 = 1, moving
        // the corner along the edge by the full reach. The tangent repeats every 180 degrees, so a
        // 360 degree jump between two headings does no harm.
        const double tA = std::tan((theta - thetaPrev) / 2.0);
        const double tB = std::tan((thetaNext - theta) / 2.0);
        const size_t v = size_t(4 * i);
        // Corner order is start right, start left, end right, end left; the texture coordinates
        // and triangles below rely on it.
        verts[v + 0] = rotated(ax - tA * hIn, ay - hIn, theta);
        verts[v + 1] = rotated(ax + tA * hOut, ay + hOut, theta);
        verts[v + 2] = rotated(bx + tB * hIn, by - hIn, theta);
        verts[v + 3] = rotated(bx - tB * hOut, by + hOut, theta);
        uvs[v + 0] = engine::Vector2(1, 0);
        uvs[v + 1] = engine::Vector2(0, 0);
        uvs[v + 2] = engine::Vector2(1, 1);
        uvs[v + 3] = engine::Vector2(0, 1);
        const size_t t = size_t(6 * i);
        const int b = 4 * i;
        // Two triangles sharing the diagonal from b to b + 3, both wound in the same direction.
        tris[t + 0] = b;
        tris[t + 1] = b + 1;
        tris[t + 2] = b + 3;
        tris[t + 3] = b;
        tris[t + 4] = b + 3;
        tris[t + 5] = b + 2;
    }

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setName("Generated mesh");
    mesh->setVertices(verts);
    mesh->setUv(uvs);
    mesh->setNormals(normals);
    mesh->setTriangles(tris);
    // Without a mesh filter the new mesh is simply released when this method ends.
    if (auto* filter = getComponent<engine::MeshFilter>()) filter->setMesh(mesh);
    if (!generateAtStart) setRendererActive(true);
}
