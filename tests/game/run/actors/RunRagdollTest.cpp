// The crash ragdolls a run makes when it is set up.

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/LayerMask.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/actors/RagdollObjectDestroyer.h"
#include "game/run/actors/RagdollTwister.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

class RunRagdollTest : public runtest::RunFixture {};

TEST_F(RunRagdollTest, TheRiderAndVehicleRagdollsWaitHiddenFromTheStart) {
    startRun(Gval::THEME::CITY);
    struct Case { engine::GameObject* ragdoll; Gval::GLOBALTYPE kind; };
    const Case cases[] = {{run->PreloadedCharacterRagdoll.get(), Gval::GLOBALTYPE::Character_Bear},
                          {run->PreloadedVehicleRagdoll.get(), Gval::GLOBALTYPE::Vehicle_FanBox}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.kind));
        ASSERT_TRUE(c.ragdoll);
        EXPECT_FALSE(c.ragdoll->activeSelf());
        ASSERT_TRUE(c.ragdoll->getComponent<ObjectGlobalInfo>());
        EXPECT_EQ(c.ragdoll->getComponent<ObjectGlobalInfo>()->globalType, c.kind);
        EXPECT_TRUE(c.ragdoll->getComponent<RagdollController>());
    }
    h->step(600);  // hidden, they do not count down their lifetime
    EXPECT_TRUE(run->PreloadedCharacterRagdoll);
    EXPECT_TRUE(run->PreloadedVehicleRagdoll);
}

// A wreck's part smashes an obstacle it runs into, unless it is a part standing for one ("bc") or
// the terrain ("ter"), or lies on another layer.
TEST_F(RunRagdollTest, TheWrecksDestroyerSmashesObstaclesByLayerAndTag) {
    startRun(Gval::THEME::CITY);
    struct Row {
        const char* layer;
        const char* tag;
        bool part;  // a part of the obstacle rather than the obstacle itself
        bool smashed;
    };
    const Row rows[] = {
        {"Blocker", "Untagged", false, true},
        {"Blocker", "Untagged", true, true},
        {"Blocker", "bc", false, false},
        {"Blocker", "bc", true, false},
        {"Blocker", "ter", false, false},
        {"Terrain", "Untagged", false, false},
        {"Object", "Untagged", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.layer) + " " + r.tag + (r.part ? " part" : ""));
        engine::GameObject* obstacle = engine::GameObject::create("Obstacle");
        obstacle->setLayer(engine::LayerMask::nameToLayer(r.layer));
        auto* blocker = obstacle->addComponent<Blocker>();
        engine::GameObject* touched = obstacle;
        if (r.part) {
            touched = engine::GameObject::create("Part");
            touched->setLayer(obstacle->layer());
            touched->addComponent<Blocker_Child>()->parentBlockerScript = blocker;
        }
        touched->setTag(r.tag);
        EXPECT_EQ(RagdollObjectDestroyer::smashIfObstacle(touched), r.smashed);
        EXPECT_EQ(blocker->destroyed, r.smashed);
    }
    EXPECT_FALSE(RagdollObjectDestroyer::smashIfObstacle(nullptr));

    // every part of the vehicle's wreck carries one
    engine::GameObject* wreck = run->PreloadedVehicleRagdoll.get();
    ASSERT_TRUE(wreck);
    int parts = 0;
    for (engine::Rigidbody* body : wreck->getComponentsInChildren<engine::Rigidbody>(true)) {
        ++parts;
        EXPECT_TRUE(body->getComponent<RagdollObjectDestroyer>()) << body->gameObject()->name();
    }
    EXPECT_GT(parts, 0);
}

// The twister, a tuning aid, pushes its body by its force when R goes down.
TEST_F(RunRagdollTest, TheTwisterPushesOnTheRKey) {
    startRun(Gval::THEME::CITY);
    engine::GameObject* go = engine::GameObject::create("Twisted");
    go->transform()->setPosition(engine::Vector3(900, 50, 0));
    auto* body = go->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    go->addComponent<engine::BoxCollider>();
    go->addComponent<RagdollTwister>()->forceDir = engine::Vector3(0, 0, 500);
    h->step(3);
    EXPECT_FLOAT_EQ(body->velocity().z, 0);
    h->pressKey(engine::KeyCode::R);
    // the push lands on the next physics step; at 60 frames a second against 50 steps, one frame
    // in six has none, and where the start-up left the step clock depends on the machine
    h->step(2);
    EXPECT_GT(body->velocity().z, 0);
}

}  // namespace
