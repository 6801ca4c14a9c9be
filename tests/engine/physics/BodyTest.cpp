#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Harness.h"

using namespace engine;
using namespace physicstest;
using testsupport::Harness;

TEST(BodyTest, ForceModesChangeVelocityAsDocumented) {
    PhysicsHarness ph;
    PhysicsWorld& world = Engine::instance().ensureSystem<PhysicsWorld>();
    const float dt = 0.02f, mass = 2.0f;
    const Vector3 f(4, 0, -2);
    struct Case {
        ForceMode mode;
        Vector3 expected;  // velocity after one step
    };
    const Case cases[] = {
        {ForceMode::Force, f * dt / mass},
        {ForceMode::Acceleration, f * dt},
        {ForceMode::Impulse, f / mass},
        {ForceMode::VelocityChange, f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.mode));
        GameObject* go = box("b", {0, 0, 0});
        Rigidbody* rb = body(go, false);
        rb->setMass(mass);
        rb->setDrag(0);
        rb->addForce(f, c.mode);
        world.step(dt);
        EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(rb->velocity().y, 0, 1e-6f);
        EXPECT_NEAR(rb->velocity().z, c.expected.z, 1e-5f);
        // forces last one step
        Vector3 v = rb->velocity();
        world.step(dt);
        EXPECT_NEAR(rb->velocity().x, v.x, 1e-5f);
        destroyImmediate(go);
    }
}

TEST(BodyTest, GravityDragAndConstraintsShapeTheMotion) {
    PhysicsHarness ph;
    PhysicsWorld& world = Engine::instance().ensureSystem<PhysicsWorld>();
    GameObject* a = box("falling", {0, 10, 0});
    Rigidbody* fall = body(a, false, true);
    GameObject* b = box("frozen", {5, 10, 0});
    Rigidbody* frozen = body(b, false, true);
    frozen->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    GameObject* c = box("dragged", {10, 10, 0});
    Rigidbody* dragged = body(c, false, false);
    dragged->setDrag(5);
    dragged->setVelocity({10, 0, 0});
    world.step(0.02f);
    EXPECT_NEAR(fall->velocity().y, -9.81f * 0.02f, 1e-5f);
    EXPECT_LT(a->transform()->position().y, 10.0f);  // the transform followed the body
    EXPECT_NEAR(frozen->velocity().y, 0, 1e-6f);
    EXPECT_NEAR(b->transform()->position().y, 10, 1e-6f);
    EXPECT_NEAR(dragged->velocity().x, 10 * (1 - 5 * 0.02f), 1e-3f);
    Physics::setGravity({0, 0, 0});
    Vector3 v = fall->velocity();
    world.step(0.02f);
    EXPECT_NEAR(fall->velocity().y, v.y, 1e-6f);
}

TEST(BodyTest, MovePositionAppliesInTheNextStepAndTeleportsFollowTheTransform) {
    PhysicsHarness ph;
    PhysicsWorld& world = Engine::instance().ensureSystem<PhysicsWorld>();
    GameObject* go = box("k", {0, 0, 0});
    Rigidbody* rb = body(go, true);
    rb->movePosition({1, 2, 3});
    rb->moveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(rb->position(), Vector3(0, 0, 0));  // not before the step
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0));
    world.step(0.02f);
    EXPECT_NEAR(go->transform()->position().z, 3, 1e-5f);
    EXPECT_NEAR(rb->position().y, 2, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);

    // game code moves the transform: the body jumps there before the next step and queries see it
    go->transform()->setPosition({20, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({20, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider.get(), go->getComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody.get(), rb);
    world.step(0.02f);
    EXPECT_NEAR(rb->position().x, 20, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);  // a teleport is no motion
}

TEST(BodyTest, CentreOfMassFollowsTheColliders) {
    PhysicsHarness ph;
    GameObject* go = GameObject::create("offset");
    go->transform()->setPosition({1, 0, 0});
    auto* c = go->addComponent<BoxCollider>();
    c->setCenter({0, 2, 0});
    Rigidbody* rb = body(go, false);
    Vector3 com = rb->worldCenterOfMass();
    EXPECT_NEAR(com.x, 1, 1e-5f);
    EXPECT_NEAR(com.y, 2, 1e-5f);
    EXPECT_NEAR(rb->position().y, 0, 1e-5f);
    // a push through the centre does not spin the body
    rb->addForce({0, 0, 10}, ForceMode::Impulse);
    Engine::instance().ensureSystem<PhysicsWorld>().step(0.02f);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0, 1e-6f);
    EXPECT_NEAR(go->transform()->position().y, 0, 1e-5f);
}

TEST(BodyTest, SameInputsGiveTheSameRun) {
    auto run = [] {
        PhysicsHarness ph;
        PhysicsWorld& world = Engine::instance().ensureSystem<PhysicsWorld>();
        box("ground", {0, 0, 0}, {20, 1, 20});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i) {
            GameObject* go = box("crate" + std::to_string(i), {0.3f * float(i), 2.0f + 1.1f * float(i), 0.2f * float(i)});
            bodies.push_back(body(go, false, true));
            bodies.back()->addTorque({0, 1, float(i)}, ForceMode::Impulse);
        }
        for (int s = 0; s < 120; ++s) world.step(0.02f);
        std::vector<float> out;
        for (Rigidbody* rb : bodies) {
            Vector3 p = rb->position();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    EXPECT_EQ(run(), run());
}

// A body under another is carried by the step's write of its parent: the next step starts it
// from where the parent took it, whichever of the two was written first.
TEST(BodyTest, BodiesUnderAMovingBodyFollowIt) {
    struct Case {
        const char* name;
        bool childFirst;      // the child's body is the older (written before its parent's)
        bool childKinematic;  // a kinematic child is not written, only carried
    };
    for (Case c : {Case{"kinematic child", false, true}, Case{"dynamic child written first", true, false}}) {
        SCOPED_TRACE(c.name);
        PhysicsHarness ph;
        PhysicsWorld& world = Engine::instance().ensureSystem<PhysicsWorld>();
        GameObject* child = c.childFirst ? box("child", {0, 3, 0}) : nullptr;
        Rigidbody* childRb = child ? body(child, c.childKinematic) : nullptr;
        GameObject* parent = box("parent", {0, 0, 0});
        Rigidbody* parentRb = body(parent, true);
        if (!child) {
            child = box("child", {0, 3, 0});
            childRb = body(child, c.childKinematic);
        }
        child->transform()->setParent(parent->transform());
        // a trigger on the parent's way that only the child reaches
        auto* zone = box("zone", {5, 3, 0}, {1, 1, 1}, true)->addComponent<Recorder>();
        int enteredAt = -1;
        for (int s = 1; s <= 20 && enteredAt < 0; ++s) {
            parentRb->movePosition(parentRb->position() + Vector3(0.5f, 0, 0));
            world.step(0.02f);
            if (zone->count("TriggerEnter") > 0) enteredAt = s;
        }
        // the child's box overlaps the zone beyond x = 4: the parent's pose after step 9, which
        // the child's body takes at the start of step 10
        EXPECT_EQ(enteredAt, 10);
        ASSERT_NE(zone->first("TriggerEnter"), nullptr);
        EXPECT_EQ(zone->first("TriggerEnter")->other, "child");
        EXPECT_NEAR(childRb->position().x, parentRb->position().x, 0.5f + 1e-4f);
        EXPECT_NEAR(childRb->position().y, 3, 1e-4f);
    }
}
