/*
 * Moves a share of the remaining way each frame and rests within 0.1 of the target. Since awake
 * takes the object's own position as the target, it stays still until setNewTarget is called.
 */
#include "game/run/world/props/MoveObjectToPosition.h"

#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(MoveObjectToPosition) {
    t.base<engine::Behaviour>();
    t.field("speed", &MoveObjectToPosition::speed);
}

void MoveObjectToPosition::awake() {
    targetPos = transform()->position();
}

void MoveObjectToPosition::update() {
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    if (engine::Vector3::Distance(p, targetPos) < 0.1f) return;
    const float dt = engine::Time::deltaTime();
    // At speed 1 a frame of 0.02 s covers 2% of the gap: 0.2 when 10 away.
    t->setPosition(engine::Vector3::Lerp(p, targetPos, dt * speed));
    // A target straight above or below leaves a zero vector, which has no facing, so the rotation
    // is kept.
    const engine::Vector3 look = engine::Vector3(targetPos.x, p.y, targetPos.z) - p;
    if (look.sqrMagnitude() > 0)
        t->setRotation(engine::Quaternion::Lerp(t->rotation(), engine::Quaternion::LookRotation(look), dt * 10));
}
