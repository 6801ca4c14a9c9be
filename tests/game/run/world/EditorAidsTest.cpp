// Authoring aids of level objects: the circle, arrow and turned-box drawings on the authoring
// view's channel, the circle and angled-slice markers, the bounds box and the test components'
// console lines.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/run/world/debug/CircleGizmo.h"
#include "game/run/world/debug/GizmosHelper.h"
#include "game/run/world/debug/MeshBoundsGizmo.h"
#include "game/run/world/debug/MeshGizmo.h"
#include "game/run/world/debug/OnDestroyTest.h"
#include "game/run/world/debug/Testing_Trigger.h"
#include "game/run/world/debug/TransformData.h"
#include "tests/support/Harness.h"

namespace {

using engine::Gizmos;
using engine::Vector3;

// Records what is drawn for the life of the object.
struct Drawn {
    std::vector<Gizmos::Shape> shapes;
    // The matrix and the sink are static, so one Drawn at a time can record. The sink holds this
    // object's address, which is why a Drawn must stay where it was made.
    Drawn() {
        Gizmos::matrix = engine::Matrix4x4::identity();
        Gizmos::setSink([this](const Gizmos::Shape& s) { shapes.push_back(s); });
    }
    // Takes the sink away, or the next drawing would write into a destroyed vector.
    ~Drawn() { Gizmos::setSink({}); }
};

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The line starts and ends at centre + (radius, 0, 0), here (3, 2, 3). With 8 segments each covers
// 45 degrees; with 1 the single line begins and ends at that same point.
TEST(EditorAidsTest, ACircleIsAClosedPolylineOfItsSegmentCount) {
    const Vector3 c(1, 2, 3);
    for (int segments : {1, 3, 8, 13}) {
        SCOPED_TRACE(segments);
        Drawn d;
        GizmosHelper::DrawGizmosCircle(c, 2, segments);
        ASSERT_EQ(int(d.shapes.size()), segments);
        const Vector3 first = c + Vector3(2, 0, 0);
        expectNear(d.shapes.front().a, first);
        expectNear(d.shapes.back().b, first);  // always back to centre + radius x right
        for (size_t i = 0; i < d.shapes.size(); ++i) {
            EXPECT_NEAR((d.shapes[i].b - c).magnitude(), 2, 1e-4f);
            EXPECT_NEAR(d.shapes[i].b.z, 3, 1e-5f) << "in the plane of right and up";
            // Each line begins where the one before it ended, so there are no gaps.
            if (i > 0) expectNear(d.shapes[i].a, d.shapes[i - 1].b);
        }
    }
    // Zero segments must not divide by zero or draw nothing: one line remains, as with one
    // segment.
    Drawn none;
    GizmosHelper::DrawGizmosCircle(c, 2, 0);
    ASSERT_EQ(none.shapes.size(), 1u) << "no segments: only the closing line";
}

TEST(EditorAidsTest, AnArrowHasItsShaftAndTwoHeadLinesAtFortyFiveDegrees) {
    Drawn d;
    GizmosHelper::DrawGizmosArrow(Vector3(0, 0, 0), Vector3(10, 0, 0), 2);
    ASSERT_EQ(d.shapes.size(), 3u);
    expectNear(d.shapes[0].b, Vector3(10, 0, 0));
    for (int i : {1, 2}) {
        expectNear(d.shapes[size_t(i)].a, Vector3(10, 0, 0));
        const Vector3 head = d.shapes[size_t(i)].b - Vector3(10, 0, 0);
        EXPECT_NEAR(head.magnitude(), 2, 1e-4f);
        EXPECT_NEAR(head.x, -2 * std::cos(float(M_PI) / 4), 1e-4f) << "back along the shaft";
        EXPECT_NEAR(head.z, 0, 1e-4f) << "turned about the forward look direction";
    }
    // Equal and opposite heights put the two lines on either side of the shaft; the next check
    // rules out that both are zero.
    EXPECT_NEAR(d.shapes[1].b.y, -d.shapes[2].b.y, 1e-4f);
    EXPECT_GT(std::abs(d.shapes[1].b.y), 1.0f);
}

TEST(EditorAidsTest, ATurnedBoxIsDrawnUnderItsOwnMatrixAndTheOldOneComesBack) {
    Drawn d;
    // Shifted by 5 so that bringing back the old matrix can be told from a mere reset to identity.
    const engine::Matrix4x4 before = engine::Matrix4x4::TRS(Vector3(5, 0, 0), engine::Quaternion::identity(), Vector3::one());
    Gizmos::matrix = before;
    GizmosHelper::DrawGizmosRotatedCube(Vector3(0, 1, 0), Vector3(2, 2, 2), 90, Vector3::up());
    ASSERT_EQ(d.shapes.size(), 1u);
    EXPECT_EQ(d.shapes[0].kind, Gizmos::Shape::Kind::Cube);
    expectNear(d.shapes[0].b, Vector3(2, 2, 2));
    // A quarter turn about up takes (1, 0, 0) to (0, 0, -1), and the centre (0, 1, 0) is added.
    // The earlier shift of 5 does not appear: the box's matrix replaces the old one instead of
    // building on it.
    expectNear(d.shapes[0].matrix.MultiplyPoint3x4(Vector3(1, 0, 0)), Vector3(0, 1, -1));
    expectNear(Gizmos::matrix.MultiplyPoint3x4(Vector3::zero()), Vector3(5, 0, 0));
}

TEST(EditorAidsTest, MarkersAreMadeUnderTheirParentWithTheirSettings) {
    testsupport::Harness h;
    engine::GameObject* parent = engine::GameObject::create("parent");
    // Off the origin and scaled by 2, so that a marker ignoring its parent, or stretched by it,
    // shows up in the numbers below.
    parent->transform()->setPosition(Vector3(3, 4, 5));
    parent->transform()->setLocalScale(Vector3(2, 2, 2));

    engine::Transform* circle = GizmosHelper::CreateCircleGizmoGameobject(parent->transform(), "range", 7);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->parent(), parent->transform());
    EXPECT_EQ(circle->gameObject()->name(), "range");
    expectNear(circle->position(), Vector3(3, 4, 5));
    auto* c = circle->gameObject()->getComponent<CircleGizmo>();
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->radius, 7);
    EXPECT_FLOAT_EQ(c->drawColor.a, 0.75f);

    engine::Transform* slice = GizmosHelper::CreateAngledSliceGizmoGameobject(parent->transform(), "view", 0, 4, 10);
    ASSERT_TRUE(slice);
    // The local scale is divided by the parent's scale of 2: width 4, height 1 and length 10
    // become 2, 0.5 and 5, so the slice keeps its size in the world.
    expectNear(slice->localScale(), Vector3(2, 0.5f, 5));
    // The angle comes in radians and the turn is 90 degrees minus it: 0 gives 90 here, and pi / 2
    // gives 0 for the loose slice below.
    EXPECT_NEAR(slice->localEulerAngles().y, 90, 1e-3f);
    // The drawing component and its layer belong to a child; the slice's own transform carries
    // only place, turn and scale.
    engine::GameObject* inner = slice->getChild(0)->gameObject();
    EXPECT_EQ(inner->layer(), 3);
    EXPECT_FLOAT_EQ(inner->getComponent<MeshGizmo>()->drawColor.a, 0.5f);

    // a circle marker draws its eight segments around the object
    Drawn d;
    c->onDrawGizmos();
    EXPECT_EQ(d.shapes.size(), 8u);
    // Centre x 3 plus radius 7: the radius counts in world units and is not doubled by the
    // parent's scale.
    expectNear(d.shapes.front().a, Vector3(10, 4, 5));

    // without a parent the slice is at the origin, unscaled
    engine::Transform* loose = GizmosHelper::CreateAngledSliceGizmoGameobject(nullptr, "loose", float(M_PI) / 2, 4, 10);
    ASSERT_TRUE(loose);
    expectNear(loose->position(), Vector3::zero());
    expectNear(loose->localScale(), Vector3(4, 1, 10));
    EXPECT_NEAR(loose->localEulerAngles().y, 0, 1e-3f);
}

