/*
 * Holds a mesh's vertex data with its bounds, and builds the six primitive shapes. Each shape
 * function fills a Builder with vertices and triangle indices, and finish passes them through the
 * Mesh setters. Round shapes are made from rings that lathe joins into a surface, with cap closing
 * the cylinder's ends. Mesh::primitive builds a shape on first request and returns the same mesh
 * afterwards.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// The bounds follow the vertices at once; normals, uv and triangles are left as they were.
void Mesh::setVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    recalculateBounds();
}
void Mesh::setNormals(std::vector<Vector3> n) { normals_ = std::move(n); }
void Mesh::setUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }

// Indices are checked against the vertices present now, so set the vertices first. The list is
// taken whole or not at all: on an error the previous triangles stay.
void Mesh::setTriangles(std::vector<int> t) {
    if (t.size() % 3 != 0) {
        Log::error("Mesh '", name(), "': ", int(t.size()), " triangle indices is not a multiple of 3");
        return;
    }
    for (int i : t) {
        if (i < 0 || i >= vertexCount()) {
            Log::error("Mesh '", name(), "': triangle index ", i, " is out of range (", vertexCount(), " vertices)");
            return;
        }
    }
    triangles_ = std::move(t);
}

// Gives smooth normals: each vertex sums the cross products of its triangles. A cross product's
// length is twice the triangle's area, so larger triangles weigh more. Vertices at the same place
// but with different indices are not merged, which keeps hard edges hard.
void Mesh::recalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        size_t a = size_t(triangles_[i]), b = size_t(triangles_[i + 1]), c = size_t(triangles_[i + 2]);
        // clockwise front faces (left-handed)
        Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (auto& n : normals_) n = n.normalized();
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from the first vertex, not from zero, or a mesh away from the origin would get a box
    // stretched to reach it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.setMinMax(lo, hi);
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds();
}

int Mesh::getBlendShapeIndex(const std::string& name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i] == name) return int(i);
    return -1;
}

std::string Mesh::getBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? blendShapes_[size_t(index)] : std::string();
}

namespace {

struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    // Returns the new vertex's index, for use in quad and the triangle list.
    int add(Vector3 p, Vector3 normal, Vector2 tex) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(tex);
        return int(v.size()) - 1;
    }
    // A quad a-b-c-d, clockwise as seen from the side its normal points to.
    void quad(int a, int b, int c, int d) { t.insert(t.end(), {a, b, c, a, c, d}); }
    std::shared_ptr<Mesh> finish(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->setName(name);
        m->setVertices(std::move(v));
        m->setNormals(std::move(n));
        // The vertices went in first because setTriangles rejects indices beyond the current
        // vertex count. The arrays are moved out, so a Builder finishes one mesh only.
        m->setUv(std::move(uv));
        m->setTriangles(std::move(t));
        return m;
    }
};

std::shared_ptr<Mesh> cube() {
    Builder b;
    const std::array<Vector3, 6> normals = {Vector3::right(), Vector3::left(), Vector3::up(),
                                            Vector3::down(), Vector3::forward(), Vector3::back()};
    // Each face gets four vertices of its own, 24 in all, so that normals and uv do not blend
    // across the edges.
    for (const Vector3& nrm : normals) {
        // two axes across the face so that (u, v, n) is left-handed
        Vector3 up = std::fabs(nrm.y) > 0.5f ? Vector3::forward() : Vector3::up();
        Vector3 u = Vector3::Cross(up, nrm);
        Vector3 c = nrm * 0.5f;
        int i0 = b.add(c - u * 0.5f - up * 0.5f, nrm, {0, 0});
        int i1 = b.add(c - u * 0.5f + up * 0.5f, nrm, {0, 1});
        int i2 = b.add(c + u * 0.5f + up * 0.5f, nrm, {1, 1});
        int i3 = b.add(c + u * 0.5f - up * 0.5f, nrm, {1, 0});
        b.quad(i0, i1, i2, i3);
    }
    return b.finish("Cube");
}

// A surface of revolution around y: rings of (radius, y, normal) from bottom to top.
struct Ring {
    float radius, y;
    Vector2 normal;  // (outward, up)
    float v;
};

// Adds to what the Builder already holds, so indices count from start. Rings must run from bottom
// to top for the quads to face outward.
void lathe(Builder& b, const std::vector<Ring>& rings, int segments) {
    int start = int(b.v.size());
    for (const Ring& r : rings) {
        // Runs to segments inclusive: the last vertex repeats the first one's position with u = 1
        // instead of 0, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            float a = float(s) / float(segments) * 2.0f * Mathf::PI;
            float cx = std::cos(a), cz = std::sin(a);
            b.add({cx * r.radius, r.y, cz * r.radius}, Vector3(cx * r.normal.x, r.normal.y, cz * r.normal.x).normalized(),
                  {float(s) / float(segments), r.v});
        }
    }
    int stride = segments + 1;
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        for (int s = 0; s < segments; ++s) {
            // With 24 segments the stride is 25, so ring 1 begins at start + 25 and its first quad
            // is 25, 50, 51, 26 from start.
            int a = start + int(k) * stride + s;
            b.quad(a, a + stride, a + stride + 1, a + 1);
        }
    }
}

// The rim gets new vertices even where a side wall already has some, because its normals point
// straight up or down.
void cap(Builder& b, float y, float radius, bool up, int segments) {
    Vector3 nrm = up ? Vector3::up() : Vector3::down();
    int centre = b.add({0, y, 0}, nrm, {0.5f, 0.5f});
    int first = int(b.v.size());
    for (int s = 0; s <= segments; ++s) {
        float a = float(s) / float(segments) * 2.0f * Mathf::PI;
        b.add({std::cos(a) * radius, y, std::sin(a) * radius}, nrm, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
        // Seen from above and from below the rim runs in opposite directions, so the order is
        // swapped to keep each cap facing outward.
        if (up) b.t.insert(b.t.end(), {centre, first + s + 1, first + s});
        else b.t.insert(b.t.end(), {centre, first + s, first + s + 1});
    }
}

// Gives steps + 1 rings, with v going from v0 to v1. For the sphere's lower half, i = 4 of 8 gives
// an angle of -45 degrees: radius and depth about 0.354, v = 0.25.
std::vector<Ring> hemisphere(float centreY, float radius, bool top, int steps, float v0, float v1) {
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        float f = float(i) / float(steps);
        // bottom: from the pole up to the equator; top: from the equator up to the pole
        float angle = top ? f * Mathf::PI * 0.5f : -Mathf::PI * 0.5f + f * Mathf::PI * 0.5f;
        float c = std::cos(angle), s = std::sin(angle);
        rings.push_back({c * radius, centreY + s * radius, {c, s}, v0 + (v1 - v0) * f});
    }
    return rings;
}

std::shared_ptr<Mesh> sphere() {
    Builder b;
    auto rings = hemisphere(0.0f, 0.5f, false, 8, 0.0f, 0.5f);
    auto upper = hemisphere(0.0f, 0.5f, true, 8, 0.5f, 1.0f);
    // Both halves contain the equator, so the upper one skips its first ring: 9 + 8 = 17 rings.
    rings.insert(rings.end(), upper.begin() + 1, upper.end());
    lathe(b, rings, 24);
    return b.finish("Sphere");
}

std::shared_ptr<Mesh> cylinder() {
    Builder b;
    lathe(b, {{0.5f, -1.0f, {1, 0}, 0.0f}, {0.5f, 1.0f, {1, 0}, 1.0f}}, 24);
    cap(b, 1.0f, 0.5f, true, 24);
    cap(b, -1.0f, 0.5f, false, 24);
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> capsule() {
    Builder b;
    auto rings = hemisphere(-0.5f, 0.5f, false, 6, 0.0f, 0.25f);
    auto upper = hemisphere(0.5f, 0.5f, true, 6, 0.75f, 1.0f);
    // Here both equators stay, at y = -0.5 and 0.5; the strip lathe puts between them is the
    // straight wall, covering v from 0.25 to 0.75.
    rings.insert(rings.end(), upper.begin(), upper.end());
    lathe(b, rings, 24);
    return b.finish("Capsule");
}

std::shared_ptr<Mesh> plane() {
    Builder b;
    // 10 by 10 cells need 11 by 11 = 121 vertices, one unit apart from -5 to 5.
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.add({float(x) - 5.0f, 0.0f, float(z) - 5.0f}, Vector3::up(), {float(x) / cells, float(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // For z = 1, x = 0 this is 11, and the quad is 11, 22, 23, 12.
            int a = z * (cells + 1) + x;
            b.quad(a, a + cells + 1, a + cells + 2, a + 1);
        }
    return b.finish("Plane");
}

std::shared_ptr<Mesh> quad() {
    Builder b;
    int a = b.add({-0.5f, -0.5f, 0}, Vector3::back(), {0, 0});
    int c = b.add({-0.5f, 0.5f, 0}, Vector3::back(), {0, 1});
    int d = b.add({0.5f, 0.5f, 0}, Vector3::back(), {1, 1});
    int e = b.add({0.5f, -0.5f, 0}, Vector3::back(), {1, 0});
    b.quad(a, c, d, e);
    return b.finish("Quad");
}

} // namespace

// Callers share one mesh per type, so editing the result changes it for every user of that
// primitive. A value outside the six types gives null.
std::shared_ptr<Mesh> Mesh::primitive(PrimitiveType type) {
    // kept for the whole run (never destroyed after the object table)
    static auto& cache = *new std::array<std::shared_ptr<Mesh>, 6>();
    int i = int(type);
    if (i < 0 || i >= int(cache.size())) return nullptr;
    if (!cache[size_t(i)]) {
        switch (type) {
            case PrimitiveType::Sphere: cache[size_t(i)] = sphere(); break;
            case PrimitiveType::Capsule: cache[size_t(i)] = capsule(); break;
            case PrimitiveType::Cylinder: cache[size_t(i)] = cylinder(); break;
            case PrimitiveType::Cube: cache[size_t(i)] = cube(); break;
            case PrimitiveType::Plane: cache[size_t(i)] = plane(); break;
            case PrimitiveType::Quad: cache[size_t(i)] = quad(); break;
        }
    }
    return cache[size_t(i)];
}

} // namespace engine

// Adds no fields of its own, so this registration does not expose the geometry.
ENGINE_REGISTER_AS(engine::Mesh, "Mesh") { t.base<engine::Asset>(); }
