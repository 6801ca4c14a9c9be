/*
 * Gives culling and other callers the world-space box of the mesh held by the neighbouring
 * MeshFilter.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/WorldBounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    auto* f = getComponent<MeshFilter>();
    // Uses sharedMesh() because mesh() would make a private copy; with no filter or mesh the base
    // class answers.
    if (!f || !f->sharedMesh()) return Renderer::bounds();
    return WorldBounds::of(f->sharedMesh()->bounds(), *transform());
}

} // namespace engine

ENGINE_REGISTER_AS(engine::MeshRenderer, "MeshRenderer") { t.base<engine::Renderer>(); }
