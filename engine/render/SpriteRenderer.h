#pragma once
// Draws a sprite in the world, tinted and optionally mirrored.

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's bounds in world space (the object's position when there is no sprite).
    Bounds bounds() const override;
};

} // namespace engine
