/*
 * Ties a component to the physics world: enabling adds it, disabling removes it, and a change to
 * its trigger flag or geometry is passed on to the world. Questions about bounds and body are
 * answered by the world, with fallbacks where there is none.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsFields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(Collider) {
    t.base<Component>();
    physics_detail::property(t, "isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
}

Collider::Collider() { addKindTag(kKindTag); }
Collider::~Collider() = default;

void Collider::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::acquire()) w->addCollider(this);
}
void Collider::onDisable() {
    // With no world there is nothing to be removed from, so existing() is enough here, as it is in
    // shapeChanged.
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeCollider(this);
}

void Collider::setIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->colliderChanged(this);
}

Bounds Collider::bounds() const {
    PhysicsWorld* w = PhysicsWorld::existing();
    if (!w || !isActiveAndEnabled()) return Bounds(transform()->position(), Vector3::zero());
    return w->bounds(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    PhysicsWorld* w = PhysicsWorld::existing();
    return w ? w->attachedRigidbody(this) : nullptr;
}

} // namespace engine
