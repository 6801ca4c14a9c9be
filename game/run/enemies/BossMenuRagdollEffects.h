#pragma once
// The effects of a boss ragdoll: in the menu its model rattles; at the end of a boss's first
// phase its wrecked vehicle bursts apart, every part flung along its own direction, and the
// wreck clears itself away after a while.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
}

class BossMenuRagdollEffects : public engine::Behaviour {
public:
    std::vector<engine::Vector3> RagdollPartsExplosionDirections;  // one per part
    std::vector<engine::Ref<engine::Rigidbody>> RagdollParts;
    std::vector<engine::Ref<engine::GameObject>> RagdollEffects;  // removed when the parts burst
    engine::Ref<engine::Animator> anim;

    void awake() override;
    // Shakes the model (the animator's "rattle").
    void RattleParts();
    // Bursts the parts apart; the ragdoll is gone 5 s later.
    void ExplodeBossPhaseOne();
};