TEST(EditorAidsTest, TheBoundsBoxFollowsTheRendererAndIsMissingWithoutOne) {
    testsupport::Harness h;
    Drawn d;
    engine::GameObject* bare = engine::GameObject::create("bare");
    // An object without a renderer has no bounds; the call draws nothing instead of failing.
    bare->addComponent<MeshBoundsGizmo>()->onDrawGizmos();
    EXPECT_TRUE(d.shapes.empty());

    engine::GameObject* drawn = engine::GameObject::create("drawn");
    drawn->transform()->setPosition(Vector3(1, 2, 3));
    drawn->addComponent<engine::MeshRenderer>();
    auto* g = drawn->addComponent<MeshBoundsGizmo>();
    g->onDrawGizmos();
    ASSERT_EQ(d.shapes.size(), 1u);
    EXPECT_EQ(d.shapes[0].kind, Gizmos::Shape::Kind::WireCube);
    // Centre and extends are read after the drawing call, and extends are half sizes, so the box
    // drawn is twice as large.
    expectNear(d.shapes[0].a, g->center);
    expectNear(d.shapes[0].b, g->extends * 2.0f);
}

TEST(EditorAidsTest, TestComponentsWriteALineNamingTheOtherObject) {
    testsupport::Harness h;
    // The components write at Debug level, so the minimum is lowered to let their lines into the
    // log.
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
    engine::GameObject* zone = engine::GameObject::create("zone");
    zone->addComponent<engine::BoxCollider>()->setIsTrigger(true);
    zone->addComponent<Testing_Trigger>();
    zone->addComponent<OnDestroyTest>();
    engine::GameObject* mover = engine::GameObject::create("mover");
    mover->addComponent<engine::BoxCollider>();
    auto* body = mover->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    body->setIsKinematic(true);
    // Starts 3 away and is stepped there first, so that the move to the origin is a real entry
    // into the zone.
    mover->transform()->setPosition(Vector3(0, 0, 3));
    h.step(2);
    mover->transform()->setPosition(Vector3::zero());
    h.step(3);
    // The mover stays inside for three steps but is told once, on entering.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Debug, "blocker trigger contact: mover"), 1);
    // Destroyed at once, without waiting for the end of a frame, so the line can be counted right
    // after.
    engine::destroyImmediate(zone);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Debug, "destroyed: zone"), 1);
}

TEST(EditorAidsTest, ATransformSnapshotKeepsWorldPoseAndLocalScale) {
    testsupport::Harness h;
    engine::GameObject* parent = engine::GameObject::create("parent");
    parent->transform()->setPosition(Vector3(10, 0, 0));
    engine::GameObject* o = engine::GameObject::create("o");
    o->transform()->setParent(parent->transform());
    o->transform()->setLocalPosition(Vector3(1, 2, 3));
    o->transform()->setLocalScale(Vector3(2, 3, 4));
    o->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    const TransformData t(*o->transform());
    // The local x of 1 plus the parent's 10 gives 11: the position is the world's, not the local
    // one.
    expectNear(t.pos.toVector3(), Vector3(11, 2, 3));
    expectNear(t.scale.toVector3(), Vector3(2, 3, 4));
    EXPECT_NEAR(t.rot.toQuaternion().eulerAngles().y, 90, 1e-3f);
}

} // namespace
