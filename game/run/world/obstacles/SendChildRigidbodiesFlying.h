#pragma once
// Throws its object's parts apart: every direct child with a body is let go, pushed away from
// the thing that hit it, upward and a little at random, and set spinning.

#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

class SendChildRigidbodiesFlying : public engine::Behaviour {
public:
    void enableRigidBodies(engine::Transform* hittingObject);
};
