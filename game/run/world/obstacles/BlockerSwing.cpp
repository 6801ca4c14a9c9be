#include "game/run/world/obstacles/BlockerSwing.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/props/MoveRigidBody.h"

namespace blockerswing {

bool startsFirstWay(const MoveRigidBody* mover) {
    const float mark = mover ? mover->direction.y : 0;
    if (engine::Mathf::Approximately(mark, 1010)) return engine::Random::range(0, 2) == 0;
    return mark < 0;
}

engine::Vector3 position(engine::Rigidbody*, engine::Transform* t) { return t->position(); }

void place(engine::Rigidbody* body, engine::Transform* t, engine::Vector3 p, bool teleport) {
    // the transform is set at once so the next step reads where the body is going; a body is also
    // moved as a body, so what it pushes on the way feels it
    t->setPosition(p);
    if (body && !teleport) body->movePosition(p);
}

bool advance(engine::Rigidbody* body, engine::Transform* t, engine::Vector3 target, float rate, float& lastRate) {
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    lastRate = rate * (vehicle ? vehicle->currentCameraSpeed : 0);
    const engine::Vector3 p = engine::Vector3::Lerp(position(body, t), target, engine::Time::fixedDeltaTime() * lastRate);
    place(body, t, p, false);
    return engine::Vector3::Distance(p, target) < 0.1f;
}

}  // namespace blockerswing
