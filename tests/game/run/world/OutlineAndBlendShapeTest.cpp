// The polygon outline band (corners mitred, width kept in world units) and the blend-shape driver
// (bone value mapped to a weight, unclamped; an empty range holds the weight).

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/run/world/props/BlendShapeDriver.h"
#include "game/run/world/debug/PolygonEdgeHighlight.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A unit square polygon (counter-clockwise) on a parent, and an outline child waiting to be built.
struct Square {
    // Members initialise in declaration order, so the harness is in place before the two
    // initialisers below create objects, and it is torn down last.
    testsupport::Harness h;
    engine::GameObject* parent = engine::GameObject::create("piece");
    engine::GameObject* child = nullptr;
    PolygonEdgeHighlight* outline = nullptr;

    // The scale goes on the parent, which holds the polygon, while the child keeps its own local
    // transform. The build therefore sees the scale through the hierarchy.
    explicit Square(int maxLines, Vector3 scale = Vector3::one()) {
        parent->addComponent<engine::PolygonCollider2D>()->points = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1),
                                                                      Vector2(0, 1)};
        parent->transform()->setLocalScale(scale);
        child = engine::GameObject::create("outline");
        // Kept inactive while it is assembled: activation triggers the build, so maxLines, the
        // mesh filter and the renderer must all be in place by then.
        child->setActive(false);
        child->transform()->setParent(parent->transform(), false);
        child->addComponent<engine::MeshFilter>();
        child->addComponent<engine::MeshRenderer>();
        outline = child->addComponent<PolygonEdgeHighlight>();
        outline->maxLines = maxLines;
        child->setActive(true);  // created: built at once
    }
    // Looks the mesh up on each call, so a test that rebuilds the outline reads the current one. A
    // mesh must have been built, because the pointer is dereferenced unchecked.
    const engine::Mesh& mesh() const { return *child->getComponent<engine::MeshFilter>()->sharedMesh(); }
};

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(PolygonEdgeHighlightTest, ASquareGetsOneMitredQuadPerEdgeOnTheRightOfEachEdge) {
    struct Case { int maxLines, quads; };
    // A limit of -1 leaves all four edges in, and a limit of 2 keeps the first two: 8 vertices and
    // 12 indices.
    for (const Case& c : {Case{-1, 4}, Case{2, 2}}) {
        SCOPED_TRACE(c.maxLines);
        Square sq(c.maxLines);
        ASSERT_TRUE(sq.outline->generated);
        const engine::Mesh& m = sq.mesh();
        EXPECT_EQ(m.name(), "Generated mesh");
        // These two checks are fatal because the lines below index into both arrays. Each edge has
        // its own four vertices and two triangles.
        ASSERT_EQ(m.vertexCount(), 4 * c.quads);
        ASSERT_EQ(m.triangles().size(), size_t(6 * c.quads));
        // Three spot checks pin the winding: the first triangle runs from vertex 0 to 3, and the
        // second ends on 2.
        EXPECT_EQ(m.triangles()[0], 0);
        EXPECT_EQ(m.triangles()[2], 3);
        EXPECT_EQ(m.triangles()[5], 2);
        for (const Vector3& n : m.normals()) expectNear(n, Vector3(0, 0, -1));
        // the first edge (0,0) -> (1,0): the band lies between the edge and 0.25 to its right
        // (below it), mitred at 45 degrees against the square's wrapped neighbours
        const auto& v = m.vertices();
        // Each quad is stored as outer start, inner start, outer end, inner end. At (0,0) the
        // bottom edge moves down 0.25 and the left edge moves left 0.25, so their outer lines
        // cross at (-0.25, -0.25).
        expectNear(v[0], Vector3(-0.25f, -0.25f, 0));
        expectNear(v[1], Vector3(0, 0, 0));
        expectNear(v[2], Vector3(1.25f, -0.25f, 0));
        expectNear(v[3], Vector3(1, 0, 0));
        // the second edge (1,0) -> (1,1): its band lies to the right of it, outside the square
        expectNear(v[4], Vector3(1.25f, -0.25f, 0));
        // The corner at (1,1) is mitred against the top edge even in the two-quad case, where that
        // edge gets no quad. The limit cuts the quads drawn, not the neighbours used for mitring.
        expectNear(v[6], Vector3(1.25f, 1.25f, 0));
    }
}

TEST(PolygonEdgeHighlightTest, TheBandKeepsItsWorldWidthUnderAScaledParent) {
    Square sq(1, Vector3(2, 2, 2));
    const auto& v = sq.mesh().vertices();
    ASSERT_EQ(v.size(), 4u);
    // Vertices are in local space, so the width is divided by the scale: 0.25 / 2 = 0.125, which
    // the parent's scale brings back to 0.25 in the world.
    EXPECT_NEAR(v[0].y, -0.125f, 1e-5f) << "0.25 world units at scale 2";
}

