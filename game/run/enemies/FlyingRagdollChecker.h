#pragma once
// Contact rules of a ragdoll flown by plain physics (the buddy's force throw, the knocked-out boss
// character): it smashes what it hits hard and comes to rest on the terrain, or in the
// smash-everything mode keeps leaping forward along the road.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}

class FlyingRagdollChecker : public engine::Behaviour {
public:
    bool DestroyEverything = false;
    engine::Ref<engine::GameObject> ragdollTemplate;  // authored, not used
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::Rigidbody> myRigidbody;
    bool hitSomething = false;
};
