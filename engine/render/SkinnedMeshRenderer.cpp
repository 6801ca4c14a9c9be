/*
 * Stores blend-shape weights in a list that grows on demand and measures bounds from the shared
 * mesh. The registered fields read the mesh as a primitive type and the weights as a plain list.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/WorldBounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    // Weights that were never set read as 0, as does an index out of range.
    return index >= 0 && size_t(index) < weights_.size() ? weights_[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    // The upper limit applies only when the mesh has blend shapes; without them, or without a
    // mesh, any index from 0 up is stored.
    if (index < 0 || (mesh_ && mesh_->blendShapeCount() > 0 && index >= mesh_->blendShapeCount())) {
        Log::error("SkinnedMeshRenderer on '", gameObject() ? gameObject()->name() : std::string(), "': blend shape ",
                   index, " is out of range");
        return;
    }
    // Setting index 3 on an empty list makes four weights, the first three 0.
    if (size_t(index) >= weights_.size()) weights_.resize(size_t(index) + 1, 0.0f);
    weights_[size_t(index)] = weight;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh_) return Renderer::bounds();
    return WorldBounds::of(mesh_->bounds(), *transform());
}

struct SkinnedFields {
    static void mesh(SkinnedMeshRenderer& r, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            r.mesh_.reset();
            return;
        }
        PrimitiveType type = PrimitiveType::Cube;
        int errors = ctx.errors;
        FieldCodec<PrimitiveType>::read(type, j, ctx);
        // An unchanged error count means the type was read; otherwise the renderer keeps the mesh
        // it had.
        if (ctx.errors == errors) r.mesh_ = Mesh::primitive(type);
    }
    static void copyMesh(SkinnedMeshRenderer& d, const SkinnedMeshRenderer& s, CloneContext&) { d.mesh_ = s.mesh_; }
    // The friend struct hands the private member's pointer to the registration below.
    static constexpr auto weights = &SkinnedMeshRenderer::weights_;
};

} // namespace engine

ENGINE_REGISTER_AS(engine::SkinnedMeshRenderer, "SkinnedMeshRenderer") {
    using engine::SkinnedMeshRenderer;
    t.base<engine::Renderer>();
    t.field("sharedMesh", &engine::SkinnedFields::mesh, &engine::SkinnedFields::copyMesh);
    t.field("blendShapeWeights", engine::SkinnedFields::weights);
    t.field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}
