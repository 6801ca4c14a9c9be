/*
 * Stores the local pose and the body in awake, then brakes and eases in each physics step. Without
 * a Rigidbody the part is left alone.
 */
#include "game/run/world/props/ReturnOrientation.h"

#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ReturnOrientation) {
    t.base<engine::Behaviour>();
    t.field("returnOrientationSpeed", &ReturnOrientation::returnOrientationSpeed);
}

void ReturnOrientation::awake() {
    originalLocalRotation = transform()->localRotation();
    originalLocalPosition = transform()->localPosition();
    myRigidBody = getComponent<engine::Rigidbody>();
}

void ReturnOrientation::fixedUpdate() {
    engine::Rigidbody* body = myRigidBody.get();
    if (!body) return;
    // One number serves two uses: at a step of 0.02 seconds and a speed of 10 it is 0.2, which
    // closes 20 percent of the gap to the stored pose and takes 0.2 off the velocity.
    const float rate = engine::Time::fixedDeltaTime() * returnOrientationSpeed;
    const engine::Vector3 v = body->velocity();
    // The speed tested is the one before this step's braking.
    if (v.magnitude() < SettleSpeed) {
        engine::Transform* t = transform();
        t->setLocalRotation(engine::Quaternion::Lerp(t->localRotation(), originalLocalRotation, rate));
        t->setLocalPosition(engine::Vector3::Lerp(t->localPosition(), originalLocalPosition, rate));
    }
    body->setVelocity(engine::Vector3::MoveTowards(v, engine::Vector3::zero(), rate));
}
