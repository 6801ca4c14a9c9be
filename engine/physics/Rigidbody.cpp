/*
 * Keeps a body's settings on the component and passes everything about its motion to the physics
 * world. Setters store the value, then tell the world through changed(). Velocity, pose, force and
 * sleep calls first ask worldOf() whether the world holds this body. Outside it, velocities fall
 * back to the component's own fields and poses to the transform, while forces and sleep calls do
 * nothing.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsFields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(Rigidbody) {
    using physics_detail::property;
    t.base<Component>();
    property(t, "mass", &Rigidbody::mass, &Rigidbody::setMass);
    property(t, "drag", &Rigidbody::drag, &Rigidbody::setDrag);
    property(t, "angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag);
    property(t, "useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity);
    property(t, "isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic);
    property(t, "constraints", &Rigidbody::constraints, &Rigidbody::setConstraints);
    property(t, "interpolation", &Rigidbody::interpolation, &Rigidbody::setInterpolation);
    property(t, "collisionDetectionMode", &Rigidbody::collisionDetectionMode, &Rigidbody::setCollisionDetectionMode);
}

Rigidbody::Rigidbody() { addKindTag(kKindTag); }
Rigidbody::~Rigidbody() = default;

// acquire() creates the world if needed; without an engine it gives null and the body stays
// unregistered.
void Rigidbody::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::acquire()) w->addBody(this);
}
void Rigidbody::onDisable() {
    // existing() is used so that disabling a body does not create a world just to leave it.
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->removeBody(this);
    // A move that was asked for but not yet taken is dropped, so it cannot fire after the body is
    // enabled again.
    pending_ = {};
}

void Rigidbody::changed() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->bodyChanged(this);
}

void Rigidbody::setMass(float m) {
    // Keeps the mass above zero. The negated test also catches NaN, which m <= 0 would let
    // through.
    if (!(m > 0)) m = 1e-7f;
    if (m == mass_) return;
    mass_ = m;
    changed();
}
void Rigidbody::setDrag(float d) {
    drag_ = d < 0 ? 0 : d;
    changed();
}
void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = d < 0 ? 0 : d;
    changed();
}
void Rigidbody::setUseGravity(bool g) {
    if (g == useGravity_) return;
    useGravity_ = g;
    changed();
}
void Rigidbody::setIsKinematic(bool k) {
    if (k == isKinematic_) return;
    isKinematic_ = k;
    changed();
}
void Rigidbody::setConstraints(RigidbodyConstraints c) {
    if (c == constraints_) return;
    constraints_ = c;
    changed();
}
void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
    if (m == collisionDetectionMode_) return;
    collisionDetectionMode_ = m;
    changed();
}

namespace {
// Null covers both cases, no world and a body not registered in it, so callers need one test.
PhysicsWorld* worldOf(const Rigidbody* rb) {
    PhysicsWorld* w = PhysicsWorld::existing();
    return w && w->hasBody(rb) ? w : nullptr;
}
} // namespace

Vector3 Rigidbody::velocity() const {
    PhysicsWorld* w = worldOf(this);
    return w ? w->velocity(this) : velocity_;
}
// Inside the world the value goes there alone and velocity_ keeps what it had; outside, velocity_
// holds it.
void Rigidbody::setVelocity(Vector3 v) {
    if (PhysicsWorld* w = worldOf(this)) w->setVelocity(this, v);
    else velocity_ = v;
}
Vector3 Rigidbody::angularVelocity() const {
    PhysicsWorld* w = worldOf(this);
    return w ? w->angularVelocity(this) : angularVelocity_;
}
void Rigidbody::setAngularVelocity(Vector3 v) {
    if (PhysicsWorld* w = worldOf(this)) w->setAngularVelocity(this, v);
    else angularVelocity_ = v;
}

// A force given while the body is outside the world is lost, not saved for later.
void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    if (PhysicsWorld* w = worldOf(this)) w->addForce(this, force, mode);
}
// Turns the vector from the body's axes to world axes, using the simulated rotation when there is
// one.
void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) { addForce(rotation() * force, mode); }
void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
    if (PhysicsWorld* w = worldOf(this)) w->addTorque(this, torque, mode);
}
void Rigidbody::addRelativeTorque(Vector3 torque, ForceMode mode) { addTorque(rotation() * torque, mode); }
void Rigidbody::addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (PhysicsWorld* w = worldOf(this)) w->addForceAtPosition(this, force, position, mode);
}

// Just records the target. A later call before the move is taken replaces it, and position and
// rotation have separate flags, so one can move without the other.
void Rigidbody::movePosition(Vector3 position) {
    pending_.hasPosition = true;
    pending_.position = position;
}
void Rigidbody::moveRotation(Quaternion rotation) {
    pending_.hasRotation = true;
    pending_.rotation = rotation;
}

Vector3 Rigidbody::position() const {
    PhysicsWorld* w = worldOf(this);
    return w ? w->bodyPosition(this) : transform()->position();
}
Quaternion Rigidbody::rotation() const {
    PhysicsWorld* w = worldOf(this);
    return w ? w->bodyRotation(this) : transform()->rotation();
}
Vector3 Rigidbody::worldCenterOfMass() const {
    PhysicsWorld* w = worldOf(this);
    return w ? w->worldCenterOfMass(this) : transform()->position();
}

void Rigidbody::sleep() {
    if (PhysicsWorld* w = worldOf(this)) w->sleep(this);
}
void Rigidbody::wakeUp() {
    if (PhysicsWorld* w = worldOf(this)) w->wakeUp(this);
}
bool Rigidbody::isSleeping() const {
    PhysicsWorld* w = worldOf(this);
    return w && w->isSleeping(this);
}

} // namespace engine
