#pragma once
// Drives a moving car or obstacle along its direction once the player vehicle comes within 200
// along the road. Each physics step it blends its body toward a point s ahead by the fraction s,
// s growing with the run's speed: the authored speeds are tuned to that motion.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class Rigidbody;
}

class MoveRigidBody : public engine::Behaviour {
public:
    float speed = 15;  // its sign when created sets the sense of travel
    std::vector<Gval::OBJECTCOLORTEXTURES> colors;  // paint variants for the first child's renderer
    engine::Vector3 direction{0, 0, 1};  // its y also marks a sibling sweeper's start side
    engine::Ref<engine::Rigidbody> myRigidBody;
    bool moveObject = false;  // travel has begun
    float dir = 1;

    static constexpr float WakeDistance = 200;

    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

    // How far one step at s carries the object: the blend toward s ahead by the fraction s.
    static float stepLength(float s) { return s * (s < 0 ? 0 : s > 1 ? 1 : s); }
};
