/*
 * Registers the four edge distances by name, so that content can set them.
 */
#include "engine/ui/RectOffset.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(RectOffset) {
    t.field("left", &RectOffset::left);
    t.field("right", &RectOffset::right);
    t.field("top", &RectOffset::top);
    t.field("bottom", &RectOffset::bottom);
}

} // namespace engine
