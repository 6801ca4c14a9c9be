/*
 * Holds a sphere's center and radius and reports them to the collider base as a shape. The setters
 * call shapeChanged() when the value differs, after storing it.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsFields.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(SphereCollider) {
    using physics_detail::property;
    t.base<Collider>();
    property(t, "center", &SphereCollider::center, &SphereCollider::setCenter);
    property(t, "radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void SphereCollider::setCenter(Vector3 c) {
    if (c == center_) return;
    center_ = c;
    shapeChanged();
}
void SphereCollider::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

// Center and radius go out in local units; no scale is applied here.
void SphereCollider::describeShape(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Sphere;
    out.center = center_;
    out.radius = radius_;
}

} // namespace engine
