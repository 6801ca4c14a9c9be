/*
 * One call frees the direct children's bodies and gives each of them a single push and spin.
 * Grandchildren are not reached, and a child without a body stays as it was.
 */
#include "game/run/world/obstacles/SendChildRigidbodiesFlying.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(SendChildRigidbodiesFlying) { t.base<engine::Behaviour>(); }

void SendChildRigidbodiesFlying::enableRigidBodies(engine::Transform* hittingObject) {
    if (!hittingObject) return;
    const engine::Vector3 away = (hittingObject->position() - transform()->position()).normalized();
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* body = transform()->getChild(i)->gameObject()->getComponent<engine::Rigidbody>();
        if (!body) continue;
        // A kinematic body ignores forces, so this must come before the push and the torque.
        body->setIsKinematic(false);
        body->addForce((away + engine::Random::insideUnitSphere() + engine::Vector3::up()) * 2000);
        body->addTorque(engine::Random::insideUnitSphere() * engine::Random::range(200.0f, 500.0f));
    }
}
