#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Ref.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Harness.h"

using namespace engine;
using namespace physicstest;
using testsupport::Harness;

namespace {

struct ContactTest : SteppedPhysicsTest {};

std::vector<std::string> whats(const Recorder* r) {
    std::vector<std::string> out;
    for (auto& e : r->events) out.push_back(e.what + "@" + std::to_string(e.step));
    return out;
}

} // namespace

TEST_F(ContactTest, KinematicBoxEntersStaysInAndLeavesAStaticTrigger) {
    auto* zone = box("zone", {0, 0, 0}, {2, 2, 2}, true)->addComponent<Recorder>();
    GameObject* mover = box("mover", {-3, 0, 0});
    body(mover, true);
    mover->addComponent<Mover>()->stepMove = {0.4f, 0, 0};
    auto* rec = mover->addComponent<Recorder>();
    runSteps(13);

    // centre after step k: -3 + 0.4k; overlapping while |x| < 1.5 (steps 4 to 11)
    std::vector<std::string> expected = {"TriggerEnter@4"};
    for (int k = 5; k <= 11; ++k) expected.push_back("TriggerStay@" + std::to_string(k));
    expected.push_back("TriggerExit@12");
    EXPECT_EQ(whats(rec), expected);
    EXPECT_EQ(whats(zone), expected);
    EXPECT_EQ(rec->first("TriggerEnter")->other, "zone");
    EXPECT_EQ(zone->first("TriggerEnter")->other, "mover");
    EXPECT_NEAR(mover->transform()->position().x, -3 + 0.4f * 13, 1e-4f);  // transform followed the moves
}

// Pairs with at least one body count, whatever kind of body it is.
TEST_F(ContactTest, KinematicPairsReportCollisions) {
    struct Case {
        const char* name;
        bool otherHasBody;
    };
    for (Case c : {Case{"kinematic-static", false}, Case{"kinematic-kinematic", true}}) {
        SCOPED_TRACE(c.name);
        stepCounter() = 0;
        GameObject* wall = box("wall", {0, 0, 0});
        if (c.otherHasBody) body(wall, true);
        auto* wallRec = wall->addComponent<Recorder>();
        GameObject* mover = box("mover", {-2, 0, 0});
        body(mover, true);
        mover->addComponent<Mover>()->stepMove = {0.3f, 0, 0};
        auto* rec = mover->addComponent<Recorder>();
        runSteps(5);  // x after step 4 = -0.8: overlapping from step 4
        ASSERT_NE(rec->first("CollisionEnter"), nullptr);
        EXPECT_EQ(rec->first("CollisionEnter")->step, 4);
        EXPECT_EQ(rec->first("CollisionEnter")->other, "wall");
        EXPECT_FALSE(rec->first("CollisionEnter")->collision.contacts.empty());
        ASSERT_NE(wallRec->first("CollisionEnter"), nullptr);
        EXPECT_EQ(wallRec->first("CollisionEnter")->other, "mover");
        EXPECT_EQ(rec->count("TriggerEnter"), 0);
        destroyImmediate(wall);
        destroyImmediate(mover);
    }
}

TEST_F(ContactTest, DynamicBodyHittingAStaticBoxReportsItsRelativeVelocity) {
    GameObject* ground = box("ground", {0, 0, 0}, {10, 1, 10});
    auto* groundRec = ground->addComponent<Recorder>();
    GameObject* ball = box("ball", {0, 1.6f, 0});
    Rigidbody* rb = body(ball, false);
    rb->setVelocity({0, -5, 0});
    auto* rec = ball->addComponent<Recorder>();
    ball->addComponent<Mover>();  // counts steps only
    runSteps(20);

    const ContactEvent* e = rec->first("CollisionEnter");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(rec->count("CollisionEnter"), 1);
    EXPECT_NEAR(e->collision.relativeVelocity.x, 0, 1e-4f);
    EXPECT_NEAR(e->collision.relativeVelocity.y, 5, 1e-3f);  // the ground's velocity minus the ball's
    EXPECT_FALSE(e->collision.rigidbody);
    EXPECT_EQ(e->collision.gameObject.get(), ground);
    EXPECT_EQ(e->collision.transform.get(), ground->transform());
    ASSERT_FALSE(e->collision.contacts.empty());
    EXPECT_NEAR(e->collision.contacts[0].normal.y, 1, 1e-3f);  // away from the ground

    const ContactEvent* g = groundRec->first("CollisionEnter");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->step, e->step);
    EXPECT_NEAR(g->collision.relativeVelocity.y, -5, 1e-3f);
    EXPECT_EQ(g->collision.rigidbody.get(), rb);
    EXPECT_NEAR(g->collision.contacts[0].normal.y, -1, 1e-3f);
    // the ball rests on the ground: no bounce, no exit
    EXPECT_EQ(rec->count("CollisionExit"), 0);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
}

