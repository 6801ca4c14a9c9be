/*
 * Sets the shared gizmo colour and then draws the circle through GizmosHelper; the colour has to
 * come first to apply to that draw.
 */
#include "game/run/world/debug/CircleGizmo.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/debug/GizmosHelper.h"

ENGINE_REGISTER(CircleGizmo) {
    t.base<engine::Behaviour>();
    t.field("drawColor", &CircleGizmo::drawColor);
    t.field("radius", &CircleGizmo::radius);
}

void CircleGizmo::onDrawGizmos() {
    engine::Gizmos::color = drawColor;
    GizmosHelper::DrawGizmosCircle(transform()->position(), radius, 8);
}
