#pragma once
// A renderer for a deformed mesh. The null backend keeps no skeleton: it stores the shared mesh
// and the blend-shape weights by index.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

    // Weights in the 0..100 range (not clamped). An index below 0, or past
    // the mesh's blend shapes when the mesh has any, logs an error and stores nothing.
    float getBlendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);

    bool updateWhenOffscreen = false;
    Bounds bounds() const override;

private:
    friend struct SkinnedFields;
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
};

} // namespace engine
