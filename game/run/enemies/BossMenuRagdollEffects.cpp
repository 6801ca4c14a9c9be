/*
 * Plays a rattle animation on request and, on a separate call, frees the ragdoll's parts and
 * flings them apart. The two part lists are parallel: entry i of the directions drives entry i of
 * the parts. The animator is fetched on waking, and rattling without one does nothing.
 */
#include "game/run/enemies/BossMenuRagdollEffects.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BossMenuRagdollEffects) {
    t.base<engine::Behaviour>();
    t.field("RagdollPartsExplosionDirections", &BossMenuRagdollEffects::RagdollPartsExplosionDirections);
    t.field("RagdollParts", &BossMenuRagdollEffects::RagdollParts);
    t.field("RagdollEffects", &BossMenuRagdollEffects::RagdollEffects);
}

namespace {
constexpr float wreckLifetime = 5;  // seconds
constexpr int minBurstForce = 14000;
constexpr int maxBurstForce = 21999;
constexpr float spinAgainstPush = -0.4f;
constexpr float rollPerForwardPush = 2300;
}  // namespace

void BossMenuRagdollEffects::awake() { anim = getComponent<engine::Animator>(); }

void BossMenuRagdollEffects::RattleParts() {
    if (engine::Animator* a = anim.get()) a->setTrigger("rattle");
}

void BossMenuRagdollEffects::ExplodeBossPhaseOne() {
    engine::destroy(gameObject(), wreckLifetime);
    for (const auto& effect : RagdollEffects) engine::destroy(effect.get());
    if (RagdollPartsExplosionDirections.size() < RagdollParts.size()) {
        // a part without a direction stays where it is
        engine::Log::once(engine::LogLevel::Error, "BossMenuRagdollEffects on " + gameObject()->name() + ": " +
                                                       std::to_string(RagdollParts.size()) + " RagdollParts but " +
                                                       std::to_string(RagdollPartsExplosionDirections.size()) +
                                                       " RagdollPartsExplosionDirections");
    }
    // Only indices present in both lists are used: 6 parts with 4 directions give n = 4, and parts
    // 4 and 5 get no push.
    const size_t n = std::min(RagdollParts.size(), RagdollPartsExplosionDirections.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Rigidbody* part = RagdollParts[i].get();
        if (!part) continue;
        // A kinematic body ignores forces, so this must come before addForce and addTorque.
        part->setIsKinematic(false);
        const engine::Vector3 f =
            RagdollPartsExplosionDirections[i] * float(engine::Random::range(minBurstForce, maxBurstForce + 1));
        // A direction of (0, 1, 2) with a draw of 14000 gives the force (0, 14000, 28000). Its
        // torque is (0, -5600, -11200) plus 64400000 about z, so the forward push dominates the
        // spin.
        part->addForce(f);
        part->addTorque(f * spinAgainstPush + engine::Vector3(0, 0, f.z * rollPerForwardPush));
    }
}
