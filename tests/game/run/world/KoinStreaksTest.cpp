// Koin streaks: the walk along a shape, which streaks a chunk fills, mirroring, koins following
// their support, the split into two lines, the flying emitter, and a run that lays a chunk's
// streaks as the vehicle comes near and collects them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "game/run/actors/SkillActivation.h"
#include "game/run/world/pickups/ChunkKoinStreak.h"
#include "game/run/world/pickups/Collebtable_Koin.h"
#include "game/run/world/pickups/KoinGenerator.h"
#include "game/run/world/pickups/SingleKoinStreak.h"
#include "game/ui/framework/Game_Effect_SplitKoins.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace runtest {
namespace {

using engine::Vector3;
using Shape = Gval::KOINSTREAKTYPES;

// Far ahead of anything the road lays during a test.
constexpr float kFarZ = 5000;

// Tests koin streaks mostly on bare chunks put together by hand. A test gives a shared shape
// template known nodes through setShape where the exact path matters, builds a chunk with
// makeChunk, calls the laying method directly and reads the koins back as children of the streak.
// Because templates are shared, savedShapes_ carries their original nodes from the first change to
// TearDown. The emitter test and the last one let the vehicle drive on the real road instead.
class KoinStreaksTest : public VehicleFixture {
protected:
    void SetUp() override {
        load(Gval::THEME::WOODS, 4242);
        // A fatal assertion inside load returns only from load, so it is checked again here to
        // keep the test body from running on a half-built run.
        ASSERT_FALSE(HasFatalFailure());
    }
    void TearDown() override {
        // The lookup needs no null check: setShape records a shape only after finding its
        // template.
        for (auto& [shape, nodes] : savedShapes_) shapeOf(shape)->KoinNodePositions = nodes;
        VehicleFixture::TearDown();
    }

    // Gives null both when the type has no template and when the template lacks the component, so
    // callers test the one result.
    static ChunkKoinStreak* shapeOf(Shape s) {
        auto t = ChunkScript::GetKoinStreakResourcePrefabBasedOnType(s);
        return t ? t->getComponent<ChunkKoinStreak>() : nullptr;
    }
    // Gives a shipped shape the nodes for one test (the shared template is restored afterwards).
    void setShape(Shape s, std::vector<Vector3> nodes) {
        ChunkKoinStreak* shape = shapeOf(s);
        ASSERT_TRUE(shape);
        // Only the first change is saved. A test that sets the same shape for several rows would
        // otherwise store its own nodes as the originals.
        if (!savedShapes_.count(s)) savedShapes_[s] = shape->KoinNodePositions;
        shape->KoinNodePositions = std::move(nodes);
    }

    // A chunk at z with a streak per entry at its local position; it lays nothing by itself.
    ChunkScript* makeChunk(float z, float mirror, const std::vector<std::pair<Shape, Vector3>>& streaks) {
        engine::GameObject* c = engine::GameObject::create("TestChunk");
        c->transform()->setPosition(Vector3(0, 0, z));
        auto* chunk = c->addComponent<ChunkScript>();
        chunk->DoNotDestroy = true;
        // Marks the streaks as already laid, so koins appear only when a test calls
        // InstantiateKoinsToKoinStreak_BasedOnType itself.
        chunk->koinStreakInstantiated = true;
        chunk->mirrorObjectsValue = mirror;
        for (const auto& [shape, at] : streaks) {
            engine::GameObject* s = engine::GameObject::create("Streak");
            s->transform()->setParent(c->transform(), false);
            // Set after parenting, so the position counts from the chunk: a chunk at z 5000 with a
            // streak at (10, 0, 20) puts the streak at (10, 0, 5020).
            s->transform()->setLocalPosition(at);
            s->addComponent<SingleKoinStreak>()->KoinStreakType = shape;
            // Keeps the order of the entries, which lets tests address a streak by its index in
            // the list they passed.
            chunk->KoinStreaks.push_back(s);
        }
        return chunk;
    }

    // World positions in child order. The walk test compares them index by index, so it relies on
    // koins being added in the order they are laid.
    static std::vector<Vector3> koins(engine::GameObject* streak) {
        std::vector<Vector3> out;
        for (engine::Transform* k : streak->transform()->children()) out.push_back(k->position());
        return out;
    }

