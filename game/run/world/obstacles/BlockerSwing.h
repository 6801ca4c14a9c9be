#pragma once
// What the sweeping and the rising obstacles share: the start side their mover marks, and the
// body's place, read from its transform and moved through its rigid body when it has one.

#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody;
class Transform;
}
class MoveRigidBody;

namespace blockerswing {

// True for the first way: the +x side for a sweep, rising first for a lift. A mark of about 1010
// draws it at random; otherwise a negative mark means the first way.
bool startsFirstWay(const MoveRigidBody* mover);
engine::Vector3 position(engine::Rigidbody* body, engine::Transform* t);
void place(engine::Rigidbody* body, engine::Transform* t, engine::Vector3 p, bool teleport);
// One physics step toward target at rate x the vehicle's speed; true when the body is within 0.1
// of the target (and should turn).
bool advance(engine::Rigidbody* body, engine::Transform* t, engine::Vector3 target, float rate, float& lastRate);

}  // namespace blockerswing
