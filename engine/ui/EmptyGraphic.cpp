/*
 * Registers the type with Graphic as base, adding no fields.
 */
#include "engine/ui/EmptyGraphic.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(EmptyGraphic) { t.base<Graphic>(); }

} // namespace engine
