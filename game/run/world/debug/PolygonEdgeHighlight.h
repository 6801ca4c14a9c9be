#pragma once
// Builds, once, an outline band of constant world width along the edges of the polygon its parent
// carries (a flat polygon collider, or the parent's mesh), mitred at the corners so that the bands
// of neighbouring edges meet without gaps.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
class Transform;
}

class PolygonEdgeHighlight : public engine::Behaviour {
public:
    float lineWidth = 0.25f;     // width of the band in world units
    float lineOffset = -0.125f;  // shift of the band's centre line to the left of each edge
    bool preferMesh = false;     // take the parent's mesh before its polygon collider
    bool generateAtStart = true; // build when created; otherwise the renderer waits switched off
    bool generated = false;
    int maxLines = -1;           // edges to draw from point 0; negative: one per point (closed)
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::MeshRenderer> myRenderer;
    std::vector<engine::Vector3> verts, normals;
    std::vector<engine::Vector2> uvs;
    std::vector<int> tris;
    std::vector<engine::Vector2> polyPoints;
    std::vector<engine::Vector3> meshPoints;

    void awake() override;
    void generate();
    void setRendererActive(bool active);

    // Rotation by a radians about the origin.
    static engine::Vector3 rotated(double x, double y, double a);
    static void rotate(double& x, double& y, double a);

private:
    void getPointsBasedOnPreference();
    int getNumPoints() const;
    void getPoint(int index, double& x, double& y) const;
};
