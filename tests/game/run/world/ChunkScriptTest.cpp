// A chunk's build over its first frames, mirroring, removal behind the vehicle and the boss's
// stop on content.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/enemies/BossBehaviour_Boss_CITY.h"
#include "game/run/enemies/BossController.h"
#include "game/run/world/road/LevelTemplate.h"
#include "game/ui/framework/TutorialAsset.h"
#include "tests/game/run/world/RunFixture.h"

using Blocker = Gval::BLOCKERTYPE;
using GT = Gval::GLOBALTYPE;

namespace {

// Drives single chunks by hand. A copy comes back inactive, so a test can set its countdown,
// mirroring and slots before setActive starts the build, and h->step then advances it frame by
// frame.
class ChunkScriptTest : public runtest::RunFixture {
protected:
    void SetUp() override {
        startRun(Gval::THEME::WOODS);
        h->step(2);  // past the first-frame chunks and the start ground
    }
    // An inactive copy of a template chunk at z, ready to be set up and activated.
    ChunkScript* copyChunk(const std::string& name, float z) {
        engine::Transform* source = run->levelBlocks->transform()->find(name);
        EXPECT_TRUE(source) << name;
        engine::GameObject* c = engine::instantiate(source->gameObject(), engine::Vector3(0, 0, z), engine::Quaternion::identity(),
                                                    run->TEMP_LevelPeaces->transform());
        return c->getComponent<ChunkScript>();
    }
    // A slot names either an exact object through globalType or a generic kind that the theme
    // resolves; the tests set the unused one to None. The height is 0.
    static ChunkScript::BlockersInfo slot(GT kind, Blocker generic, float x, float z, engine::Vector3 extra = {}) {
        ChunkScript::BlockersInfo s;
        s.globalType = kind;
        s.generalBlockerType = generic;
        s.localPosition = engine::Vector3(x, 0, z);
        s.extraValues = extra;
        return s;
    }
    // The object of that kind among the chunk's descendants.
    static engine::GameObject* placed(ChunkScript* c, GT kind) {
        for (ObjectGlobalInfo* i : c->gameObject()->getComponentsInChildren<ObjectGlobalInfo>(true))
            if (i->globalType == kind) return i->gameObject();
        return nullptr;
    }
};

// The countdown of 10 spreads the build over several frames, ending with the enemies on frame 10.
// The loop runs one frame further, to 11.
TEST_F(ChunkScriptTest, BuildsItsGroundBlockersBatchAndEnemiesOnFrames3_4_7_10) {
    ChunkScript* c = copyChunk("Chunk_DYNAMIC_05", 800);
    // Without enemies in the template the final count would compare 0 with 0 and prove nothing.
    ASSERT_FALSE(c->enemiesInfoArray.empty());
    c->SetDelayedObjectInstantiation(10);
    c->gameObject()->setActive(true);
    // 0 stands for not seen yet. Frames are counted from 1, so each variable keeps the first frame
    // on which its part appeared.
    int ground = 0, blockers = 0, batch = 0, enemies = 0;
    for (int frame = 1; frame <= 11; ++frame) {
        h->step();
        if (!ground && c->groundInstance) ground = frame;
        if (!blockers && c->BlockersInstantiated) blockers = frame;
        if (!batch && blockers && c->blocker_static_batch->activeSelf()) batch = frame;  // hidden from the blockers' frame on
        if (!enemies && c->EnemisInstantiated) enemies = frame;
    }
    EXPECT_EQ(ground, 3);
    EXPECT_EQ(blockers, 4);
    EXPECT_EQ(batch, 7);
    EXPECT_EQ(enemies, 10);
    EXPECT_EQ(c->groundInstance->transform()->position().z, 800);
    EXPECT_EQ(c->terrain->transform()->getChild(0)->localScale().z, 201);
    // Every blocker slot must have produced one child of the batch, and every enemy slot one
    // controller.
    EXPECT_EQ(int(c->blocker_static_batch->transform()->childCount()), int(c->blockersInfoArray.size()));
    EXPECT_EQ(int(c->gameObject()->getComponentsInChildren<EnemyController>().size()), int(c->enemiesInfoArray.size()));
}

// Slots sit at x = 3, so a generic one must land at 3 or -3 depending on the mirror value, while
// one that names its object stays at 3 both times. The 30 degree turn is the same in both passes.
TEST_F(ChunkScriptTest, MirroringMovesGenericSlotsOnlyAndKeepsTheirRotation) {
    for (float mirror : {1.0f, -1.0f}) {
        SCOPED_TRACE(mirror);
        ChunkScript* c = copyChunk("Chunk_STATIC_01", 800);
        engine::GameObject* pillar = engine::GameObject::create("pillar");
        pillar->addComponent<ObjectGlobalInfo>()->globalType = GT::Object_Pillar;
        pillar->setActive(false);
        // The build looks up exact kinds in this dictionary, so the pillar has to be registered
        // before the chunk is activated.
        run->levelTemplateScript->allObjectsOnLevelDict[GT::Object_Pillar] = pillar;
        // a chunk authored mirrored stays mirrored; during a tutorial none is mirrored at random
        c->mirrorObjectsValue = mirror;
        // Only the pass with 1 needs this, since such a chunk could otherwise be flipped at
        // random. The asset is present just for the activation and is removed before the frame is
        // stepped.
        if (mirror > 0) EventHandler::currentTutorialAsset = std::make_shared<TutorialAsset>();
        auto generic = slot(GT::None, Blocker::Blocker_general_small, 3, 10);
        generic.rot = engine::Quaternion::Euler(0, 30, 0);
        c->blockersInfoArray = {generic, slot(GT::Object_Pillar, Blocker::None, 3, 20)};
        c->enemiesInfoArray = {slot(GT::None, Blocker::Enemy_general_type_01, 3, 30, {1, 0, 5}),
                               slot(GT::Enemy_Tourist, Blocker::None, 3, 40, {1, 0, 5})};
        c->gameObject()->setActive(true);  // never given a countdown: it builds on its first frame
        EventHandler::currentTutorialAsset.reset();
        h->step();

        // In the woods theme the generic small blocker becomes this rock, and the generic enemy
        // below becomes a hunter.
        engine::GameObject* rock = placed(c, GT::Object_Rock_Small_FOREST);
        ASSERT_TRUE(rock);
        // Measured in the chunk's own space, so the result does not depend on which object inside
        // the chunk is the rock's parent.
        EXPECT_FLOAT_EQ(c->transform()->inverseTransformPoint(rock->transform()->position()).x, 3 * mirror);
        EXPECT_NEAR(rock->transform()->localEulerAngles().y, 30, 1e-3);
        engine::GameObject* explicitBlocker = placed(c, GT::Object_Pillar);
        ASSERT_TRUE(explicitBlocker);
        EXPECT_FLOAT_EQ(explicitBlocker->transform()->localPosition().x, 3);

        engine::GameObject* hunter = placed(c, GT::Enemy_Hunter);
        ASSERT_TRUE(hunter);
        EXPECT_FLOAT_EQ(hunter->transform()->localPosition().x, 3 * mirror);
        // The slot's extra values (1, 0, 5) place this transform, and its x follows the same rule
        // as the enemy: 1 or -1 for the generic hunter, 1 in both passes for the named tourist.
        EXPECT_FLOAT_EQ(hunter->getComponent<EnemyController>()->extraTransforms[0]->transform()->localPosition().x, mirror);
        engine::GameObject* tourist = placed(c, GT::Enemy_Tourist);
        ASSERT_TRUE(tourist);
        EXPECT_FLOAT_EQ(tourist->transform()->localPosition().x, 3);
        EXPECT_FLOAT_EQ(tourist->getComponent<EnemyController>()->extraTransforms[0]->transform()->localPosition().x, 1);
        // built without a countdown, its blockers are shown and batched at once
        EXPECT_TRUE(c->blocker_static_batch->activeSelf());
        // The chunk and the pillar are cleared and a frame is stepped, so the second pass starts
        // with its own copies.
        engine::destroy(c->gameObject());
        engine::destroy(pillar);
        h->step();
    }
}

// The limit is strict: a chunk exactly 220 behind stays, one at 220.01 goes, and DoNotDestroy
// keeps a chunk at any distance, here 5000.
TEST_F(ChunkScriptTest, RemovesItself220BehindTheVehicle) {
    // the run has not started: the vehicle stands at its start
    ASSERT_FALSE(run->runStarted);
    float z = run->vehicleZ();
    ChunkScript* stays = copyChunk("Chunk_LOOT_01", z - 220);
    ChunkScript* goes = copyChunk("Chunk_LOOT_02", z - 220.01f);
    ChunkScript* kept = copyChunk("Chunk_LOOT_03", z - 5000);
    kept->DoNotDestroy = true;
    // These references turn false once their chunk is destroyed, whereas the plain pointers would
    // be left dangling.
    engine::Ref<ChunkScript> a = stays, b = goes, k = kept;
    for (ChunkScript* c : {stays, goes, kept}) c->gameObject()->setActive(true);
    h->step(2);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(k);
}

// The two chunks lie on either side of the stop distance: 149 ahead is stopped by the boss's
// defeat, 150 is not and builds as usual.
TEST_F(ChunkScriptTest, BossFightHoldsContentAndItsDefeatStopsTheChunksCloseAhead) {
    main->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::BOSS;
    float z = run->vehicleZ();
    ChunkScript* near = copyChunk("Chunk_STATIC_02", z + 149);
    ChunkScript* far = copyChunk("Chunk_STATIC_03", z + 150);
    for (ChunkScript* c : {near, far}) {
        c->SetDelayedObjectInstantiation(10);
        c->gameObject()->setActive(true);
    }
    // 15 frames are more than the countdown of 10, so without the hold both chunks would be
    // finished by now.
    h->step(15);
    EXPECT_FALSE(near->BlockersInstantiated);
    EXPECT_FALSE(far->BlockersInstantiated);
    EXPECT_EQ(near->setToSpawnObjectsAfterCertainFrameCount, 10);  // the countdown waits too

    engine::GameObject* boss = engine::GameObject::create("boss");
    boss->addComponent<BossController>();
    auto* b = boss->addComponent<BossBehaviour_Boss_CITY>();
    EXPECT_EQ(run->BossObject.get(), boss);
    // Does two things the checks below rely on: it returns the run to normal play, which releases
    // the held countdowns, and it gives the near chunk a very long one.
    b->PreventBlockerSpawningWhenBossDead();
    EXPECT_EQ(main->PlayStateValuesInfo->GamePlayType, Gval::GAMEPLAYTYPE::NORMAL);
    size_t before = near->blocker_static_batch->transform()->childCount();
    // The far chunk resumes from its untouched 10, so 12 frames are enough for it to place its
    // blockers.
    h->step(12);
    EXPECT_EQ(near->blocker_static_batch->transform()->childCount(), before);
    // The near chunk is held back by its countdown of 20000, which still falls by one a frame:
    // 19988 after 12 frames.
    EXPECT_EQ(near->setToSpawnObjectsAfterCertainFrameCount, 20000 - 12);
    EXPECT_TRUE(far->BlockersInstantiated);
    EXPECT_GT(far->blocker_static_batch->transform()->childCount(), 0);
}

} // namespace
