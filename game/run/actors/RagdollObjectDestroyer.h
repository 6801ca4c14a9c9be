#pragma once
// On a ragdoll's part: an obstacle the flying wreck runs into is smashed. Parts of an obstacle that
// stand for it ("bc") and the terrain ("ter") are left alone.

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

class RagdollObjectDestroyer : public engine::Behaviour {
public:
    void onCollisionEnter(const engine::Collision& collision) override;

    // The smash itself: an object on the blocker layer, tagged neither "bc" nor "ter", with an
    // obstacle behind it (its own, or the one it is a part of). True when one was smashed.
    static bool smashIfObstacle(engine::GameObject* other);
};
