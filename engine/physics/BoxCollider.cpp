/*
 * Gives a collider the geometry of a box and registers its center and size as properties. Setting
 * the value already held is ignored; a new one is stored before shapeChanged is called, so a
 * rebuild reads the new numbers through describeShape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsFields.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(BoxCollider) {
    using physics_detail::property;
    t.base<Collider>();
    property(t, "center", &BoxCollider::center, &BoxCollider::setCenter);
    property(t, "size", &BoxCollider::size, &BoxCollider::setSize);
}

void BoxCollider::setCenter(Vector3 c) {
    if (c == center_) return;
    center_ = c;
    shapeChanged();
}
void BoxCollider::setSize(Vector3 s) {
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

void BoxCollider::describeShape(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Box;
    out.center = center_;
    out.size = size_;
}

} // namespace engine
