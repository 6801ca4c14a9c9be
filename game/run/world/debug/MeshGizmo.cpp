/*
 * Registers the colour as a named field; the mesh isn't registered.
 */
#include "game/run/world/debug/MeshGizmo.h"

#include "engine/render/Mesh.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(MeshGizmo) {
    t.base<engine::Behaviour>();
    t.field("drawColor", &MeshGizmo::drawColor);
}
