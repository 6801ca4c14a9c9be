/*
 * Copies the x of the followed transform into a rigid body at each physics step and switches the
 * followed object off when this component is destroyed.
 */
#include "game/run/enemies/FollowParentObject.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(FollowParentObject) {
    t.base<engine::Behaviour>();
    t.field("parentObjectToFollow", &FollowParentObject::parentObjectToFollow);
    t.field("myRigidbody", &FollowParentObject::myRigidbody);
}

void FollowParentObject::awake() {
    // An authored body takes precedence; the object's own is only the fallback.
    if (!myRigidbody) myRigidbody = getComponent<engine::Rigidbody>();
}

void FollowParentObject::fixedUpdate() {
    engine::Rigidbody* body = myRigidbody.get();
    engine::Transform* parent = parentObjectToFollow.get();
    // With either reference empty the body is simply left where it is.
    if (!body || !parent) return;
    const engine::Vector3 at = body->position();
    body->movePosition(engine::Vector3(parent->position().x, at.y, at.z));
}

void FollowParentObject::onDestroy() {
    if (engine::Transform* parent = parentObjectToFollow.get()) parent->gameObject()->setActive(false);
}