TEST(PolygonEdgeHighlightTest, WithoutAPolygonTheMeshIsEmptyAndALateBuildSwitchesTheRendererOn) {
    testsupport::Harness h;
    engine::GameObject* parent = engine::GameObject::create("bare");
    engine::GameObject* child = engine::GameObject::create("outline");
    child->setActive(false);
    child->transform()->setParent(parent->transform(), false);
    child->addComponent<engine::MeshFilter>();
    auto* renderer = child->addComponent<engine::MeshRenderer>();
    auto* outline = child->addComponent<PolygonEdgeHighlight>();
    // Has to be set before activation, which would otherwise build at once. The renderer then
    // stays off until generate() is called by hand.
    outline->generateAtStart = false;
    child->setActive(true);
    EXPECT_FALSE(outline->generated);
    EXPECT_FALSE(renderer->enabled()) << "waits switched off";
    outline->generate();
    EXPECT_TRUE(renderer->enabled());
    // Even with nothing to outline, generate() assigns a mesh, so the filter holds an empty one
    // and not null.
    EXPECT_EQ(child->getComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 0);
}

TEST(PolygonEdgeHighlightTest, TheMeshIsPreferredOnlyWhenAsked) {
    for (bool preferMesh : {false, true}) {
        SCOPED_TRACE(preferMesh);
        // Square has already built from the polygon on activation, so the generate() below also
        // checks that a rebuild replaces the earlier mesh.
        Square sq(-1);
        auto tri = std::make_shared<engine::Mesh>();
        tri->setVertices({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0)});
        sq.parent->addComponent<engine::MeshFilter>()->setSharedMesh(tri);
        sq.outline->preferMesh = preferMesh;
        sq.outline->generate();
        // The triangle mesh has 3 boundary edges, 3 * 4 = 12 vertices. The square polygon has 4
        // edges, 4 * 4 = 16.
        EXPECT_EQ(sq.mesh().vertexCount(), preferMesh ? 12 : 16);
    }
}

TEST(BlendShapeDriverTest, TheBoneValueMapsToAnUnclampedWeight) {
    testsupport::Harness h;
    struct Case {
        BlendShapeDriver::DriveMode mode;
        Vector3 position, euler;
        float min, max, weight;
    };
    using M = BlendShapeDriver::DriveMode;
    // The weight is (value - min) / (max - min) * 100. A Y of 3 in the range 1 to 2 gives (3 - 1)
    // / 1 * 100 = 200, and a turn of 135 in 0 to 90 gives 150.
    const Case cases[] = {
        {M::LocalPositionZ, Vector3(0, 0, 0.5f), Vector3(), 0, 1, 50},
        {M::LocalPositionY, Vector3(0, 3, 0), Vector3(), 1, 2, 200},
        {M::LocalPositionX, Vector3(-1, 0, 0), Vector3(), 0, 1, -100},
        {M::LocalRotationX, Vector3(), Vector3(0, 135, 0), 0, 90, 150},  // the whole turn, whatever the axis
        {M::LocalRotationZ, Vector3(), Vector3(0, 0, 45), 0, 90, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.mode));
        engine::GameObject* o = engine::GameObject::create("body");
        auto* smr = o->addComponent<engine::SkinnedMeshRenderer>();
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->addBlendShape("open");
        // A second shape lets the test drive index 1 and confirm that shape 0 keeps its zero
        // weight.
        mesh->addBlendShape("squash");
        smr->setSharedMesh(mesh);
        engine::GameObject* b = engine::GameObject::create("bone");
        b->transform()->setLocalPosition(c.position);
        b->transform()->setLocalEulerAngles(c.euler);
        auto* d = o->addComponent<BlendShapeDriver>();
        d->bone = b->transform();
        d->driveMode = c.mode;
        d->shapeIndex = 1;
        d->minValue = c.min;
        d->maxValue = c.max;
        h.step();
        EXPECT_NEAR(smr->getBlendShapeWeight(1), c.weight, 1e-2f);
        EXPECT_NEAR(smr->getBlendShapeWeight(0), 0, 1e-6f);
    }
}

TEST(BlendShapeDriverTest, AnEmptyRangeOrAMissingBoneLeavesTheWeightAlone) {
    testsupport::Harness h;
    engine::GameObject* o = engine::GameObject::create("body");
    auto* smr = o->addComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->addBlendShape("open");
    smr->setSharedMesh(mesh);
    // A starting weight other than zero tells a held weight apart from one reset to 0.
    smr->setBlendShapeWeight(0, 30);
    auto* d = o->addComponent<BlendShapeDriver>();
    h.step();  // no bone
    EXPECT_FLOAT_EQ(smr->getBlendShapeWeight(0), 30);
    engine::GameObject* b = engine::GameObject::create("bone");
    b->transform()->setLocalPosition(Vector3(0, 0, 0.7f));
    d->bone = b->transform();
    // With both ends at 0.5 the range is zero wide, while the bone sits at 0.7. The driver has to
    // skip the division and leave 30 in place.
    d->minValue = d->maxValue = 0.5f;
    h.step();
    EXPECT_FLOAT_EQ(smr->getBlendShapeWeight(0), 30) << "held, not divided by zero";
    // The measured value is still recorded when the weight is held, so debug follows the bone even
    // with an empty range.
    EXPECT_FLOAT_EQ(d->debug, 0.7f);

    engine::GameObject* bare = engine::GameObject::create("no renderer");
    auto* lone = bare->addComponent<BlendShapeDriver>();
    // The same bone at 0.7 is used here, so a debug value of 0 shows that the driver stops before
    // measuring.
    lone->bone = b->transform();
    h.step();
    EXPECT_FLOAT_EQ(lone->debug, 0) << "nothing measured without a renderer";
}

} // namespace
