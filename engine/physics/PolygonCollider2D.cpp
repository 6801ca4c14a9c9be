/*
 * Registers the polygon outline component and its point list by name.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::PolygonCollider2D, "PolygonCollider2D") {
    t.base<engine::Component>();
    t.field("points", &engine::PolygonCollider2D::points);
}
