#pragma once
// Keeps a rigid body in its parent object's lane: each physics step it takes the parent's lateral
// position and keeps its own height and distance. When it goes, the parent is hidden.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
}

class FollowParentObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parentObjectToFollow;
    engine::Ref<engine::Rigidbody> myRigidbody;

    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;
};
