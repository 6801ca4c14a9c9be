/*
 * Describes a collider's shape either from a named primitive or from its own vertices and
 * triangles, the primitive taking precedence. Cube, Sphere and Capsule become analytic shapes,
 * while Quad, Plane and Cylinder come from shared built-in meshes. Reading, cloning and direct
 * calls go through the same setters, which store the value and then call shapeChanged;
 * describeShape hands out pointers to the vertex and index lists, not copies.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsFields.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

struct PrimitiveMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// The cross product of a triangle's first two edges, (v2 - v0) x (v1 - v0) for 0, 2, 1, points
// along -z; both triangles wind the same way.
PrimitiveMesh makeQuad() {
    return {{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 2, 1, 0, 3, 2}};
}

// The same index order as the quad, but laid in the xz plane it makes the cross product point up,
// along +y.
PrimitiveMesh makePlane() {
    return {{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2}};
}

PrimitiveMesh makeCylinder() {
    PrimitiveMesh m;
    const int sides = 16;
    // Each side adds a bottom and a top rim vertex, so the bottom ones get even indices and the
    // top ones odd: side 3 owns 6 and 7.
    for (int i = 0; i < sides; ++i) {
        float a = float(i) * 6.28318530718f / float(sides);
        float x = 0.5f * std::cos(a), z = 0.5f * std::sin(a);
        m.vertices.push_back({x, -1, z});
        m.vertices.push_back({x, 1, z});
    }
    // After 16 sides this is 32, the bottom cap's center; the top cap's center follows at 33.
    int bottom = int(m.vertices.size());
    m.vertices.push_back({0, -1, 0});
    m.vertices.push_back({0, 1, 0});
    for (int i = 0; i < sides; ++i) {
        // The modulo joins the last side to the first: for i = 15, a is 30 and b is 0. Each side
        // makes four triangles, two for the wall and one for each cap, wound so that their cross
        // products point outward.
        int a = 2 * i, b = 2 * ((i + 1) % sides);
        m.triangles.insert(m.triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
        m.triangles.insert(m.triangles.end(), {bottom, a, b, bottom + 1, b + 1, a + 1});
    }
    return m;
}

const PrimitiveMesh* primitiveMesh(const std::string& name) {
    // Built once, on the first call, and kept for the rest of the program, so the pointers that
    // describeShape hands out stay valid and colliders share the data.
    static const PrimitiveMesh quad = makeQuad();
    static const PrimitiveMesh plane = makePlane();
    static const PrimitiveMesh cylinder = makeCylinder();
    if (name == "Quad") return &quad;
    if (name == "Plane") return &plane;
    if (name == "Cylinder") return &cylinder;
    return nullptr;
}

bool knownPrimitive(const std::string& name) {
    // An empty name is accepted because it means no primitive, which brings the collider's own
    // mesh back into use.
    return name.empty() || name == "Cube" || name == "Sphere" || name == "Capsule" || primitiveMesh(name);
}

} // namespace

// Reads the fields whose input needs checks. The vertices and triangles arrive as separate fields,
// so each reader passes the other list on unchanged; a value that fails its checks leaves the
// collider as it was.
struct MeshColliderFields {
    static void readVertices(MeshCollider& c, const Json& j, ReadContext& ctx) {
        std::vector<Vector3> v;
        int before = ctx.errors;
        FieldCodec<std::vector<Vector3>>::read(v, j, ctx);
        if (ctx.errors == before) c.setMesh(std::move(v), c.triangles_);
    }
    static void readTriangles(MeshCollider& c, const Json& j, ReadContext& ctx) {
        std::vector<int> t;
        int before = ctx.errors;
        FieldCodec<std::vector<int>>::read(t, j, ctx);
        if (ctx.errors != before) return;
        // Seven indices, for example, leave a remainder of 1 and are refused whole, not cut down
        // to two triangles.
        if (t.size() % 3 != 0) {
            ctx.error("expected three indices per triangle");
            return;
        }
        for (int i : t)
            if (i < 0) {
                ctx.error("a triangle index is negative");
                return;
            }
        c.setMesh(c.vertices_, std::move(t));
    }
    static void readPrimitive(MeshCollider& c, const Json& j, ReadContext& ctx) {
        std::string name;
        int before = ctx.errors;
        FieldCodec<std::string>::read(name, j, ctx);
        if (ctx.errors != before) return;
        if (!knownPrimitive(name)) {
            ctx.error("'" + name + "' is not a primitive (Cube, Sphere, Capsule, Cylinder, Plane, Quad)");
            return;
        }
        c.setPrimitive(name);
    }
};

ENGINE_REGISTER(MeshCollider) {
    t.base<Collider>();
    physics_detail::property(t, "convex", &MeshCollider::convex, &MeshCollider::setConvex);
    t.field("primitive", &MeshColliderFields::readPrimitive,
            [](MeshCollider& d, const MeshCollider& s, CloneContext&) { d.setPrimitive(s.primitive()); });
    // Each of these two cloners copies one list and keeps the target's other one, so the mesh is
    // complete only once both have run.
    t.field("vertices", &MeshColliderFields::readVertices,
            [](MeshCollider& d, const MeshCollider& s, CloneContext&) { d.setMesh(s.vertices(), d.triangles()); });
    t.field("triangles", &MeshColliderFields::readTriangles,
            [](MeshCollider& d, const MeshCollider& s, CloneContext&) { d.setMesh(d.vertices(), s.triangles()); });
}

void MeshCollider::setConvex(bool c) {
    if (c == convex_) return;
    convex_ = c;
    shapeChanged();
}

void MeshCollider::setPrimitive(std::string name) {
    if (!knownPrimitive(name)) {
        // The parameter hides the component's name(), hence this->.
        Log::error("MeshCollider on '", this->name(), "': '", name, "' is not a primitive");
        return;
    }
    primitive_ = std::move(name);
    shapeChanged();
}

// Replaces both lists together but leaves primitive_ alone: while a primitive is named, the new
// mesh is stored without being used. The lists are taken by value, so passing the collider's own
// vertices_ or triangles_ is fine.
void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    shapeChanged();
}

void MeshCollider::describeShape(ColliderShape& out) const {
    if (!primitive_.empty()) {
        if (primitive_ == "Cube") {
            out.kind = ColliderShape::Kind::Box;
            out.size = Vector3::one();
            return;
        }
        if (primitive_ == "Sphere") {
            out.kind = ColliderShape::Kind::Sphere;
            out.radius = 0.5f;
            return;
        }
        if (primitive_ == "Capsule") {
            out.kind = ColliderShape::Kind::Capsule;
            out.radius = 0.5f;
            out.height = 2;
            out.direction = 1;
            return;
        }
        // Only the mesh primitives reach this point, and convex_ matters for them just as for an
        // authored mesh; the analytic shapes above ignore it.
        if (const PrimitiveMesh* m = primitiveMesh(primitive_)) {
            out.kind = convex_ ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::TriangleMesh;
            out.vertices = &m->vertices;
            out.triangles = &m->triangles;
            return;
        }
    }
    if (vertices_.empty()) {
        out.kind = ColliderShape::Kind::None;
        return;
    }
    out.kind = convex_ ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::TriangleMesh;
    // These point into the collider itself, so they must not be used after the next setMesh or
    // after the collider is gone.
    out.vertices = &vertices_;
    out.triangles = &triangles_;
}

} // namespace engine