    // A static box on the obstacles' layer, top at height top.
    static engine::GameObject* support(float x, float z, float top, float height = 1) {
        engine::GameObject* go = engine::GameObject::create("support");
        go->setLayer(engine::LayerMask::nameToLayer("Blocker"));
        // The centre lies half the height below the top: top 5 with height 2 centres at 4 and
        // spans 3 to 5.
        go->transform()->setPosition(Vector3(x, top - height / 2, z));
        // Reaches 2 to either side of x and 20 before and beyond z, so a box at x 10 cannot be
        // found under koins at x -10.
        go->transform()->setLocalScale(Vector3(4, height, 40));
        go->addComponent<engine::BoxCollider>();
        // Makes the new box visible to physics queries at once; the mirroring test looks for a
        // support without stepping a frame in between.
        engine::Physics::syncTransforms();
        return go;
    }

    // Holds the vehicle still at z (its own driving off).
    void placeVehicle(float z) {
        vehicle->setEnabled(false);
        vehicle->transform()->setPosition(Vector3(0, 1, z));
    }

    // Holds just the shapes setShape has touched, each with the nodes it had before the test.
    std::map<Shape, std::vector<Vector3>> savedShapes_;
};

TEST_F(KoinStreaksTest, EveryShapeHasItsTemplateAndEveryChunkItsStreaks) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_koin_streaks.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_koin_streaks.py and commit its output";
    // Walks the raw enum values, so it needs them to be gapless from 0, and a shape placed after
    // JumpGapMiddleLeftMiddle is not covered until this bound moves.
    for (int i = 0; i <= int(Shape::JumpGapMiddleLeftMiddle); ++i) {
        const Shape type = Shape(i);
        SCOPED_TRACE(engine::enumName(type));
        auto t = ChunkScript::GetKoinStreakResourcePrefabBasedOnType(type);
        ASSERT_TRUE(t);
        auto* shape = t->getComponent<ChunkKoinStreak>();
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->KoinStreakType, type);
        // Two nodes are the least that make a segment to walk along.
        EXPECT_GE(shape->KoinNodePositions.size(), 2u);
        // the stored polyline is the one the node children give
        engine::GameObject* copy = engine::instantiate(t);
        auto* rebuilt = copy->getComponent<ChunkKoinStreak>();
        // Rebuilt on a copy, because doing it on the template would overwrite the very nodes it is
        // compared with.
        rebuilt->UpdateKoinNodes_Editor();
        EXPECT_EQ(rebuilt->KoinNodePositions, shape->KoinNodePositions);
        engine::destroyImmediate(copy);
    }
    for (engine::Transform* c : run->levelBlocks->transform()->children()) {
        SCOPED_TRACE(c->gameObject()->name());
        auto* chunk = c->gameObject()->getComponent<ChunkScript>();
        ASSERT_FALSE(chunk->KoinStreaks.empty());
        EXPECT_GE(chunk->Amount_Of_Koin_Streaks, 1);
        // Filling starts at a random streak and wraps, so an amount equal to the list size already
        // reaches each entry once.
        EXPECT_LE(chunk->Amount_Of_Koin_Streaks, int(chunk->KoinStreaks.size()));
        for (const auto& s : chunk->KoinStreaks) {
            ASSERT_TRUE(s);
            EXPECT_TRUE(s->compareTag("KoinStreak"));
            EXPECT_TRUE(s->getComponent<SingleKoinStreak>());
            // Koins are added as children of the streak, and the other tests read the child count
            // as the koin count, so a shipped streak has to start empty.
            EXPECT_EQ(s->transform()->childCount(), 0);
        }
    }
}

