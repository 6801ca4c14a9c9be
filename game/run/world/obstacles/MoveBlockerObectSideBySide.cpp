#include "game/run/world/obstacles/MoveBlockerObectSideBySide.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/obstacles/BlockerSwing.h"
#include "game/run/world/props/MoveRigidBody.h"

ENGINE_REGISTER(MoveBlockerObectSideBySide) {
    t.base<engine::Behaviour>();
    t.field("distanceFromStartPosition", &MoveBlockerObectSideBySide::distanceFromStartPosition);
    t.field("speed_multiplied_by_playerspeed", &MoveBlockerObectSideBySide::speed_multiplied_by_playerspeed);
    t.field("moveRigidBodyScript", &MoveBlockerObectSideBySide::moveRigidBodyScript);
}

namespace {
constexpr float SideX = 15;  // where a sweep starts and turns, either side of the road's middle
}

void MoveBlockerObectSideBySide::awake() { myRigidbody = getComponent<engine::Rigidbody>(); }

void MoveBlockerObectSideBySide::start() {
    engine::Rigidbody* body = myRigidbody.get();
    const engine::Vector3 p = blockerswing::position(body, transform());
    originalPosition = engine::Vector3(0, p.y, p.z);
    const bool plusSide = blockerswing::startsFirstWay(moveRigidBodyScript.get());
    dir = plusSide ? 1 : -1;
    blockerswing::place(body, transform(), engine::Vector3(SideX * float(dir), p.y, p.z), true);
    targetPos = engine::Vector3(-SideX * float(dir), p.y, p.z);
}

void MoveBlockerObectSideBySide::fixedUpdate() {
    engine::Rigidbody* body = myRigidbody.get();
    if (!blockerswing::advance(body, transform(), targetPos, speed_multiplied_by_playerspeed, multiplied_by_playerspeed))
        return;
    // turn: the next target is 15 further along the new sense, so after the first crossing it
    // swings on the far side and does not come back across
    dir = -dir;
    targetPos = blockerswing::position(body, transform()) + engine::Vector3(SideX * float(dir), 0, 0);
}
