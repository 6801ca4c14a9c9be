/*
 * Checks mesh geometry and the components that use it: built-in primitives, meshes built at run
 * time, renderer bounds and blend shape weights. Primitives are shared objects, so the tests guard
 * their shape and also that an edit through a MeshFilter leaves them untouched. Bad input is
 * expected to log an error, which the tests count through a Harness.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace {
// size is the full extent on each axis, not half of it: the sphere has radius 0.5, and a 0 marks a
// flat shape.
struct PrimitiveCase {
    PrimitiveType type;
    Vector3 size;
};
} // namespace

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasTheOriginalSizeAndWellFormedGeometry) {
    auto m = Mesh::primitive(GetParam().type);
    ASSERT_TRUE(m);
    EXPECT_EQ(Mesh::primitive(GetParam().type), m);
    EXPECT_TRUE(approxEqual(m->bounds().size(), GetParam().size, 1e-4f));
    EXPECT_TRUE(approxEqual(m->bounds().center, Vector3::zero(), 1e-4f));
    // This must stop the test on failure, because the last loop indexes normals by vertex number
    // and would read past the end.
    ASSERT_EQ(m->normals().size(), m->vertices().size());
    ASSERT_EQ(m->uv().size(), m->vertices().size());
    ASSERT_FALSE(m->triangles().empty());
    EXPECT_EQ(m->triangles().size() % 3, 0u);
    for (int i : m->triangles()) ASSERT_TRUE(i >= 0 && i < m->vertexCount());
    for (const Vector3& n : m->normals()) ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4f);
    // normals point away from the centre (the plane and quad face up and toward -z)
    for (size_t i = 0; i < m->vertices().size(); ++i) {
        Vector3 v = m->vertices()[i];
        // A vertex at the centre has no outward direction to compare. On the plane and the quad
        // the normal is at right angles to v, so the product is 0 and the small negative tolerance
        // absorbs rounding.
        if (v.magnitude() > 1e-3f) {
            ASSERT_GE(Vector3::Dot(v, m->normals()[i]), -1e-4f) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}));

TEST(MeshBuilding, ARunTimeMeshRecalculatesNormalsAndBoundsAndRejectsBadTriangles) {
    Harness h;
    Mesh m;
    m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 2}});
    m.setTriangles({0, 1, 2});
    // The edges from vertex 0 are (0, 1, 0) and (1, 1, 0), and their cross product is (0, 0, -1).
    // Reversing the index order would flip the normal.
    m.recalculateNormals();
    // clockwise seen from -z: the face looks toward -z
    EXPECT_TRUE(approxEqual(m.normals()[0], Vector3::back(), 1e-5f));
    EXPECT_EQ(m.normals()[3], Vector3::zero());  // in no triangle
    EXPECT_EQ(m.bounds().min(), Vector3(0, 0, 0));
    // The z of 2 comes from vertex 3, so bounds cover unused vertices too, and no separate call is
    // needed to update them.
    EXPECT_EQ(m.bounds().max(), Vector3(1, 1, 2));

    // The first list is not a multiple of three, and the second has index 9 with only four
    // vertices. Each logs an error and leaves the earlier triangles in place.
    m.setTriangles({0, 1});
    m.setTriangles({0, 1, 9});
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(h.countLogs(LogLevel::Error), 2);
}

TEST(MeshBuilding, RendererBoundsFollowTheTransformAndTheFilterCopiesOnWrite) {
    Harness h;
    GameObject* go = GameObject::create("box");
    go->transform()->setPosition({10, 0, 0});
    go->transform()->setLocalScale({2, 4, 1});
    auto* f = go->addComponent<MeshFilter>();
    f->setSharedMesh(Mesh::primitive(PrimitiveType::Cube));
    auto* r = go->addComponent<MeshRenderer>();
    EXPECT_TRUE(approxEqual(r->bounds().center, Vector3(10, 0, 0), 1e-5f));
    EXPECT_TRUE(approxEqual(r->bounds().size(), Vector3(2, 4, 1), 1e-5f));
    go->transform()->setEulerAngles({0, 90, 0});
    // A quarter turn about y swaps the x and z extents. The box stays aligned to the world axes
    // and follows the transform at the time of the call.
    EXPECT_TRUE(approxEqual(r->bounds().size(), Vector3(1, 4, 2), 1e-4f));

    auto own = f->mesh();
    EXPECT_NE(own, Mesh::primitive(PrimitiveType::Cube));
    own->setVertices({{0, 0, 0}});
    // 24 is four corners for each of six faces; the emptied copy must not change it.
    EXPECT_EQ(Mesh::primitive(PrimitiveType::Cube)->vertexCount(), 24);
}

TEST(MeshBuilding, BlendShapeWeightsAreStoredByIndex) {
    Harness h;
    auto mesh = std::make_shared<Mesh>();
    mesh->addBlendShape("Smile");
    mesh->addBlendShape("Blink");
    auto* s = GameObject::create("face")->addComponent<SkinnedMeshRenderer>();
    s->setBlendShapeWeight(3, 10);  // no mesh yet: any index is kept
    EXPECT_EQ(s->getBlendShapeWeight(3), 10.0f);
    s->setSharedMesh(mesh);
    s->setBlendShapeWeight(mesh->getBlendShapeIndex("Blink"), 75.5f);
    EXPECT_EQ(s->getBlendShapeWeight(1), 75.5f);
    EXPECT_EQ(s->getBlendShapeWeight(0), 0.0f);
    // With two shapes only 0 and 1 are valid, so one past the end and a negative index each log an
    // error.
    s->setBlendShapeWeight(2, 5);
    s->setBlendShapeWeight(-1, 5);
    EXPECT_EQ(h.countLogs(LogLevel::Error, "out of range"), 2);
}
