#pragma once
// Contact rules of a ragdoll flown by plain physics (the buddy's force throw, the knocked-out boss
// character): it smashes what it hits hard and comes to rest on the terrain, or in the
// smash-everything mode keeps leaping forward along the road.

#include "engine/core/Vector3.h"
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

    // Contacts slower than this (squared relative speed) are brushes, not hits.
    static constexpr float HitSpeedSqrThreshold = 50;
    // The chest a hit obstacle may leave: one chance in this many, never lower than this height.
    static constexpr int ExtraHpChestChance = 20;
    static constexpr float ExtraHpChestMinHeight = 2;
    static constexpr float ExtraHpChestLifetime = 10;

    void awake() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // The colliders on `flyer` stop touching every other collider of its ragdoll: a flying body
    // must not meet its own bones, which lie on the ragdoll layer like any other ragdoll.
    static void ignoreOwnColliders(engine::GameObject* flyer);
    // The obstacle behind a touched collider on the obstacles' layer is smashed: the one its part
    // belongs to (only a part tagged "bc" stands for it when partsNeedTag), else its own. Other
    // layers are left alone.
    static void smashTouchedBlocker(engine::GameObject* touched, bool partsNeedTag);

private:
    void dropExtraHpChest(engine::Vector3 at);
};
