/*
 * Checks raycasts, overlaps, sweeps and yes/no checks against colliders whose distances can be
 * worked out by hand. The fixture starts an engine and lays a row of boxes along +z; the tests
 * query that row or add objects clear of it, so layer mask, trigger rule and geometry decide what
 * is found. Until the last test none steps the engine, so a query has to see objects as soon as
 * they are created.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Harness.h"

using namespace engine;
using namespace physicstest;
using testsupport::Harness;

namespace {

// Sorting makes comparisons independent of the order in which a query returns its colliders.
// Repeats are kept, so a collider reported twice shows up as an extra name.
std::vector<std::string> names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject()->name());
    std::sort(out.begin(), out.end());
    return out;
}

// A row of boxes along +z: near (layer 8) at 5, mid (layer 9) at 10, far (layer 8) at 15, a
// trigger at 3 and one on the ignore-raycast layer at 2.
struct QueryTest : ::testing::Test {
    PhysicsHarness ph;
    void SetUp() override {
        // A 1-unit box reaches half a unit either side of its centre, so a ray from the origin
        // meets this one at 5 - 0.5 = 4.5.
        box("near", {0, 0, 5}, {1, 1, 1}, false, 8);
        box("mid", {0, 0, 10}, {1, 1, 1}, false, 9);
        box("far", {0, 0, 15}, {1, 1, 1}, false, 8);
        box("zone", {0, 0, 3}, {1, 1, 1}, true, 8);
        box("hidden", {0, 0, 2}, {1, 1, 1}, false, 2);
    }
};

} // namespace

TEST_F(QueryTest, RaycastReturnsTheNearestHitOnTheMaskedLayers) {
    struct Case {
        const char* name;
        int mask;
        QueryTriggerInteraction triggers;
        bool globalTriggers;
        const char* expected;  // null: no hit
        float distance;
    };
    // Bit n of a mask selects layer n, so l8 | l9 leaves out "hidden" on layer 2 but still admits
    // "zone", whose fate then rests on the trigger rule.
    const int l8 = 1 << 8, l9 = 1 << 9;
    const Case cases[] = {
        {"default mask skips the ignore-raycast layer and hits the trigger", Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal, true, "zone", 2.5f},
        {"all layers", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, "hidden", 1.5f},
        {"triggers ignored by the call", l8 | l9, QueryTriggerInteraction::Ignore, true, "near", 4.5f},
        {"triggers ignored by the global rule", l8 | l9, QueryTriggerInteraction::UseGlobal, false, "near", 4.5f},
        {"the call overrides the global rule", l8, QueryTriggerInteraction::Collide, false, "zone", 2.5f},
        {"only layer 9", l9, QueryTriggerInteraction::UseGlobal, true, "mid", 9.5f},
        {"no layer", 1 << 20, QueryTriggerInteraction::UseGlobal, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on each pass, so that one row's global rule does not reach the next; it matters to
        // the rows that pass UseGlobal.
        Physics::setQueriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        bool got = Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask, c.triggers);
        EXPECT_EQ(got, c.expected != nullptr);
        EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers), got);
        // Without a hit there is no collider to read, and a null expected name must not be
        // compared with a string.
        if (!got || !c.expected) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
        EXPECT_EQ(hit.transform.get(), hit.collider->transform());
    }
    Physics::setQueriesHitTriggers(true);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 4.0f, 1 << 9));  // too short
}

TEST_F(QueryTest, RaycastAllIsSortedByDistance) {
    // All layers brings in "hidden", while Ignore drops "zone" although its layer matches. The
    // four left are met at 1.5, 4.5, 9.5 and 14.5, hence the strict comparison below.
    auto hits = Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    std::vector<std::string> got;
    for (auto& h : hits) got.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(got, (std::vector<std::string>{"hidden", "near", "mid", "far"}));
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(QueryTest, BoxOverlapFindsWhatTouchesIt) {
    box("left", {-3, 0, 0});
    box("right", {3, 0, 0});
    box("rightTrigger", {3, 0, 0.2f}, {1, 1, 1}, true);
    GameObject* car = box("car", {0, 3, 0});
    body(car, false);

    // The second argument holds half extents: x runs from 2 - 1.2 = 0.8 to 3.2, past the right
    // boxes' face at 2.5.
    EXPECT_EQ(names(Physics::overlapBox({2, 0, 0}, {1.2f, 0.5f, 0.5f})), (std::vector<std::string>{"right", "rightTrigger"}));
    EXPECT_EQ(names(Physics::overlapBox({2, 0, 0}, {1.2f, 0.5f, 0.5f}, Quaternion::identity(), Physics::AllLayers,
                                        QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"right"}));
    // turned a quarter about z, the same box reaches up to the body instead
    EXPECT_EQ(names(Physics::overlapBox({0, 2, 0}, {1.2f, 0.1f, 0.1f}, Quaternion::Euler(0, 0, 90))),
              (std::vector<std::string>{"car"}));
    EXPECT_TRUE(names(Physics::overlapBox({0, 0, 0}, {0.5f, 0.5f, 0.5f})).empty());
    // The box spans z = 2 to 8. It also touches "hidden", which ends at 2.5, but the mask leaves
    // that out; "mid" starts at 9.5.
    EXPECT_EQ(names(Physics::overlapBox({0, 0, 5}, {3, 3, 3}, Quaternion::identity(), 1 << 8)),
              (std::vector<std::string>{"near", "zone"}));
    // The sphere's lowest point is at y = 1.2 - 0.8 = 0.4, just under the top of "left" at 0.5.
    EXPECT_EQ(names(Physics::overlapSphere({-3, 1.2f, 0}, 0.8f)), (std::vector<std::string>{"left"}));
    EXPECT_TRUE(Physics::checkSphere({3, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::checkBox({0, -5, 0}, {1, 1, 1}));
}

TEST_F(QueryTest, SweepsReportTheFirstHit) {
    RaycastHit hit;
    // Distance is how far the centre travels: from -5 to 4.5 - 0.5 = 4. If triggers counted,
    // "zone" would stop the sphere first.
    ASSERT_TRUE(Physics::sphereCast({0, 0, -5}, 0.5f, {0, 0, 1}, hit, 100, 1 << 8, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
    EXPECT_NEAR(hit.distance, 9.0f, 1e-2f);  // the sphere's front meets z = 4.5
    // The leading face starts at z = 0.25 and meets "mid" at 9.5, so the travel is 9.25.
    ASSERT_TRUE(Physics::boxCast({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, hit, Quaternion::identity(), 100, 1 << 9));
    EXPECT_EQ(hit.collider->gameObject()->name(), "mid");
    EXPECT_NEAR(hit.distance, 9.25f, 1e-2f);
    EXPECT_FALSE(Physics::boxCast({0, 5, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}));
}

TEST_F(QueryTest, ShapesTakeTheObjectScale) {
    GameObject* big = box("big", {0, 20, 0});
    big->transform()->setLocalScale({4, 1, 1});
    // Scaled by 4, the box reaches x = 2. Unscaled it would end at 0.5 and the probe would miss.
    EXPECT_TRUE(Physics::checkSphere({1.8f, 20, 0}, 0.1f));
    Bounds b = big->getComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.size().x, 4, 1e-3f);

    GameObject* ball = GameObject::create("ball");
    ball->transform()->setPosition({0, 40, 0});
    ball->transform()->setLocalScale({1, 3, 1});
    // Radius 1 times the y scale of 3 puts the top at y = 43; the x or z scale would put it at 41,
    // below the probe.
    ball->addComponent<SphereCollider>()->setRadius(1);
    EXPECT_TRUE(Physics::checkSphere({0, 42.8f, 0}, 0.1f));  // the largest scale axis wins

    GameObject* pill = GameObject::create("pill");
    pill->transform()->setPosition({0, 60, 0});
    auto* cap = pill->addComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along x, and the height includes the round ends, so it reaches
    // x = 2. Were it still upright, the second probe, 0.7 above the centre, would hit.
    cap->setDirection(0);
    cap->setHeight(4);
    EXPECT_TRUE(Physics::checkSphere({1.9f, 60, 0}, 0.05f));
    EXPECT_FALSE(Physics::checkSphere({0, 60.7f, 0}, 0.05f));

    GameObject* floor = GameObject::create("floor");
    floor->transform()->setPosition({0, 80, 0});
    floor->addComponent<MeshCollider>()->setPrimitive("Plane");
    RaycastHit hit;
    // Aimed 4 units off centre in x and z, so the hit also shows that the plane extends that far.
    ASSERT_TRUE(Physics::raycast({4, 85, 4}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), floor);
    EXPECT_NEAR(hit.distance, 5, 1e-3f);
}

// Queries between steps see what moved since the last one: a collider carried by an ancestor
// without a collider of its own, moved twice between two queries; a layer changed; a body moved
// by its transform. Each query also makes its shape afresh, so sizes do not carry over.
TEST_F(QueryTest, QueriesBetweenStepsSeeWhatMovedSinceTheLastOne) {
    GameObject* holder = GameObject::create("holder");
    GameObject* middle = GameObject::create("middle");
    middle->transform()->setParent(holder->transform());
    GameObject* carried = box("carried", {0, 100, 0});
    carried->transform()->setParent(middle->transform());
    GameObject* rider = box("rider", {0, 200, 0});
    body(rider, true);
    // Lets the engine run with the first poses, so that the moves below are changes to colliders
    // it has already stepped with.
    ph.h.step(2);
    EXPECT_TRUE(Physics::checkBox({0, 100, 0}, {0.1f, 0.1f, 0.1f}));

    holder->transform()->setPosition({50, 0, 0});
    EXPECT_FALSE(Physics::checkBox({0, 100, 0}, {0.1f, 0.1f, 0.1f}));
    EXPECT_TRUE(Physics::checkBox({50, 100, 0}, {0.1f, 0.1f, 0.1f}));
    // Only the parent's local position changes, yet the collider must follow to 100 + 10 = 110.
    middle->transform()->setLocalPosition({0, 10, 0});  // again before any step
    EXPECT_EQ(names(Physics::overlapBox({50, 110, 0}, {0.1f, 0.1f, 0.1f})), (std::vector<std::string>{"carried"}));
    EXPECT_FALSE(Physics::checkBox({50, 100, 0}, {0.1f, 0.1f, 0.1f}));
    // The box's top is at 108 + 1.6 = 109.6, past the collider's underside at 109.5. The small box
    // on the next line would hit too if it kept this size.
    EXPECT_TRUE(Physics::checkBox({50, 108, 0}, {1.6f, 1.6f, 1.6f}));  // a larger box than the last
    EXPECT_FALSE(Physics::checkBox({50, 108, 0}, {0.1f, 0.1f, 0.1f}));

    // The same ray misses, then hits, with just the layer changed and no step between.
    EXPECT_FALSE(Physics::raycast({50, 110, -5}, {0, 0, 1}, 20, 1 << 9));
    carried->setLayer(9);
    EXPECT_TRUE(Physics::raycast({50, 110, -5}, {0, 0, 1}, 20, 1 << 9));

    rider->transform()->setPosition({0, 300, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast({0, 300, -5}, 0.25f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.collider->gameObject()->name(), "rider");
    EXPECT_FALSE(Physics::checkSphere({0, 200, 0}, 0.1f));
    // Stepping must not pull the body back to the pose it had before its transform was set.
    ph.h.step(2);
    EXPECT_TRUE(Physics::checkSphere({0, 300, 0}, 0.1f));
}
