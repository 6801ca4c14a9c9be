// The boss ragdoll: it rattles on cue, and when the boss's vehicle is wrecked its parts burst apart
// along their own directions, its fumes go at once and the wreck 5 s later.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/ResLoad.h"
#include "game/run/enemies/BossMenuRagdollEffects.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vector3;

engine::Rigidbody* part(engine::GameObject* owner, float x) {
    engine::GameObject* p = engine::GameObject::create("part");
    p->transform()->setParent(owner->transform(), false);
    p->transform()->setLocalPosition(Vector3(x, 0, 0));
    p->addComponent<engine::BoxCollider>();
    auto* body = p->addComponent<engine::Rigidbody>();
    body->setMass(20);
    body->setUseGravity(false);
    body->setIsKinematic(true);
    return body;
}

TEST(BossMenuRagdollEffectsTest, EachPartIsPushedAndSpunByItsOwnDirection) {
    testsupport::Harness h;
    engine::GameObject* wreck = engine::GameObject::create("wreck");
    auto* fx = wreck->addComponent<BossMenuRagdollEffects>();
    engine::Rigidbody* sideways = part(wreck, -50);
    engine::Rigidbody* ahead = part(wreck, 0);
    engine::Rigidbody* spare = part(wreck, 50);  // no direction of its own
    fx->RagdollParts = {sideways, ahead, spare};
    fx->RagdollPartsExplosionDirections = {Vector3(1, 0, 0), Vector3(0, 0, 1)};
    fx->ExplodeBossPhaseOne();
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "3 RagdollParts but 2 RagdollPartsExplosionDirections"), 1);
    h.stepUntil([&] { return sideways->velocity().x != 0; }, 5);

    // one step of a force from 14000 to 21999 on 20 kg
    const float dt = engine::Time::fixedDeltaTime();
    for (engine::Rigidbody* b : {sideways, ahead}) EXPECT_FALSE(b->isKinematic());
    EXPECT_GE(sideways->velocity().x, 14000 * dt / 20 - 1e-3f);
    EXPECT_LE(sideways->velocity().x, 21999 * dt / 20 + 1e-3f);
    EXPECT_NEAR(std::round(sideways->velocity().x * 20 / dt), sideways->velocity().x * 20 / dt, 0.5f);
    EXPECT_LT(sideways->angularVelocity().x, 0);  // spun against its push
    EXPECT_GE(ahead->velocity().z, 14000 * dt / 20 - 1e-3f);
    EXPECT_GT(ahead->angularVelocity().z, 0);  // a push ahead also rolls it hard about the road
    EXPECT_TRUE(spare->isKinematic());
    EXPECT_EQ(spare->velocity(), Vector3());
}

TEST(BossMenuRagdollEffectsTest, EveryBossRagdollRattlesAndBurstsWithItsFumesGoingFirst) {
    testsupport::Harness h;
    for (const char* kind : {"Boss_WOODS", "Boss_CITY", "Boss_PARK", "Boss_WASTELAND", "Boss_FILMSET"}) {
        SCOPED_TRACE(kind);
        auto t = ResLoad::loadPrefab(std::string("Ragdolls/") + kind + "_Ragdoll");
        ASSERT_TRUE(t);
        engine::Ref<engine::GameObject> ragdoll(engine::instantiate(t, Vector3(0, 50, 0), engine::Quaternion::identity()));
        auto* fx = ragdoll->getComponent<BossMenuRagdollEffects>();
        ASSERT_TRUE(fx && fx->anim);
        ASSERT_EQ(fx->RagdollParts.size(), fx->RagdollPartsExplosionDirections.size());
        ASSERT_FALSE(fx->RagdollParts.empty());
        ASSERT_FALSE(fx->RagdollEffects.empty());

        fx->RattleParts();
        h.step(1);
        EXPECT_TRUE(fx->anim->getCurrentAnimatorStateInfo(0).isName("Rattle"));
        h.step(60);
        EXPECT_TRUE(fx->anim->getCurrentAnimatorStateInfo(0).isName("Still"));

        engine::Ref<engine::GameObject> fumes(fx->RagdollEffects[0].get());
        // the parts have been falling since they were made: the burst shows in their change of speed
        std::vector<Vector3> before;
        for (const auto& p : fx->RagdollParts) before.push_back(p->velocity());
        fx->ExplodeBossPhaseOne();
        h.step(2);
        EXPECT_FALSE(fumes);
        for (size_t i = 0; i < before.size(); ++i) {
            const Vector3 kick = fx->RagdollParts[i]->velocity() - before[i];
            EXPECT_GT(Vector3::Dot(kick, fx->RagdollPartsExplosionDirections[i]), 5) << "part " << i;
        }
        h.step(int(4.8f * 60) - 2);
        EXPECT_TRUE(ragdoll);
        h.step(30);
        EXPECT_FALSE(ragdoll);
    }
}

}  // namespace
