// The per-run caches, the flying-koin pool and the static batching of placed content.

#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Instantiate.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/road/Chunk_Terrain_Objects_Randomizer.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/road/RuntimeStaticBatchingForChildren.h"
#include "game/run/world/road/RuntimeStaticBatchingForChildren_Terrain.h"
#include "tests/game/run/world/RunFixture.h"

using GT = Gval::GLOBALTYPE;
using Id = ResLoad::PreloadedGameResourceId;

namespace {

class PreloadedRuntimeResourcesTest : public runtest::RunFixture {
protected:
    void SetUp() override { startRun(Gval::THEME::PARK); }
    PreloadedRuntimeResources* pre() { return run->PreloadedRuntimeResourcesScript.get(); }
};

TEST_F(PreloadedRuntimeResourcesTest, TheThemesKindsLoadOnceAndTheLastEnemyKindIsTheRuns) {
    ASSERT_TRUE(pre());
    EXPECT_TRUE(pre()->GetPreloadedObject(GT::Object_ParkBench));
    EXPECT_TRUE(pre()->GetPreloadedObject(GT::Enemy_Tourist));
    EXPECT_FALSE(pre()->GetPreloadedObject(GT::Object_Rock_Small_FOREST));  // another theme's
    EXPECT_EQ(run->EnemyType, GT::Enemy_Tourist);

    // a table naming a kind twice, None, the empty cube, a second enemy kind, and a kind without a group
    auto& park = ResLoad::instance->themeAssetObjects->themeObjectDefinitions[size_t(Gval::THEME::PARK)].objectDefinitions;
    auto saved = park;
    park = {{GT::None}, {GT::Object_ParkBench}, {GT::Object_ParkBench}, {GT::Object_No_Object_Cube},
            {GT::Enemy_Tourist}, {GT::Enemy_Hunter}, {GT::Blocker_Tank}};
    pre()->PreloadResources_Objects();
    EXPECT_EQ(pre()->PreloadedDict_Objects.size(), 3u);  // the bench and both hunters; the tank has no template
    EXPECT_FALSE(pre()->PreloadedDict_Objects.count(GT::None));
    EXPECT_FALSE(pre()->PreloadedDict_Objects.count(GT::Object_No_Object_Cube));
    EXPECT_EQ(run->EnemyType, GT::Enemy_Hunter);

    // the weekly hunt's enemy comes even though no theme lists it
    auto hunt = std::make_shared<TaskBase::Task>();
    hunt->targetGType = GT::Enemy_Explorer;
    TaskHandler::instance->weeklyPlayerEventTasks->tasks = {hunt};
    pre()->PreloadResources_Objects();
    park = saved;
    TaskHandler::instance->weeklyPlayerEventTasks->tasks.clear();
    EXPECT_TRUE(pre()->GetPreloadedObject(GT::Enemy_Explorer));
}

TEST_F(PreloadedRuntimeResourcesTest, MissingImagesAndEffectsAreLeftOut) {
    // a listed image is ready as a sprite; an id the list leaves out asks for none
    EXPECT_TRUE(pre()->GetPreloadedSprite(Id::Icon_NewRecord));
    EXPECT_FALSE(pre()->GetPreloadedSprite(Id::Boost_Fists));
    // an effect outside the list is loaded on each request and never cached
    size_t cached = pre()->PreloadedDict_Effects.size();
    pre()->GetPreloadedEffectPrefab(ResLoad::EffectPrefabs::Rainbow);
    EXPECT_EQ(pre()->PreloadedDict_Effects.size(), cached);
}

TEST_F(PreloadedRuntimeResourcesTest, FlyingKoinsAreReusedWhenFree) {
    run->FlyingGamePlayKoin = ResLoad::loadPrefab("Objects/Object_ParkBench");  // any template serves
    ASSERT_TRUE(run->FlyingGamePlayKoin);
    engine::GameObject* a = pre()->GetAndActivatePooledKoin();
    engine::GameObject* b = pre()->GetAndActivatePooledKoin();
    engine::GameObject* c = pre()->GetAndActivatePooledKoin();
    ASSERT_TRUE(a && b && c);
    b->setActive(false);
    EXPECT_EQ(pre()->GetAndActivatePooledKoin(), b);
    EXPECT_TRUE(b->activeSelf());
    engine::GameObject* d = pre()->GetAndActivatePooledKoin();
    EXPECT_TRUE(d && d != a && d != b && d != c);
    EXPECT_TRUE(d->activeSelf());
    EXPECT_EQ(pre()->PooledKoinsList.size(), 4u);
}

TEST_F(PreloadedRuntimeResourcesTest, BatchingTakesEachChildsFirstChildAndTheGroundStaysShown) {
    engine::GameObject* root = engine::GameObject::create("batch");
    auto* batch = root->addComponent<RuntimeStaticBatchingForChildren>();
    engine::GameObject* a = engine::GameObject::create("A");
    engine::GameObject* a1 = engine::GameObject::create("A1");
    engine::GameObject* a2 = engine::GameObject::create("A2");
    engine::GameObject* b = engine::GameObject::create("B");
    a->transform()->setParent(root->transform());
    a1->transform()->setParent(a->transform());
    a2->transform()->setParent(a->transform());
    b->transform()->setParent(root->transform());
    for (engine::GameObject* o : {a1, a2, b}) {
        o->addComponent<engine::MeshFilter>()->setSharedMesh(engine::Mesh::primitive(engine::PrimitiveType::Cube));
        o->addComponent<engine::MeshRenderer>();
    }
    batch->StaticBatchObjects();
    ASSERT_EQ(batch->batchedObjects.size(), 2u);
    EXPECT_EQ(batch->batchedObjects[0].get(), a1);
    EXPECT_EQ(batch->batchedObjects[1].get(), b);
    // the members' meshes are combined into one mesh under the holder; the second child stays out
    ASSERT_TRUE(batch->batch);
    ASSERT_EQ(batch->batch->parts.size(), 1u);
    EXPECT_EQ(batch->batch->parts[0].members.size(), 2u);
    EXPECT_EQ(batch->batch->root.get(), root->transform());
    EXPECT_FALSE(a2->getComponent<engine::MeshRenderer>()->isPartOfStaticBatch());

    // a handed-out ground decorates itself once and batches its decorations, and stays in view
    engine::GameObject* ground = run->GetPooledTerrainChunkGround(Gval::CHUNKTYPE::GENERAL);
    ASSERT_TRUE(ground);
    h->step();
    EXPECT_TRUE(ground->activeInHierarchy());
    auto* terrainBatch = ground->getComponent<RuntimeStaticBatchingForChildren_Terrain>();
    ASSERT_TRUE(terrainBatch);
    EXPECT_FALSE(terrainBatch->enabled());
    EXPECT_FALSE(terrainBatch->batchedObjects.empty());
    // the road and its decorations are drawn from the ground's combined meshes
    ASSERT_TRUE(terrainBatch->batch);
    EXPECT_EQ(terrainBatch->batch->root.get(), ground->transform());
    size_t members = 0;
    for (const auto& part : terrainBatch->batch->parts) members += part.members.size();
    EXPECT_GE(members, 2u);
    EXPECT_EQ(ground->getComponent<Chunk_Terrain_Objects_Randomizer>()->FramesTosetObjectsStatic, 0);
    EXPECT_TRUE(ground->getComponent<Chunk_Terrain_Objects_Randomizer>()->ObjectLayouts.empty());
}

} // namespace
