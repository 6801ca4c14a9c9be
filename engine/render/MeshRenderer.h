#pragma once
// Draws the mesh of the MeshFilter on the same object with its materials.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The mesh bounds moved into world space (the box around the transformed corners).
    Bounds bounds() const override;
};

} // namespace engine
