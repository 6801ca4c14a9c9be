/*
 * Holds plain data with defaults and declares no methods of its own, so its values change only
 * when code outside the class writes them. The switches, lengths and colours come first, followed
 * by working arrays and mesh references that start out empty.
 */
#pragma once
// Authoring settings for showing a mesh's normals, tangents, triangles and UVs in the authoring
// view. The game keeps the settings with the object and draws nothing.

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Mesh;
class MeshFilter;
}

class MeshNormalGizmo : public engine::Behaviour {
public:
    float lineLen = 0.01f;
    float MoveTowardsCenter = 0.01f;
    bool UpdateMeshData = false;
    bool DrawTris = true;
    bool DrawTangents = false;
    bool NormalizeNormals = true;
    bool ShowTriangleIndexes = false;
    // The default of -1 can't be the index of a real triangle.
    int ShowOnlyTriangleIndex = -1;
    bool DrawSingleTriangleMesh = true;
    bool DebugMesh = false;
    engine::Vector2 DebugUvPositionOffset = engine::Vector2(0, -10);
    bool DebugUvOverTexture = false;
    bool MoveSceneCameraToUvTexture = false;
    engine::Color NormalColor = engine::Color(1, 1, 1, 1);
    engine::Color TangentColor = engine::Color(1, 0.5f, 0.5f, 1);
    // Half transparent by default, unlike the other three colours, which are opaque.
    engine::Color TriangleColor = engine::Color(1, 1, 1, 0.5f);
    engine::Color TriangleIndexColor = engine::Color(1, 0, 0, 1);
    int TriangleIndexFontSize = 12;
    // These arrays start empty, so check their sizes before indexing.
    std::vector<engine::Vector3> verts, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> colors;
    std::vector<int> tris;
    engine::Ref<engine::MeshFilter> MyMeshFilter;
    // Shared ownership: this object keeps the mesh alive for as long as it holds the pointer.
    std::shared_ptr<engine::Mesh> MyMesh;
    int _ShownTriangleIndex = -1;
    std::shared_ptr<engine::Mesh> GeneratedMesh;
};
