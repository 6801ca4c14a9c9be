/*
 * Registers nine of the display settings by name; the other settings and the mesh data are left
 * out of the registration.
 */
#include "game/run/world/debug/MeshNormalGizmo.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(MeshNormalGizmo) {
    t.base<engine::Behaviour>();
    // Each key is a string separate from the member, so renaming a member doesn't change its key.
    t.field("lineLen", &MeshNormalGizmo::lineLen);
    t.field("MoveTowardsCenter", &MeshNormalGizmo::MoveTowardsCenter);
    t.field("DrawTris", &MeshNormalGizmo::DrawTris);
    t.field("DrawTangents", &MeshNormalGizmo::DrawTangents);
    t.field("NormalizeNormals", &MeshNormalGizmo::NormalizeNormals);
    t.field("ShowOnlyTriangleIndex", &MeshNormalGizmo::ShowOnlyTriangleIndex);
    t.field("NormalColor", &MeshNormalGizmo::NormalColor);
    t.field("TangentColor", &MeshNormalGizmo::TangentColor);
    t.field("TriangleColor", &MeshNormalGizmo::TriangleColor);
}
