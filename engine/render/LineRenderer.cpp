/*
 * Binds the line's points, widths, colours and flags to their authored names, on top of what
 * Renderer registers; changing a string here breaks data that uses it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::LineRenderer, "LineRenderer") {
    using engine::LineRenderer;
    t.base<engine::Renderer>();
    t.field("positions", &LineRenderer::positions);
    t.field("startWidth", &LineRenderer::startWidth);
    t.field("endWidth", &LineRenderer::endWidth);
    t.field("startColor", &LineRenderer::startColor);
    t.field("endColor", &LineRenderer::endColor);
    t.field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.field("loop", &LineRenderer::loop);
}
