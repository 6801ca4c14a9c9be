/*
 * Registers CircleGizmo's two fields, the colour and the radius, by name.
 */
#include "game/frame/CircleGizmo.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(CircleGizmo) {
    t.base<engine::Behaviour>();
    t.field("drawColor", &CircleGizmo::drawColor);
    t.field("radius", &CircleGizmo::radius);
}
