/*
 * Registers the press area as a graphic, with no fields listed.
 */
#include "game/ui/framework/CanvasRaycastTarget.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(CanvasRaycastTarget) {
    t.base<engine::Graphic>();
}