TEST_F(ContactTest, ARestingBodyStaysInContactUnderGravity) {
    box("ground", {0, 0, 0}, {10, 1, 10});
    GameObject* crate = box("crate", {0, 1.2f, 0});
    body(crate, false, true);
    auto* rec = crate->addComponent<Recorder>();
    crate->addComponent<Mover>();
    runSteps(150);
    EXPECT_EQ(rec->count("CollisionEnter"), 1);
    EXPECT_EQ(rec->count("CollisionExit"), 0);
    EXPECT_GT(rec->count("CollisionStay"), 100);
}

TEST_F(ContactTest, RemovingAColliderInsideATriggerSendsTheExitToTheSurvivor) {
    struct Case {
        const char* name;
        bool destroyIt;
    };
    for (Case c : {Case{"destroyed", true}, Case{"disabled", false}}) {
        SCOPED_TRACE(c.name);
        stepCounter() = 0;
        GameObject* zoneGo = box("zone", {0, 0, 0}, {4, 4, 4}, true);
        auto* zone = zoneGo->addComponent<Recorder>();
        GameObject* guest = box("guest", {0, 0, 0});
        body(guest, true);
        guest->addComponent<Mover>();
        auto* guestRec = guest->addComponent<Recorder>();
        runSteps(2);
        ASSERT_EQ(zone->count("TriggerEnter"), 1);
        if (c.destroyIt) destroy(guest);
        else guest->getComponent<BoxCollider>()->setEnabled(false);
        int before = int(guestRec->events.size());
        h.step(3);
        ASSERT_EQ(zone->count("TriggerExit"), 1);
        EXPECT_EQ(zone->first("TriggerExit")->other, "guest");
        if (!c.destroyIt) {
            EXPECT_EQ(int(guestRec->events.size()), before);  // a disabled collider hears nothing
        }
        size_t n = zone->events.size();
        h.step(3);
        EXPECT_EQ(zone->events.size(), n);
        destroyImmediate(zoneGo);
        if (!c.destroyIt) destroyImmediate(guest);
    }
}

TEST_F(ContactTest, AHandlerMayDestroyTheOtherObjectDuringEnter) {
    struct Case {
        const char* name;
        bool trigger;
    };
    for (Case c : {Case{"trigger", true}, Case{"collision", false}}) {
        SCOPED_TRACE(c.name);
        stepCounter() = 0;
        GameObject* killerGo = box("killer", {0, 0, 0}, {2, 2, 2}, c.trigger);
        auto* killer = killerGo->addComponent<Recorder>();
        killer->destroyOnEnter = "victim";
        GameObject* victim = box("victim", {0, 0, 0});
        body(victim, true);
        victim->addComponent<Recorder>();
        Ref<GameObject> victimRef = victim;
        // a third object in the same contact set keeps its callbacks
        GameObject* bystander = box("bystander", {0.5f, 0, 0});
        body(bystander, true);
        bystander->addComponent<Mover>();
        auto* by = bystander->addComponent<Recorder>();
        runSteps(3);
        EXPECT_FALSE(victimRef);
        EXPECT_EQ(killer->count(c.trigger ? "TriggerEnter" : "CollisionEnter"), 2);
        EXPECT_EQ(killer->count(c.trigger ? "TriggerExit" : "CollisionExit"), 1);
        EXPECT_GE(by->events.size(), 1u);
        destroyImmediate(killerGo);
        destroyImmediate(bystander);
    }
}

