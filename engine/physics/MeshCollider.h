#pragma once
// A mesh given by its authored vertices and triangles (three indices each), or by the name of
// a built-in primitive: "Cube" (1 unit), "Quad" (1 unit in the xy plane), "Plane" (10 units in
// the xz plane), "Cylinder" (radius 0.5, height 2, 16 sides), "Sphere" (radius 0.5) and
// "Capsule" (radius 0.5, height 2). A convex mesh collides as the hull of its vertices (a
// moving body needs that); any other as its triangles.

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    bool convex() const { return convex_; }
    void setConvex(bool c);
    const std::string& primitive() const { return primitive_; }
    void setPrimitive(std::string name);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void setMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    void describeShape(ColliderShape& out) const override;

private:
    friend struct MeshColliderFields;
    bool convex_ = false;
    std::string primitive_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

} // namespace engine
