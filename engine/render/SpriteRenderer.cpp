/*
 * Measures a sprite's world bounds and registers its authored fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/WorldBounds.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    // The sprite's box is local, around its pivot, so the transform is needed to place it in the
    // world.
    return WorldBounds::of(sprite->bounds(), *transform());
}

} // namespace engine

ENGINE_REGISTER_AS(engine::SpriteRenderer, "SpriteRenderer") {
    using engine::SpriteRenderer;
    t.base<engine::Renderer>();
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
}
