/*
 * Runs once in start and sets the world rotation outright, so a marked mover loses its earlier
 * rotation; without a MoveRigidBody on the same object nothing changes.
 */
#include "game/run/world/props/RandomRotationIfMoverigidbodyYIsOne.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/props/MoveRigidBody.h"

ENGINE_REGISTER(RandomRotationIfMoverigidbodyYIsOne) { t.base<engine::Behaviour>(); }

void RandomRotationIfMoverigidbodyYIsOne::start() {
    MoveRigidBody* mover = getComponent<MoveRigidBody>();
    if (mover && mover->direction.y > 0) transform()->setRotation(engine::Quaternion::Euler(0, 180, 0));
}