TEST_F(KoinStreaksTest, TheAuthoringViewFindsTheStreaksNamesThemAndPreviewsAndClearsTheirKoins) {
    engine::GameObject* source = run->levelBlocks->transform()->find("Chunk_LOOT_01")->gameObject();
    engine::GameObject* copy = engine::instantiate(source);
    auto* chunk = copy->getComponent<ChunkScript>();
    const size_t streaks = chunk->KoinStreaks.size();
    // Emptied first, so the size check below shows that the streaks were found again and not
    // merely left in the list.
    chunk->KoinStreaks.clear();
    chunk->UpdateKoinStreaks_Editor_BasedOnType();
    ASSERT_EQ(chunk->KoinStreaks.size(), streaks);
    for (const auto& s : chunk->KoinStreaks) {
        SCOPED_TRACE(s->name());
        EXPECT_EQ(s->name(), engine::enumName(s->getComponent<SingleKoinStreak>()->KoinStreakType));
        EXPECT_GE(s->transform()->childCount(), 3);
        EXPECT_EQ(s->transform()->getChild(0)->gameObject()->name(), "Koin");
    }
    // a second preview replaces the first
    const int first = chunk->KoinStreaks[0]->transform()->childCount();
    chunk->UpdateKoinStreaks_Editor_BasedOnType();
    // An equal count means the earlier preview was removed first; otherwise a streak of 3 koins
    // would now hold 6.
    EXPECT_EQ(chunk->KoinStreaks[0]->transform()->childCount(), first);
    h->clearLogs();
    auto withHole = chunk->KoinStreaks;
    // The hole goes into a copy of the list, so the loop below can still dereference each entry of
    // the chunk's own list.
    withHole.push_back(engine::Ref<engine::GameObject>());
    chunk->deleteKoinObjects(withHole);
    for (const auto& s : chunk->KoinStreaks) EXPECT_EQ(s->transform()->childCount(), 0);
    EXPECT_TRUE(h->logged("FIXME: Koin streak was NULL on "));
    engine::destroyImmediate(copy);
}