TEST_F(ContactTest, CompoundChildrenReportToTheirOwnAndTheBodysObject) {
    GameObject* car = GameObject::create("car");
    car->transform()->setPosition({-3, 0, 0});
    Rigidbody* rb = body(car, true);
    car->addComponent<Mover>()->stepMove = {0.5f, 0, 0};
    auto* carRec = car->addComponent<Recorder>();
    GameObject* bumper = box("bumper", {-2.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    bumper->transform()->setParent(car->transform());
    auto* bumperRec = bumper->addComponent<Recorder>();
    auto* wallRec = box("wall", {0, 0, 0})->addComponent<Recorder>();
    runSteps(6);
    EXPECT_EQ(bumper->getComponent<BoxCollider>()->attachedRigidbody(), rb);
    ASSERT_NE(bumperRec->first("CollisionEnter"), nullptr);
    ASSERT_NE(carRec->first("CollisionEnter"), nullptr);
    EXPECT_EQ(carRec->first("CollisionEnter")->step, bumperRec->first("CollisionEnter")->step);
    ASSERT_NE(wallRec->first("CollisionEnter"), nullptr);
    EXPECT_EQ(wallRec->first("CollisionEnter")->other, "bumper");
    EXPECT_EQ(wallRec->first("CollisionEnter")->collision.rigidbody.get(), rb);
    EXPECT_EQ(wallRec->first("CollisionEnter")->collision.transform.get(), car->transform());
}

TEST_F(ContactTest, InactiveObjectsAndIgnoredPairsGetNoContacts) {
    GameObject* zoneGo = box("zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* zone = zoneGo->addComponent<Recorder>();
    GameObject* a = box("a", {0, 0, 0});
    body(a, true);
    a->addComponent<Mover>();
    GameObject* b = box("b", {0, 0, 0});
    body(b, true);
    b->setActive(false);
    Physics::ignoreCollision(a->getComponent<BoxCollider>(), zoneGo->getComponent<BoxCollider>());
    runSteps(3);
    for (auto& e : zone->events) EXPECT_NE(e.other, "b") << e.what;
    for (auto& e : zone->events) EXPECT_NE(e.other, "a") << e.what;
    Physics::ignoreCollision(a->getComponent<BoxCollider>(), zoneGo->getComponent<BoxCollider>(), false);
    int from = stepCounter();
    runSteps(from + 2);
    ASSERT_NE(zone->first("TriggerEnter"), nullptr);
    EXPECT_EQ(zone->first("TriggerEnter")->other, "a");
}

// A body of several members meets a wall with two of them on the same step: one pair each, each
// with the points of its own member.
TEST_F(ContactTest, EachMemberOfABodyReportsItsOwnPoints) {
    GameObject* car = GameObject::create("car");
    car->transform()->setPosition({-3, 0, 0});
    body(car, true);
    car->addComponent<Mover>()->stepMove = {0.5f, 0, 0};
    for (float z : {-1.0f, 1.0f}) {
        GameObject* side = box(z < 0 ? "left" : "right", {-3, 0, z}, {1, 1, 0.8f});
        side->transform()->setParent(car->transform());
    }
    auto* wall = box("wall", {0, 0, 0}, {1, 4, 6})->addComponent<Recorder>();
    runSteps(6);
    for (const char* member : {"left", "right"}) {
        SCOPED_TRACE(member);
        const ContactEvent* e = nullptr;
        for (auto& ev : wall->events)
            if (ev.what == "CollisionEnter" && ev.other == member) e = &ev;
        ASSERT_NE(e, nullptr);
        ASSERT_FALSE(e->collision.contacts.empty());
        for (const ContactPoint& cp : e->collision.contacts) {
            EXPECT_EQ(cp.thisCollider.get(), wall->getComponent<BoxCollider>());
            EXPECT_EQ(cp.otherCollider.get(), e->collision.collider.get());
            EXPECT_EQ(cp.point.z < 0, std::string(member) == "left");
            EXPECT_NEAR(cp.normal.x, 1, 1e-3f);  // away from the member, toward the wall
        }
    }
    EXPECT_EQ(wall->first("CollisionEnter")->step, wall->events[1].step);  // both on one step
}
