/*
 * Checks that combining a tree of renderers yields one mesh per material, placed in the space of a
 * root, and that a member is drawn from it only while its material and its pose relative to that
 * root stay as they were. A scene fixture builds the tree, and its root's direct children are the
 * input to combine. The merged geometry is compared with what a member's own matrix gives. The
 * last test covers input that makes no batch.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace {

// Parents first and keeps the local values, so local is the position in the parent's space
// wherever the parent stands.
MeshRenderer* meshObject(const char* name, Transform* parent, Vector3 local, PrimitiveType shape,
                    std::shared_ptr<Material> m) {
    GameObject* go = GameObject::create(name);
    go->transform()->setParent(parent, false);
    go->transform()->setLocalPosition(local);
    go->addComponent<MeshFilter>()->setSharedMesh(Mesh::primitive(shape));
    auto* r = go->addComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(m));
    return r;
}

// A batch root placed and turned in the world, with two rocks of one material (one nested under
// a holder), a post of another, a renderer without a mesh and a skinned mesh.
struct Scenery {
    // Declared first so that it is constructed before the initialisers below create game objects,
    // and destroyed after the materials.
    Harness h;
    std::shared_ptr<Material> stone = std::make_shared<Material>(), wood = std::make_shared<Material>();
    GameObject* root = GameObject::create("root");
    GameObject* holder = GameObject::create("holder");
    MeshRenderer *rockA, *rockB, *post;
    Scenery() {
        root->transform()->setPosition(Vector3(5, 0, 100));
        root->transform()->setLocalEulerAngles(Vector3(0, 90, 0));
        rockA = meshObject("rockA", root->transform(), Vector3(-10, 0, 0), PrimitiveType::Cube, stone);
        // The holder keeps its default local pose, so rockB's local position is also its position
        // in the root's space.
        holder->transform()->setParent(root->transform(), false);
        rockB = meshObject("rockB", holder->transform(), Vector3(10, 1, 20), PrimitiveType::Cube, stone);
        post = meshObject("post", holder->transform(), Vector3(0, 0, 40), PrimitiveType::Cylinder, wood);
        GameObject* empty = GameObject::create("empty");
        empty->transform()->setParent(root->transform(), false);
        empty->addComponent<MeshRenderer>()->setSharedMaterial(stone);
        GameObject* skin = GameObject::create("skin");
        skin->transform()->setParent(root->transform(), false);
        skin->addComponent<SkinnedMeshRenderer>()->setSharedMesh(Mesh::primitive(PrimitiveType::Sphere));
    }
    // Returns the root's direct children alone. rockB and post sit one level deeper, under holder,
    // so combining has to walk down the tree to reach them.
    std::vector<GameObject*> members() const {
        std::vector<GameObject*> out;
        for (Transform* c : root->transform()->children()) out.push_back(c->gameObject());
        return out;
    }
};

} // namespace

TEST(StaticBatchTest, CombinesOneMeshPerMaterialInTheRootsSpace) {
    Scenery s;
    auto batch = StaticBatch::combine(s.members(), s.root);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->root.get(), s.root->transform());
    ASSERT_EQ(batch->parts.size(), 2u);
    // The order of the parts is left open, so stone is found by its material and the other part is
    // taken as wood.
    const StaticBatch::Part& stone = batch->parts[0].material == s.stone ? batch->parts[0] : batch->parts[1];
    const StaticBatch::Part& wood = batch->parts[0].material == s.stone ? batch->parts[1] : batch->parts[0];
    ASSERT_EQ(stone.members.size(), 2u);
    ASSERT_EQ(wood.members.size(), 1u);
    auto cube = Mesh::primitive(PrimitiveType::Cube);
    ASSERT_EQ(stone.mesh->vertexCount(), 2 * cube->vertexCount());
    EXPECT_EQ(stone.mesh->triangles().size(), 2 * cube->triangles().size());
    EXPECT_EQ(wood.mesh->vertexCount(), Mesh::primitive(PrimitiveType::Cylinder)->vertexCount());

    // Drawn with the root's matrix, every combined vertex lands where the member's own draw
    // puts it; the second member's indices follow its own vertices.
    const Matrix4x4& rootToWorld = s.root->transform()->localToWorldMatrix();
    const Matrix4x4& bToWorld = s.rockB->transform()->localToWorldMatrix();
    // rockA comes first in members(), so its n vertices fill 0 to n - 1 and rockB's vertex i is
    // found at n + i.
    int n = cube->vertexCount();
    for (int i = 0; i < n; ++i) {
        Vector3 want = bToWorld.MultiplyPoint3x4(cube->vertices()[size_t(i)]);
        Vector3 got = rootToWorld.MultiplyPoint3x4(stone.mesh->vertices()[size_t(n + i)]);
        ASSERT_TRUE(approxEqual(got, want, 1e-3f)) << i;
        Vector3 wantN = bToWorld.MultiplyVector(cube->normals()[size_t(i)]);
        ASSERT_TRUE(approxEqual(rootToWorld.MultiplyVector(stone.mesh->normals()[size_t(n + i)]), wantN, 1e-4f)) << i;
    }
    for (size_t t = cube->triangles().size(); t < stone.mesh->triangles().size(); ++t)
        ASSERT_GE(stone.mesh->triangles()[t], n);
    // Unit cubes at (-10, 0, 0) and (10, 1, 20) span x -10.5 to 10.5, y -0.5 to 1.5 and z -0.5 to
    // 20.5 in the root's space, and the middle of that is (0, 0.5, 10).
    EXPECT_TRUE(approxEqual(stone.mesh->bounds().center, Vector3(0, 0.5f, 10), 1e-3f));

    for (MeshRenderer* r : {s.rockA, s.rockB, s.post}) EXPECT_EQ(r->staticBatch(), batch);
    EXPECT_FALSE(s.root->transform()->find("empty")->gameObject()->getComponent<MeshRenderer>()->isPartOfStaticBatch());
}

TEST(StaticBatchTest, AMemberIsHeldOnlyWhileItStaysAsCombined) {
    Scenery s;
    auto batch = StaticBatch::combine(s.members(), s.root);
    ASSERT_TRUE(batch);
    const StaticBatch::Part& stone = batch->parts[0].material == s.stone ? batch->parts[0] : batch->parts[1];
    // Reads the root's matrix anew on each call, so a member is judged by its pose relative to
    // where the root is now.
    auto held = [&](int k) {
        return batch->holds(stone, stone.members[size_t(k)], s.root->transform()->worldToLocalMatrix());
    };
    EXPECT_TRUE(held(0) && held(1));
    // the root moving carries its members along
    s.root->transform()->setPosition(Vector3(0, 3, 300));
    EXPECT_TRUE(held(0) && held(1));
    // a member knocked away, or given a material of its own, leaves the combined draw
    s.rockA->transform()->setLocalPosition(Vector3(-10, 2, 0));
    EXPECT_FALSE(held(0));
    EXPECT_TRUE(held(1));
    // Going through material() rather than the shared one is what takes rockB out of the stone
    // part; rockB itself has not moved.
    s.rockB->material()->setColor(Color::red());
    EXPECT_FALSE(held(1));

    // combined again under another root, a member belongs to the new batch only
    GameObject* other = GameObject::create("other");
    // holder is not a child of other, and combining accepts that. It brings in rockB and post,
    // while rockA, outside holder, keeps the first batch.
    auto again = StaticBatch::combine({s.holder}, other);
    ASSERT_TRUE(again);
    EXPECT_EQ(s.post->staticBatch(), again);
    EXPECT_EQ(s.rockA->staticBatch(), batch);
}

TEST(StaticBatchTest, NothingWithAMeshMakesNoBatch) {
    Harness h;
    GameObject* root = GameObject::create("root");
    GameObject* empty = GameObject::create("empty");
    empty->transform()->setParent(root->transform(), false);
    empty->addComponent<MeshRenderer>();
    // A renderer without a mesh, an empty list and a null root each give a null result, not a
    // batch with no parts.
    EXPECT_FALSE(StaticBatch::combine({empty}, root));
    EXPECT_FALSE(StaticBatch::combine({}, root));
    EXPECT_FALSE(StaticBatch::combine({empty}, nullptr));
    EXPECT_FALSE(empty->getComponent<MeshRenderer>()->isPartOfStaticBatch());
}