TEST_F(KoinStreaksTest, TheWalkDropsAKoinEverySpacingLiftingOnlyTheStartUntilTheFirstNode) {
    struct Row {
        const char* what;
        std::vector<Vector3> nodes;
        std::vector<Vector3> expected;  // relative to the streak
    };
    // Koins come 7 apart and those up to the first node after the start sit 1 higher. In the
    // second row the step from 14 to 21 passes the node at 17, and the next koin counts from that
    // node: 17 + 7 = 24. In the third the step to x 7 leaves 3 to the end, less than a spacing, so
    // the walk stops there and no koin lies at x 10.
    const Row rows[] = {
        {"straight, nodes 0/14/28", {{0, 0, 0}, {0, 0, 14}, {0, 0, 28}},
         {{0, 1, 0}, {0, 1, 7}, {0, 1, 14}, {0, 0, 21}, {0, 0, 28}}},
        {"a segment shorter than the spacing: one koin past its node, then on from the node",
         {{0, 0, 0}, {0, 0, 14}, {0, 0, 17}, {0, 0, 31}},
         {{0, 1, 0}, {0, 1, 7}, {0, 1, 14}, {0, 0, 21}, {0, 0, 24}, {0, 0, 31}}},
        {"across a lane: the step that comes within a spacing of the end lands on it",
         {{0, 0, 0}, {0, 0, 7}, {10, 0, 7}}, {{0, 1, 0}, {0, 1, 7}, {7, 0, 7}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        setShape(Shape::StraightThreeRow, r.nodes);
        // An offset from the chunk on both axes shows that nodes count from the streak: the first
        // koin is wanted at (10, 1, 5020).
        const Vector3 at(10, 0, 20);
        ChunkScript* c = makeChunk(kFarZ, 1, {{Shape::StraightThreeRow, at}});
        c->InstantiateKoinsToKoinStreak_BasedOnType();
        const auto got = koins(c->KoinStreaks[0].get());
        // Fatal, because the loop below indexes the expected list by the number of koins found.
        ASSERT_EQ(got.size(), r.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            const Vector3 want = Vector3(0, 0, kFarZ) + at + r.expected[i];
            EXPECT_NEAR(got[i].x, want.x, 1e-3f) << i;
            EXPECT_NEAR(got[i].y, want.y, 1e-3f) << i;
            EXPECT_NEAR(got[i].z, want.z, 1e-3f) << i;
        }
        engine::destroyImmediate(c->gameObject());
    }
}

TEST_F(KoinStreaksTest, APolylineNeedingTheWholeStepBudgetIsCutWithAConsoleLine) {
    // Compared with the console text, so the spelling has to match the logged message exactly.
    const char* line = "FIXME: Something wen't wrong on koin streak updating!!!";
    // 100 steps finish the line; 1000 units would need 143
    for (auto [length, koinCount, cut] : {std::tuple{700.0f, 101u, false}, std::tuple{1000.0f, 102u, true}}) {
        SCOPED_TRACE(length);
        // Each length is judged by its own messages only.
        h->clearLogs();
        setShape(Shape::StraightTenRow, {{0, 0, 0}, {0, 0, length}});
        ChunkScript* c = makeChunk(kFarZ, 1, {{Shape::StraightTenRow, {}}});
        c->InstantiateKoinsToKoinStreak_BasedOnType();
        // 700 / 7 gives 100 steps, and the koin at the start makes 101. At 1000 the walk stops
        // with the start and 101 more, far short of the end, and the console line reports it.
        EXPECT_EQ(koins(c->KoinStreaks[0].get()).size(), koinCount);
        EXPECT_EQ(h->logged(line), cut);
        engine::destroyImmediate(c->gameObject());
    }
}

TEST_F(KoinStreaksTest, AChunkFillsItsAmountOfStreaksFromARandomOneOnwardWrapping) {
    std::set<std::vector<bool>> seen;
    for (int trial = 0; trial < 30; ++trial) {
        ChunkScript* c = makeChunk(kFarZ, 1, {{Shape::StraightThreeRow, {-10, 0, 0}},
                                              {Shape::StraightThreeRow, {0, 0, 0}},
                                              {Shape::StraightThreeRow, {10, 0, 0}}});
        c->Amount_Of_Koin_Streaks = 2;
        c->InstantiateKoinsToKoinStreak_BasedOnType();
        std::vector<bool> filled;
        // Exactly 3 is required, so a streak laid twice, holding 6, would count as not filled and
        // spoil the pattern.
        for (const auto& s : c->KoinStreaks) filled.push_back(s->transform()->childCount() == 3);
        seen.insert(filled);
        // The amount is used up as a countdown, so a chunk can't be filled again without setting
        // it anew.
        EXPECT_EQ(c->Amount_Of_Koin_Streaks, 0);
        engine::destroyImmediate(c->gameObject());
    }
    // two consecutive streaks each time, the last one followed by the first
    const std::set<std::vector<bool>> consecutive{{true, true, false}, {false, true, true}, {true, false, true}};
    // Equality asks for two things: no other pattern occurred, and all three starting points came
    // up. Starting at the last streak fills it and the first, giving true, false, true. With equal
    // odds, 30 trials miss a given start about once in 190,000 runs.
    EXPECT_EQ(seen, consecutive);
}

TEST_F(KoinStreaksTest, AMissingStreakUsesUpItsTurnAndTheJetpackLaysNothing) {
    ChunkScript* c = makeChunk(kFarZ, 1, {{Shape::StraightThreeRow, {}}, {Shape::StraightThreeRow, {10, 0, 0}}});
    // The null entry lands between the two streaks, which are now at indices 0 and 2.
    c->KoinStreaks.insert(c->KoinStreaks.begin() + 1, engine::Ref<engine::GameObject>());
    // As many turns as entries, so the result does not depend on the random start: two turns lay 3
    // koins each and the null one lays none, 6 in all.
    c->Amount_Of_Koin_Streaks = 3;
    c->InstantiateKoinsToKoinStreak_BasedOnType();
    EXPECT_EQ(c->Amount_Of_Koin_Streaks, 0);
    EXPECT_EQ(c->KoinStreaks[0]->transform()->childCount() + c->KoinStreaks[2]->transform()->childCount(), 6);

    ChunkScript* flown = makeChunk(kFarZ, 1, {{Shape::StraightThreeRow, {}}});
    vehicle->moveFlagSet(Gval::MovementMode::JetPack);
    flown->InstantiateKoinsToKoinStreak_BasedOnType();
    vehicle->moveFlagClear(Gval::MovementMode::JetPack);
    EXPECT_EQ(flown->KoinStreaks[0]->transform()->childCount(), 0);
    // The amount is still unspent, so under the jetpack the method leaves before counting any
    // turn. The 1 is the component's own default, as makeChunk does not set it.
    EXPECT_EQ(flown->Amount_Of_Koin_Streaks, 1);
}

TEST_F(KoinStreaksTest, AMirroredChunkNegatesEveryKoinsXAndLooksForTheSupportThere) {
    // the streak stands at x 10 of the chunk; mirrored, its koins and its support are at -10
    struct Row {
        float mirror;
        float supportX;
        bool rests;
    };
    // The middle row is the counter-check: a box under the unmirrored place must not be taken for
    // a support once the koins are at -10.
    for (const Row& r : {Row{-1, -10, true}, Row{-1, 10, false}, Row{1, 10, true}}) {
        SCOPED_TRACE(testing::Message() << "mirror " << r.mirror << " support at " << r.supportX);
        engine::GameObject* box = support(r.supportX, kFarZ + 7, 0.5f);
        ChunkScript* c = makeChunk(kFarZ, r.mirror, {{Shape::StraightThreeRow, {10, 0, 0}}});
        c->InstantiateKoinsToKoinStreak_BasedOnType();
        engine::GameObject* streak = c->KoinStreaks[0].get();
        for (const Vector3& k : koins(streak)) EXPECT_FLOAT_EQ(k.x, 10 * r.mirror);
        auto* s = streak->getComponent<SingleKoinStreak>();
        EXPECT_EQ(s->Mirroring, r.mirror);
        EXPECT_EQ(s->CheckObjectUnder, r.rests);
        EXPECT_EQ(s->ObjectUnderMe.get(), r.rests ? box : nullptr);
        // Chunk and box both go before the next row, whose search for a support would otherwise
        // meet the old box.
        engine::destroyImmediate(c->gameObject());
        engine::destroyImmediate(box);
    }
}

TEST_F(KoinStreaksTest, KoinsFollowTheirSupportDownOnlyWhenTheyHadOne) {
    // resting on a block 5 high over a lower one 1 high: once the block is gone they glide to 2
    // above the lower one
    placeVehicle(0);
    engine::GameObject* lower = support(0, kFarZ + 7, 1);
    // Spans 3 to 5, directly above the lower block, which ends at 1, so the upper one is the
    // support found first.
    engine::GameObject* upper = support(0, kFarZ + 7, 5, 2);
    ChunkScript* resting = makeChunk(kFarZ, 1, {{Shape::StraightThreeRow, {0, 5, 0}}});
    resting->InstantiateKoinsToKoinStreak_BasedOnType();
    // a streak over nothing never follows anything
    ChunkScript* loose = makeChunk(kFarZ, 1, {{Shape::StraightThreeRow, {10, 5, 0}}});
    loose->InstantiateKoinsToKoinStreak_BasedOnType();
    // This streak is at x 10, while the blocks reach only from -2 to 2.
    EXPECT_FALSE(loose->KoinStreaks[0]->getComponent<SingleKoinStreak>()->CheckObjectUnder);

    h->step(10);
    for (const Vector3& k : koins(resting->KoinStreaks[0].get())) EXPECT_GE(k.y, 5.0f);
    engine::destroy(upper);
    h->step(60);  // the next look at the support comes within 23 frames
    // The lower block's top at 1 plus 2. With the look coming within 23 frames, at least 37 of the
    // 60 remain for the glide.
    for (const Vector3& k : koins(resting->KoinStreaks[0].get())) EXPECT_NEAR(k.y, 3, 1e-3f);
    auto* s = resting->KoinStreaks[0]->getComponent<SingleKoinStreak>();
    EXPECT_EQ(s->ObjectUnderMe.get(), lower);
    // The stored level is the height the koins end at, 3, and not the support's top, 1.
    EXPECT_NEAR(s->NewTerrainLevel, 3, 1e-3f);
    for (const Vector3& k : koins(loose->KoinStreaks[0].get())) EXPECT_GE(k.y, 5.0f);
}

TEST_F(KoinStreaksTest, UnderTheSplitBoostAStreakLaunchesItsEffectAt80AndSplitsAt40BeforeItsNearestKoin) {
    // the nearest koin at z 500
    ChunkScript* c = makeChunk(0, 1, {{Shape::StraightThreeRow, {0, 0, 500}}});
    placeVehicle(300);
    c->InstantiateKoinsToKoinStreak_BasedOnType();
    engine::GameObject* streak = c->KoinStreaks[0].get();
    auto* s = streak->getComponent<SingleKoinStreak>();
    ASSERT_TRUE(run->Game_Effect_SplitKoins);
    // the boost's own object, from which the effect flies
    engine::GameObject* boost = engine::GameObject::create("boost object");
    boost->transform()->setPosition(Vector3(0, 3, 300));
    // Built with nulls because the test uses it only to carry the instance from which the effect
    // flies.
    vehicle->activeSkillActivation = std::make_shared<SkillActivation>(nullptr, nullptr);
    vehicle->activeSkillActivation->instance = boost;
    run->SplitKoins = true;

    auto effects = [] {
        int n = 0;
        // Adds 1 only for an effect whose MoveObject is set, so idle ones do not count.
        for (Game_Effect_SplitKoins* e : engine::findObjectsOfType<Game_Effect_SplitKoins>()) n += e->MoveObject;
        return n;
    };
    struct Step {
        float playerZ;
        bool launched, splitting;
    };
    // With the nearest koin at 500 the launch is due at 500 - 80 = 420 and the split at 500 - 40 =
    // 460. Each pair of positions lies 1 before and 1 past such a line.
    for (const Step& st : {Step{419, false, false}, Step{421, true, false}, Step{459, true, false}, Step{461, true, true}}) {
        SCOPED_TRACE(st.playerZ);
        placeVehicle(st.playerZ);
        h->step();
        // Despite its name the field holds the split line, 40 before the nearest koin.
        EXPECT_FLOAT_EQ(s->SmallestKoinZPosition, 460);
        EXPECT_EQ(s->KoinSplitEffectLaunched, st.launched);
        // The count stays at 1 in the later steps, so the effect is launched once and not again
        // each frame.
        EXPECT_EQ(effects(), st.launched ? 1 : 0);
        EXPECT_EQ(s->MoveKoinsToSplittedPositions, st.splitting);
        EXPECT_EQ(bool(s->InstanceSplittedTransform), st.splitting);
    }
    // Taken while the component still exists: the split ends with the streak losing its
    // SingleKoinStreak, after which s must not be used.
    engine::Ref<engine::GameObject> copy = s->InstanceSplittedTransform;
    // Without the component the copy cannot begin a split of its own.
    EXPECT_FALSE(copy->getComponent<SingleKoinStreak>());
    EXPECT_EQ(copy->transform()->parent(), streak->transform()->parent());
    // the lines rise along the authored curve on their way apart
    float highest = 0;
    ASSERT_TRUE(h->stepUntil([&] {
        highest = std::max(highest, streak->transform()->position().y);
        // The removal of the component is the sign that the lines have finished moving apart.
        return !streak->getComponent<SingleKoinStreak>();
    }, 300));
    EXPECT_GT(highest, 0.5f);
    // two lines about 3.5 apart, koin for koin, nearly back at their height
    const auto left = koins(streak), right = koins(copy.get());
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 3u);
    for (size_t i = 0; i < left.size(); ++i) {
        // The original streak becomes the left line and the copy the right one, so the difference
        // is positive.
        EXPECT_NEAR(right[i].x - left[i].x, 3.5f, 0.03f);
        EXPECT_NEAR(left[i].y, 1, 0.15f);
        EXPECT_FLOAT_EQ(left[i].z, right[i].z);
    }
}

TEST_F(KoinStreaksTest, TheEmitterChangesLaneOnEachObstacleContactAndDropsPairs) {
    startDriving();
    auto t = ResLoad::loadPrefab("Level/KoinGenerator");
    ASSERT_TRUE(t);
    // Height 20 is also what later tells this emitter's koins from those lying on the road.
    engine::GameObject* go = engine::instantiate(t, Vector3(0, 20, z() + 120), engine::Quaternion::identity());
    auto* e = go->getComponent<KoinGenerator>();
    ASSERT_TRUE(e);
    // created: the middle lane gave way to a side lane
    EXPECT_EQ(std::fabs(e->TargetXPos), 10);
    // Stands far off the road at x 500, so the emitter meets it only through the calls made by
    // hand below.
    engine::GameObject* obstacle = support(500, 0, 1);
    engine::GameObject* other = engine::GameObject::create("not an obstacle");
    other->addComponent<engine::BoxCollider>();
    auto* obstacleCollider = obstacle->getComponent<engine::BoxCollider>();
    e->onTriggerEnter(obstacleCollider);
    EXPECT_EQ(e->TargetXPos, 0);
    e->onTriggerEnter(other->getComponent<engine::BoxCollider>());
    // From the middle an accepted contact would have moved the target to 10 or -10, so 0 shows
    // that the object without the obstacles' layer was ignored.
    EXPECT_EQ(e->TargetXPos, 0);
    std::set<float> sides;
    // Two contacts a round, out to a side and back, so each round starts from the middle again.
    for (int i = 0; i < 20; ++i) {
        e->onTriggerEnter(obstacleCollider);
        EXPECT_EQ(std::fabs(e->TargetXPos), 10);
        sides.insert(e->TargetXPos);
        e->onTriggerEnter(obstacleCollider);
        EXPECT_EQ(e->TargetXPos, 0);
    }
    // Both sides must have come up; with equal odds, 20 picks on the same side happen about once
    // in 500,000 runs.
    EXPECT_EQ(sides.size(), 2u);

    // flying: pairs 2 apart across, 10 or more apart along the road (the road's own emitters
    // and their koins are out of the way)
    for (KoinGenerator* g : engine::findObjectsOfType<KoinGenerator>())
        if (g != e) g->spawnKoins = false;
    // The emitter's koins have no parent, unlike those of a streak, so this clears what emitters
    // dropped earlier and leaves the streaks alone.
    for (Collebtable_Koin* k : engine::findObjectsOfType<Collebtable_Koin>())
        if (!k->transform()->parent()) engine::destroyImmediate(k->gameObject());
    h->step(150);
    std::vector<Vector3> drops;
    for (Collebtable_Koin* k : engine::findObjectsOfType<Collebtable_Koin>())
        if (!k->transform()->parent() && k->transform()->position().y > 10) drops.push_back(k->transform()->position());
    // Sorting by z and then x puts the two koins of a pair next to each other with the left one
    // first, which the loop below depends on. It works because both koins of a pair share the same
    // z.
    std::sort(drops.begin(), drops.end(), [](Vector3 a, Vector3 b) { return a.z < b.z || (a.z == b.z && a.x < b.x); });
    ASSERT_GE(drops.size(), 6u);
    // An odd count would mean a koin without its partner and would shift all later pairs.
    ASSERT_EQ(drops.size() % 2, 0u);
    for (size_t i = 0; i + 1 < drops.size(); i += 2) {
        EXPECT_FLOAT_EQ(drops[i].z, drops[i + 1].z);
        EXPECT_NEAR(drops[i + 1].x - drops[i].x, 2, 1e-3f);
        // The first pair has none before it; for the others, i - 2 is the left koin of the
        // previous pair.
        if (i >= 2) {
            EXPECT_GE(drops[i].z - drops[i - 2].z, 10 - 1e-3f);
        }
    }
}

TEST_F(KoinStreaksTest, ARunLaysAChunksStreaksAsTheVehicleComesNearAndCollectsThem) {
    emptyRoad();
    startDriving();
    // every chunk laid so far that is still 300 or more ahead holds no koins
    auto koinCount = [](ChunkScript* c) {
        int n = 0;
        for (const auto& s : c->KoinStreaks)
            if (s) n += s->transform()->childCount();
        return n;
    };
    bool sawWaiting = false;
    // The pointers serve only to recognise a chunk already seen and are not dereferenced from
    // here, so entries may outlive their chunks.
    std::set<ChunkScript*> laid;
    for (int f = 0; f < 1500 && !dead(); ++f) {
        h->step();
        for (ChunkScript* c : chunks()) {
            const float ahead = c->transform()->position().z - z();
            // The 10 beyond the laying distance of 300 keep chunks right at the limit, where one
            // frame's travel decides, out of this check.
            if (ahead > 310) {
                EXPECT_EQ(koinCount(c), 0);
                sawWaiting = true;
            }
            // laid within one and a half chunk lengths, a frame's travel at most
            if (koinCount(c) > 0 && laid.insert(c).second) {
                // Reached once per chunk, in the first frame it is seen with koins, because insert
                // reports success only the first time.
                EXPECT_LT(ahead, 300);
            }
        }
    }
    // Shows that the check for empty chunks really ran; with no chunk far enough ahead it would
    // have passed without testing anything.
    EXPECT_TRUE(sawWaiting);
    EXPECT_GE(laid.size(), 3u);
    EXPECT_FALSE(dead());
    // Laying alone would not show collecting, so the reward has to have grown as well.
    EXPECT_GT(main->GamePlayValues->currency_reward, 0);
}

} // namespace
} // namespace runtest
