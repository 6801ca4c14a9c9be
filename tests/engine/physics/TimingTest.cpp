// When contacts arrive relative to the poses the bodies show: triggers carried by moving bodies,
// exits of removed colliders, fast movers passing through triggers.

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

struct TimingTest : SteppedPhysicsTest {};

std::vector<std::string> whats(const Recorder* r) {
    std::vector<std::string> out;
    for (auto& e : r->events)
        if (e.what.find("Stay") == std::string::npos) out.push_back(e.what + "@" + std::to_string(e.step));
    return out;
}

// Reads the other side the way a pickup handler does: its object, layer, tag and components.
class Reader : public Behaviour {
public:
    std::vector<std::string> exits;
    void onTriggerExit(Collider* o) override {
        if (!o) {
            exits.push_back("null");
            return;
        }
        GameObject* go = o->gameObject();
        exits.push_back(go->name() + "/" + std::to_string(go->layer()) + "/" + go->tag() + "/" +
                        (go->getComponent<BoxCollider>() == o ? "box" : "?"));
    }
};

} // namespace

// A box moving 0.4 a step from x = -3 past a 2-unit box at the origin overlaps it after steps 4
// to 11. A trigger carried by the mover reports on the same steps as a solid kinematic box on the
// same path, whatever the other side is and whether the mover is kinematic or dynamic.
TEST_F(TimingTest, TriggersCarriedByMovingBodiesReportOnTheStepsOfTheirPoses) {
    enum class Other { Static, Kinematic, Dynamic };
    struct Case {
        const char* name;
        bool kinematicMover;
        bool triggerMover;
        Other other;
    };
    const Case cases[] = {
        {"solid kinematic mover, static box", true, false, Other::Static},
        {"solid kinematic mover, kinematic box", true, false, Other::Kinematic},
        {"solid kinematic mover, dynamic box", true, false, Other::Dynamic},
        {"kinematic trigger, static box", true, true, Other::Static},
        {"kinematic trigger, kinematic box", true, true, Other::Kinematic},
        {"kinematic trigger, dynamic box", true, true, Other::Dynamic},
        {"dynamic trigger, static box", false, true, Other::Static},
        {"dynamic trigger, kinematic box", false, true, Other::Kinematic},
        {"dynamic trigger, dynamic box", false, true, Other::Dynamic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stepCounter() = 0;
        GameObject* other = box("other", {0, 0, 0}, {2, 2, 2});
        if (c.other != Other::Static) {
            Rigidbody* rb = body(other, c.other == Other::Kinematic);
            rb->setConstraints(RigidbodyConstraints::FreezeAll);  // a dynamic box the mover cannot shove
        }
        auto* otherRec = other->addComponent<Recorder>();
        GameObject* mover = box("mover", {-3, 0, 0}, {1, 1, 1}, c.triggerMover);
        Rigidbody* rb = body(mover, c.kinematicMover);
        if (c.kinematicMover) mover->addComponent<Mover>()->stepMove = {0.4f, 0, 0};
        else {
            mover->addComponent<Mover>();  // counts steps only
            rb->setDrag(0);
            rb->setVelocity({0.4f / Time::fixedDeltaTime(), 0, 0});
        }
        auto* rec = mover->addComponent<Recorder>();
        runSteps(13);

        const char* kind = c.triggerMover ? "Trigger" : "Collision";
        std::vector<std::string> expected = {std::string(kind) + "Enter@4", std::string(kind) + "Exit@12"};
        EXPECT_EQ(whats(rec), expected);
        EXPECT_EQ(whats(otherRec), expected);
        EXPECT_NEAR(mover->transform()->position().x, -3 + 0.4f * 13, 1e-3f);
        EXPECT_NEAR(other->transform()->position().x, 0, 1e-4f);
        destroyImmediate(other);
        destroyImmediate(mover);
    }
}

// A koin destroyed, switched off or deactivated inside the vehicle's box: the vehicle's exit
// handler can still read it.
TEST_F(TimingTest, ExitsOfRemovedCollidersCanReadTheOtherSide) {
    enum class How { Destroy, DestroyImmediate, Disable, Deactivate };
    struct Case {
        const char* name;
        How how;
    };
    for (Case c : {Case{"destroy", How::Destroy}, Case{"destroy at once", How::DestroyImmediate},
                   Case{"disable", How::Disable}, Case{"deactivate", How::Deactivate}}) {
        SCOPED_TRACE(c.name);
        stepCounter() = 0;
        GameObject* vehicle = box("vehicle", {0, 0, 0}, {4, 4, 4}, true);
        body(vehicle, true);
        vehicle->addComponent<Mover>();
        auto* reader = vehicle->addComponent<Reader>();
        GameObject* koin = box("koin", {0, 0, 0}, {1, 1, 1}, false, 5);
        koin->setTag("Koin");
        runSteps(2);
        switch (c.how) {
        case How::Destroy: destroy(koin); break;
        case How::DestroyImmediate: destroyImmediate(koin); break;
        case How::Disable: koin->getComponent<BoxCollider>()->setEnabled(false); break;
        case How::Deactivate: koin->setActive(false); break;
        }
        h.step(3);
        EXPECT_EQ(reader->exits, std::vector<std::string>{"koin/5/Koin/box"});
        destroyImmediate(vehicle);
        if (c.how == How::Disable || c.how == How::Deactivate) destroyImmediate(koin);
    }
}

// A 1-unit box moving along x from -12.5 through a 1-unit trigger at the origin. Moving 1 a step
// it overlaps after steps 12 and 13; moving 5 or 20 it jumps over the trigger between two steps,
// and only a continuous body hears of it, on the step that passed it.
TEST_F(TimingTest, ContinuousKinematicMoversReportTheTriggersTheyPass) {
    struct Case {
        float speed;
        bool continuous;
        bool triggerMover;  // the mover carries the trigger and passes a solid box
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, false, false, {"TriggerEnter@12", "TriggerExit@14"}},
        {1, true, false, {"TriggerEnter@12", "TriggerExit@14"}},
        {5, false, false, {}},
        {5, true, false, {"TriggerEnter@3", "TriggerExit@3"}},
        {20, false, false, {}},
        {20, true, false, {"TriggerEnter@1", "TriggerExit@1"}},
        {20, true, true, {"TriggerEnter@1", "TriggerExit@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed << (c.continuous ? " continuous" : " discrete")
                                          << (c.triggerMover ? " trigger mover" : ""));
        stepCounter() = 0;
        GameObject* zone = box("zone", {0, 0, 0}, {1, 1, 1}, !c.triggerMover);
        auto* zoneRec = zone->addComponent<Recorder>();
        GameObject* mover = box("mover", {-12.5f, 0, 0}, {1, 1, 1}, c.triggerMover);
        Rigidbody* rb = body(mover, true);
        if (c.continuous) rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
        mover->addComponent<Mover>()->stepMove = {c.speed, 0, 0};
        auto* rec = mover->addComponent<Recorder>();
        runSteps(15);
        EXPECT_EQ(whats(rec), c.expected);
        EXPECT_EQ(whats(zoneRec), c.expected);
        if (!c.expected.empty()) {
            EXPECT_EQ(rec->first("TriggerEnter")->other, "zone");
            EXPECT_EQ(zoneRec->first("TriggerExit")->other, "mover");
        }
        destroyImmediate(zone);
        destroyImmediate(mover);
    }
}

// Several triggers passed in one step are reported in the order the mover met them.
TEST_F(TimingTest, TriggersPassedInOneStepComeInPathOrder) {
    std::vector<GameObject*> zones;
    // created far to near, so that instance ids run against the path
    for (int i = 2; i >= 0; --i) zones.push_back(box("zone" + std::to_string(i), {float(i) * 3, 0, 0}, {1, 1, 1}, true));
    GameObject* mover = box("mover", {-5, 0, 0});
    body(mover, true)->setCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    mover->addComponent<Mover>()->stepMove = {15, 0, 0};
    auto* rec = mover->addComponent<Recorder>();
    runSteps(2);
    std::vector<std::string> got;
    for (auto& e : rec->events) got.push_back(e.what + ":" + e.other);
    EXPECT_EQ(got, (std::vector<std::string>{"TriggerEnter:zone0", "TriggerExit:zone0", "TriggerEnter:zone1",
                                             "TriggerExit:zone1", "TriggerEnter:zone2", "TriggerExit:zone2"}));
}

// Forty movers leave forty triggers on the same step: every trigger hears its mover leave, and
// none hears it stay once it has gone (the broad phase drops pairs that drifted apart only a few a
// step, and until then their manifolds keep stale points).
TEST_F(TimingTest, ManyMoversLeavingTheirTriggersAtOnceAllReportTheExit) {
    constexpr int rows = 40;
    std::vector<Recorder*> zones;
    for (int i = 0; i < rows; ++i) {
        GameObject* zone = box("zone" + std::to_string(i), {0, 0, 10.0f * i}, {2, 2, 2}, true);
        zones.push_back(zone->addComponent<Recorder>());
        body(box("mover" + std::to_string(i), {-3, 0, 10.0f * i}), true);
    }
    // one counter for all movers: a script moves them together
    struct Driver : Behaviour {
        void fixedUpdate() override {
            ++stepCounter();
            for (int i = 0; i < rows; ++i)
                if (GameObject* m = GameObject::find("mover" + std::to_string(i)))
                    if (auto* rb = m->getComponent<Rigidbody>()) rb->movePosition(rb->position() + Vector3(0.4f, 0, 0));
        }
    };
    GameObject::create("driver")->addComponent<Driver>();
    runSteps(30);  // out of its zone by step 12
    for (int i = 0; i < rows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zones[size_t(i)]->count("TriggerEnter"), 1);
        ASSERT_EQ(zones[size_t(i)]->count("TriggerExit"), 1);
        const int exitStep = zones[size_t(i)]->first("TriggerExit")->step;
        EXPECT_LE(exitStep, 13);
        for (auto& e : zones[size_t(i)]->events) {
            if (e.what == "TriggerStay") {
                EXPECT_LT(e.step, exitStep);
            }
        }
    }
}
