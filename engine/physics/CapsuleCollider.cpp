/*
 * Gives a collider the geometry of a capsule and registers its fields. The setters ignore an
 * unchanged value and otherwise store first and call shapeChanged after, so that describeShape
 * already hands out the new numbers. The direction has its own reader because only 0, 1 and 2 are
 * valid.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsFields.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(CapsuleCollider) {
    using physics_detail::property;
    t.base<Collider>();
    property(t, "center", &CapsuleCollider::center, &CapsuleCollider::setCenter);
    property(t, "radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
    property(t, "height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
    t.field(
        "direction",
        [](CapsuleCollider& c, const Json& j, ReadContext& ctx) {
            int d = c.direction();
            // The codec reports trouble by raising the error count, so a changed count means d
            // cannot be relied on and the collider keeps its direction.
            int before = ctx.errors;
            FieldCodec<int>::read(d, j, ctx);
            if (ctx.errors != before) return;
            // Tested here as well as in setDirection, so that a bad value in the data becomes an
            // error of the read instead of a log line.
            if (d < 0 || d > 2) ctx.error("expected 0 (x), 1 (y) or 2 (z)");
            else c.setDirection(d);
        },
        [](CapsuleCollider& d, const CapsuleCollider& s, CloneContext&) { d.setDirection(s.direction()); });
}

void CapsuleCollider::setCenter(Vector3 c) {
    if (c == center_) return;
    center_ = c;
    shapeChanged();
}
void CapsuleCollider::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}
void CapsuleCollider::setHeight(float h) {
    if (h == height_) return;
    height_ = h;
    shapeChanged();
}
void CapsuleCollider::setDirection(int d) {
    if (d < 0 || d > 2) {
        Log::error("CapsuleCollider on '", name(), "': direction must be 0, 1 or 2 (got ", d, ")");
        return;
    }
    if (d == direction_) return;
    direction_ = d;
    shapeChanged();
}

void CapsuleCollider::describeShape(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Capsule;
    out.center = center_;
    out.radius = radius_;
    out.height = height_;
    out.direction = direction_;
}

} // namespace engine
