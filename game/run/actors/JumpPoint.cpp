/*
 * Holds the jump length that the vehicle reads on contact, and removes its own object once the
 * obstacle found beneath it in start is gone.
 */
#include "game/run/actors/JumpPoint.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"

ENGINE_REGISTER(JumpPoint) {
    t.base<engine::Behaviour>();
    t.field("distance", &JumpPoint::distance);
}

// Points at a height of 0.5 or less count as standing on the road and skip the ray and the later
// checks.
void JumpPoint::awake() { CheckObjectUnder = transform()->position().y > 0.5f; }

void JumpPoint::start() {
    if (!CheckObjectUnder) return;
    // the obstacle it stands on, if any
    engine::RaycastHit hit;
    if (engine::Physics::raycast(transform()->position() + engine::Vector3(0, 1, 0), engine::Vector3::down(), hit, 3,
                                 Gval::layer_Blocker) &&
        hit.collider)
        ObjectUnderMe = hit.collider->gameObject();
    else
        CheckObjectUnder = false;
}

void JumpPoint::update() {
    if (!CheckObjectUnder) return;
    // a check every fourth frame
    if (--CheckUnderObjectDestroyedInterval >= 0) return;
    // Counting 3, 2, 1, 0 gives three skipped frames between checks.
    CheckUnderObjectDestroyedInterval = 3;
    if (!ObjectUnderMe) engine::destroy(gameObject());
}
