#pragma once
// Triangle geometry: vertex positions, normals, texture coordinates and triangle indices, with
// its bounds. The primitive shapes (box, sphere, cylinder, capsule, plane, quad) are built in code
// at fixed sizes (below); game code may build meshes at run time.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

ENGINE_ENUM(PrimitiveType, int, Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5);

class Mesh : public Asset {
public:
    // One shared mesh per primitive shape: unit cube, sphere of diameter 1, cylinder and capsule
    // of height 2 and diameter 1, a 10 × 10 plane facing up, a 1 × 1 quad facing -z.
    static std::shared_ptr<Mesh> primitive(PrimitiveType type);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void setVertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    void setNormals(std::vector<Vector3> n);
    const std::vector<Vector2>& uv() const { return uv_; }
    void setUv(std::vector<Vector2> uv);
    const std::vector<int>& triangles() const { return triangles_; }
    // Needs a multiple of 3 indices, each naming a vertex; otherwise logs an error and keeps the
    // old triangles.
    void setTriangles(std::vector<int> t);
    int vertexCount() const { return int(vertices_.size()); }

    // Smooth normals: the normalised sum of the face normals around each vertex.
    void recalculateNormals();
    void recalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void clear();

    // Blend shapes by name; their weights live on the skinned renderer.
    int blendShapeCount() const { return int(blendShapes_.size()); }
    void addBlendShape(std::string name) { blendShapes_.push_back(std::move(name)); }
    int getBlendShapeIndex(const std::string& name) const;
    std::string getBlendShapeName(int index) const;

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    std::vector<std::string> blendShapes_;
    Bounds bounds_;
};

} // namespace engine
