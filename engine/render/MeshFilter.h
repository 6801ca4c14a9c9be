#pragma once
// Holds the mesh a MeshRenderer on the same object draws. Authored as {"$type": "MeshFilter",
// "mesh": "Cube"} with the name of a primitive shape.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        ownMesh_ = false;
    }
    // This filter's own copy of the mesh, made on first access (an empty mesh when there is none).
    std::shared_ptr<Mesh> mesh();
    void setMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        ownMesh_ = true;
    }

private:
    friend struct MeshFilterFields;
    std::shared_ptr<Mesh> mesh_;
    bool ownMesh_ = false;
};

} // namespace engine
