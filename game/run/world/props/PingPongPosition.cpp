/*
 * Drives a short shake along the forward axis, started from outside by newPingPong and played out
 * in update. newPingPong sets the rate, the turn and the time left; update counts that time down
 * and then blends back to the local pose stored in awake. That stored pose is the centre of the
 * shake as well as the place of rest, so awake has to run before either.
 */
#include "game/run/world/props/PingPongPosition.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(PingPongPosition) {
    t.base<engine::Behaviour>();
    t.field("randomMinValue", &PingPongPosition::randomMinValue);
    t.field("randomMaxValue", &PingPongPosition::randomMaxValue);
}

void PingPongPosition::awake() {
    engine::Transform* t = transform();
    originalLocalPosition = t->localPosition();
    originalLocalRotation = t->localRotation();
    speed = engine::Random::range(30.0f, 50.0f);
    // The rate drawn here lasts only until the first punch, but the reach stays: a draw of 40
    // gives a reach of 4 for every later shake.
    distance = speed / 10;
    const float roll = engine::Random::range(randomMinValue, randomMaxValue);
    targetRotation = originalLocalRotation * engine::Quaternion::AngleAxis(roll, engine::Vector3::forward());
}

void PingPongPosition::newPingPong(engine::GameObject* target) {
    if (!target) return;
    engine::Transform* t = transform();
    const engine::Vector3 toTarget = target->transform()->position() - t->position();
    const float d = toTarget.magnitude();
    pingpongenabled = true;
    // At zero distance there is no direction to look along, so the earlier targetRotation is kept.
    if (d > 0) targetRotation = engine::Quaternion::LookRotation(toTarget);
    // A target 40 away gives a rate of 200 for half a second.
    speed = d * 5;
    pingpongTime = d / 80;
}

void PingPongPosition::update() {
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    if (!pingpongenabled) {
        // Each frame closes a share of the gap that is left, 20 percent at a frame of 0.02
        // seconds, so the return starts fast and slows down.
        t->setLocalPosition(engine::Vector3::Lerp(t->localPosition(), originalLocalPosition, dt * 10));
        t->setLocalRotation(engine::Quaternion::Lerp(t->localRotation(), originalLocalRotation, dt * 10));
        return;
    }
    const engine::Vector3 forward = t->localRotation() * engine::Vector3::forward();
    // The offset is added to the stored position, not the current one, so frames do not pile up
    // into drift.
    t->setLocalPosition(originalLocalPosition + forward * engine::Mathf::PingPong(engine::Time::time() * speed, distance));
    t->setLocalRotation(engine::Quaternion::Lerp(t->localRotation(), targetRotation, dt * 10));
    pingpongTime -= dt;
    if (pingpongTime < 0) pingpongenabled = false;
}
