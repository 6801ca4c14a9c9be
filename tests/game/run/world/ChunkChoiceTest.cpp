// Chunk choice: curve bands, the gap counter, forced and blocked kinds, the difficulty ceiling,
// the cyclic and random walks, the theme flow and the ground bands.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "game/base/Settings.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/road/Chunk_Terrain_Objects_Randomizer.h"
#include "game/run/world/road/LevelTemplate.h"
#include "tests/game/run/world/RunFixture.h"

using Kind = Gval::CHUNKTYPE;
using Theme = Gval::THEME;

namespace {

// Each band includes its upper edge: 0.0502 is still loot, 0.105 still static and 0.155 still
// dynamic, and the next value tested above each belongs to the following kind. The ends are open,
// so -1 falls into the first band and 1 into the last instead of failing.
TEST(ChunkChoice, CurveValueSelectsTheKind) {
    struct Row {
        float value;
        Kind kind;
    };
    // values above 0.0502 and up to 0.0505 fall between the loot and static bands: static
    const Row rows[] = {{-1, Kind::LOOT},      {0, Kind::LOOT},         {0.0502f, Kind::LOOT},
                        {0.0503f, Kind::STATIC}, {0.0505f, Kind::STATIC}, {0.105f, Kind::STATIC},
                        {0.1051f, Kind::DYNAMIC}, {0.155f, Kind::DYNAMIC}, {0.15501f, Kind::DYNAMICVEHICLES},
                        {1, Kind::DYNAMICVEHICLES}};
    for (const Row& r : rows) EXPECT_EQ(LevelController::ChunkTypeForCurveValue(r.value), r.kind) << r.value;
}

// Swaps the run's chunk lists for one made-up index per kind, so tests of the choice alone can
// read the kind from the returned index. These indices need not match template children, so a test
// that really lays a chunk calls SetChunkListsBack first.
class ChunkChoiceTest : public runtest::RunFixture {
protected:
    void SetUp() override {
        startRun(Theme::WOODS);
        // one template index per kind, so that a pick reads as its kind
        run->Chunk_List_LOOT = {10};
        run->Chunk_List_STATIC = {20};
        run->Chunk_List_DYNAMIC = {30};
        run->Chunk_List_DYNAMICVEHICLES = {40};
        run->Chunk_List_GAP = {50};
        run->ChunkInstantiationIndex = 1;  // its value at position 0 is loot
        // Picking does not move this position; laying a chunk does. Repeated picks therefore keep
        // reading the same curve value, and only the counter, a forced kind or a boss fight can
        // change the result.
        run->ChunkInstantiationCurvePosition = 0;
    }
    // the run's own lists again, so that laid chunks come from the template
    void SetChunkListsBack() { run->SetChunkLists(); }
    // Template indices are child positions under levelBlocks, the same numbering the Chunk_List
    // vectors hold.
    ChunkScript* chunkAt(int i) { return run->levelBlocks->transform()->getChild(i)->gameObject()->getComponent<ChunkScript>(); }
    // Each pick uses up state, such as a one-shot forced kind or a step of the gap counter, so two
    // calls in a row need not return the same string. An index outside the five set in SetUp shows
    // as '?'.
    std::string picks(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            int index = run->GetRandomChunkIndexBasedOnCurve();
            s += index == 10 ? 'L' : index == 20 ? 'S' : index == 30 ? 'D' : index == 40 ? 'V' : index == 50 ? 'G' : '?';
        }
        return s;
    }
};

// The curve says loot throughout, so any other letter comes from the counter. With an increment of
// 3 the gap is pick 6, a static chunk follows, and five more loot picks lead to the next gap at
// pick 13. With 2 the gap comes at pick 9. An increment of 0, or any of the listed conditions,
// leaves loot only.
TEST_F(ChunkChoiceTest, GapCounterMakesAGapThenAStaticChunk) {
    struct Row {
        const char* name;
        int inc;
        std::function<void(LevelController&)> setUp;
        const char* expected;
    };
    const Row rows[] = {
        {"increment 3", 3, nullptr, "LLLLLGSLLLLLGS"},
        {"increment 2", 2, nullptr, "LLLLLLLLGSLLLL"},
        {"increment 0", 0, nullptr, "LLLLLLLLLLLLLL"},
        {"in the mine", 3, [&](LevelController&) { main->userData->setInt(UserData::IntValues::Selected_THEME, int(Theme::MINE)); },
         "LLLLLLLLLLLLLL"},
        {"jetpack flight", 3, [](LevelController&) { Gval::mainCharacterController->moveMode = Gval::MovementMode::JetPack; },
         "LLLLLLLLLLLLLL"},
        {"boss due in 20 s", 3, [](LevelController& r) { r.SpawnBossTime = 20; }, "LLLLLLLLLLLLLL"},
        {"gaps blocked", 3, [](LevelController& r) { r.BlockChunkTypeSpawn = Kind::GAP; }, "LLLLLLLLLLLLLL"},
        {"boss alive", 3, [](LevelController& r) { r.BossObject = engine::GameObject::create("boss"); }, "LLLLLLLLLLLLLL"},
    };
    // The rows share one run, so everything a row may change is put back first. A leftover
    // blocking condition would be hard to notice, since the later rows expect no gaps and would
    // then pass for the wrong reason.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(Theme::WOODS));
        Gval::mainCharacterController->moveMode = Gval::MovementMode::Nothing;
        run->SpawnBossTime = 60;
        run->BlockChunkTypeSpawn = Kind::NONE;
        run->BossObject.reset();
        run->ForceOneChunkTypeSpawn = Kind::NONE;
        // Counting has to start from zero, or the first gap would fall earlier than the expected
        // string shows.
        run->chunkInstantiationInc = {};
        run->ThemeChunkInstantiationIncValues.CHUNKTYPE_GAP_INC = row.inc;
        // Runs after the resets so that the row's own condition wins. Rows given nullptr hold an
        // empty function, which tests false here.
        if (row.setUp) row.setUp(*run);
        EXPECT_EQ(picks(14), row.expected);
    }
}

// A forced kind overrides the curve for one pick, after which the curve decides again. Both
// directions are tried, static over a loot curve and loot over a static one, so the forced letter
// cannot come from the curve by chance.
TEST_F(ChunkChoiceTest, ForcedKindsAreOneShotAndABossFightTakesStaticChunks) {
    // With no increment the counter cannot slip a gap into the short strings below.
    run->ThemeChunkInstantiationIncValues.CHUNKTYPE_GAP_INC = 0;
    run->ForceOneChunkTypeSpawn = Kind::STATIC;
    EXPECT_EQ(picks(2), "SL");
    run->ForceOneChunkTypeSpawn = Kind::LOOT;
    run->ChunkInstantiationIndex = 0;  // static at position 0
    EXPECT_EQ(picks(2), "LS");

    main->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::BOSS;
    // This curve gives loot at position 0, so three static picks can only come from the boss
    // fight.
    run->ChunkInstantiationIndex = 1;
    EXPECT_EQ(picks(3), "SSS");
    // laying chunks in a boss fight leaves the curve position where it is
    SetChunkListsBack();
    float position = run->ChunkInstantiationCurvePosition;
    run->InstantiateNewChunkPeace();
    EXPECT_EQ(run->ChunkInstantiationCurvePosition, position);
    main->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
    // The same call in normal play moves the position by 0.1, which shows that the boss fight was
    // what held it still above.
    run->InstantiateNewChunkPeace();
    EXPECT_FLOAT_EQ(run->ChunkInstantiationCurvePosition, position + 0.1f);
}

TEST_F(ChunkChoiceTest, CyclicAndRandomWalks) {
    run->Chunk_List_STATIC = {3, 1, 2};
    // The walk steps on before it reads, so -1 makes the first pick entry 0. The fourth pick wraps
    // from 2 back to 3.
    run->Chunk_List_STATIC_nextChunkIndex = -1;
    std::vector<int> walk;
    for (int i = 0; i < 4; ++i) walk.push_back(run->ReturnRandomizedChunkTypeIndex(Kind::STATIC));
    EXPECT_EQ(walk, (std::vector<int>{3, 1, 2, 3}));

    // No list entry is -1, so the first comparison passes whatever is picked. After that a pick
    // may not equal the one before it, which with two entries means strict alternation between 4
    // and 7.
    int last = -1;
    for (int i = 0; i < 50; ++i) {
        int pick = run->ReturnSiblingIndex({4, 7});
        EXPECT_NE(pick, last);
        last = pick;
    }
    // With a single entry the rule against repeats has to give way: the second call must return 4
    // again and not search for another value.
    EXPECT_EQ(run->ReturnSiblingIndex({4}), 4);
    EXPECT_EQ(run->ReturnSiblingIndex({4}), 4);
    // An empty list gives 0 and does not fail.
    EXPECT_EQ(run->ReturnSiblingIndex({}), 0);

    // a kind with no chunk at this ceiling is reported once and a static chunk comes instead
    run->Chunk_List_DYNAMIC.clear();
    for (int i = 0; i < 3; ++i) {
        int pick = run->ReturnRandomizedChunkTypeIndex(Kind::DYNAMIC);
        // Any static entry is accepted, because the fallback's place in the static list depends on
        // the picks made earlier in this test.
        EXPECT_TRUE(pick == 1 || pick == 2 || pick == 3) << pick;
    }
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "no chunk of kind DYNAMIC"), 1);
}

// The ceiling is inclusive: a chunk whose difficulty equals it is still listed. Comparing the
// summed list sizes with a direct count over the templates shows up a chunk that is left out or
// listed twice.
TEST_F(ChunkChoiceTest, CeilingKeepsHarderChunksOutOfTheRun) {
    for (int ceiling : {25, 50, 100}) {
        // Has to be set before SetChunkLists, which filters by this value when it builds the
        // lists.
        main->PlayStateValuesInfo->CurrentDifficultyRampUpValue = ceiling;
        run->SetChunkLists();
        size_t listed = run->Chunk_List_LOOT.size() + run->Chunk_List_STATIC.size() + run->Chunk_List_DYNAMIC.size() +
                        run->Chunk_List_DYNAMICVEHICLES.size() + run->Chunk_List_GAP.size();
        size_t allowed = 0;
        for (engine::Transform* c : run->levelBlocks->transform()->children())
            if (c->gameObject()->getComponent<ChunkScript>()->ChunkDifficulty <= ceiling) ++allowed;
        EXPECT_EQ(listed, allowed) << ceiling;
        // At 100 nothing is filtered out, so every template chunk must be in one of the five
        // lists.
        if (ceiling == 100) {
            EXPECT_EQ(listed, size_t(run->levelBlocks->transform()->childCount()));
        }
        for (int i : run->Chunk_List_GAP)
            EXPECT_EQ(chunkAt(i)->myChunkType, Kind::GAP);
    }
}

// Each flow entry holds a theme, its count per pass and the count left in the current pass. CITY 2
// and PARK 1 give two city chunks and one park chunk; then a rotating flow starts over, while a
// non-rotating one stays on its last theme.
TEST_F(ChunkChoiceTest, ThemeFlowPassesAndRotates) {
    using F = LevelTemplate::THEMEFLOW;
    struct Row {
        const char* name;
        std::vector<F> flow;
        bool rotate;
        std::vector<Theme> themes;
    };
    const Row rows[] = {
        {"rotating", {{Theme::CITY, 2, 2}, {Theme::PARK, 1, 1}}, true,
         {Theme::CITY, Theme::CITY, Theme::PARK, Theme::CITY, Theme::CITY, Theme::PARK}},
        {"not rotating", {{Theme::CITY, 2, 2}, {Theme::PARK, 1, 1}}, false,
         {Theme::CITY, Theme::CITY, Theme::PARK, Theme::PARK, Theme::PARK}},
        {"the run's flow, last of a pass", {{Theme::WOODS, 555, 1}}, true, {Theme::WOODS, Theme::WOODS}},
        {"no counts", {{Theme::FILMSET, 0, 0}}, true, {Theme::FILMSET, Theme::FILMSET, Theme::FILMSET}},
    };
    LevelTemplate* lt = run->levelTemplateScript.get();
    ASSERT_TRUE(lt);
    SetChunkListsBack();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The flow is copied into the template, so the counting done while laying chunks leaves
        // the row itself unchanged.
        lt->themeFlow = row.flow;
        lt->rotateThemeFlow = row.rotate;
        for (Theme expected : row.themes) {
            run->InstantiateNewChunkPeace();
            EXPECT_EQ(chunks().back()->myTheme, expected);
        }
    }
    // The flow is still the one from the last row, whose counts are all 0. Its entry survives and
    // still supplies the theme, and three laid chunks log the error once.
    EXPECT_EQ(lt->themeFlow.size(), 1u);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "themeFlow has no entry with a count"), 1);
    lt->themeFlow = {{Theme::WOODS, 555, 1}};
    run->InstantiateNewChunkPeace();
    run->InstantiateNewChunkPeace();
    // The first chunk uses up the 1 that was left; the second is taken from a refilled 555, which
    // leaves 554.
    EXPECT_EQ(lt->themeFlow[0].countLeft, 554);  // the 556th chunk starts the second pass
}

// The names of a hierarchy, depth first, with each object's active flag.
std::string treeOf(const engine::GameObject* g) {
    std::string s = g->name() + (g->activeSelf() ? "+" : "-") + "(";
    for (const engine::Transform* c : g->transform()->children()) s += treeOf(c->gameObject());
    return s + ")";
}

TEST_F(ChunkChoiceTest, ALaidChunkKeepsASpareMadeOnALaterFrameAndGoneWithTheRun) {
    SetChunkListsBack();
    run->RandomLevelPeaces = false;  // in template order, from the chunk after chunkIndex
    h->step();                       // the run's first frame lays three chunks
    ASSERT_FALSE(chunks().empty());
    const int k = templateIndex(chunks().back());
    ASSERT_GE(k, 0);
    // the chunks laid at the start have their spares within a few frames, one a frame
    for (int i = 0; i < 3; ++i) h->step();
    ASSERT_TRUE(run->hasSpareChunk(k));

    // a build lays the spare as the copy it stands for: placed, moved, switched on, made last
    const engine::GameObject* source = run->levelBlocks->transform()->getChild(k)->gameObject();
    // The reference copy goes through the same steps as a chunk built without a spare. It is
    // destroyed at once after its tree is read, so it is not among the laid chunks when the build
    // runs.
    engine::GameObject* expected = engine::instantiate(source, run->TEMP_LevelPeaces->transform(), false);
    expected->getComponent<ChunkScript>()->SetDelayedObjectInstantiation(10);
    expected->setActive(true);
    const std::string tree = treeOf(expected);
    engine::destroyImmediate(expected);
    // A marker for the id check below: the spare was made frames ago, yet the laid chunk must
    // carry a later id than this object.
    const int madeBefore = engine::GameObject::create("made before")->instanceId();
    // In template order the next chunk is chunkIndex + 1, so this makes k the one to be laid.
    run->chunkIndex = k - 1;
    // Chunks are placed by their centres, so the step is half of each length: lengths of 200 and
    // 100 would put the centres 150 apart. Worked out before the build, so that nothing the build
    // changes can enter it.
    const float at = run->nextLevelPeacePosition + run->prevChunkLength * 0.5f + chunkAt(k)->chunkLength * 0.5f;
    run->InstantiateNewChunkPeace();
    ChunkScript* laid = chunks().back();
    ASSERT_TRUE(laid);
    EXPECT_FALSE(run->hasSpareChunk(k));
    EXPECT_EQ(treeOf(laid->gameObject()), tree);
    EXPECT_GT(laid->gameObject()->instanceId(), madeBefore);
    EXPECT_FLOAT_EQ(laid->transform()->position().z, at);
    EXPECT_FLOAT_EQ(laid->transform()->position().x, source->transform()->localPosition().x);

    // a chunk built inside a frame gets its spare on a later frame, not on its own
    run->chunkIndex = k - 1;
    // Brings the end of the road to 50 ahead of the vehicle, close enough that the next frame lays
    // one more chunk.
    laid->transform()->setPosition(engine::Vector3(0, 0, run->vehicleZ() + 50));
    const size_t count = chunks().size();
    h->step();
    ASSERT_EQ(chunks().size(), count + 1);
    EXPECT_EQ(templateIndex(chunks().back()), k);
    EXPECT_FALSE(run->hasSpareChunk(k));
    h->step();
    EXPECT_TRUE(run->hasSpareChunk(k));

    // the run's end drops them, and none is made after
    run->EndLevel(nullptr);
    h->step();
    for (int i = 0; i < run->levelBlocks->transform()->childCount(); ++i) EXPECT_FALSE(run->hasSpareChunk(i)) << i;
}

// A limit belongs to the band below it, so 1000 is band 0 and 1001 band 1, and the last band has
// no upper end. The layout groups are the current band and the one before it: 3001 is band 2 and
// gives {1, 2}.
TEST_F(ChunkChoiceTest, GroundBandsFollowTheDistance) {
    // bands at 1000, 3000, 6000 and 10000
    struct Row {
        float distance;
        int band;
    };
    const Row rows[] = {{0, 0}, {1000, 0}, {1001, 1}, {3000, 1}, {6000, 2}, {6001, 3}, {99999, 3}};
    for (const Row& r : rows) EXPECT_EQ(Chunk_Terrain_Objects_Randomizer::GetLayoutIndex(r.distance), r.band) << r.distance;

    struct Step {
        int distance;
        std::vector<int> groups;
    };
    const Step steps[] = {{3000, {0, 1}}, {3001, {1, 2}}, {6001, {2, 3}}, {99999, {2, 3}}};
    run->TerrainChunkLayoutGroups = {0, 1};
    for (const Step& s : steps) {
        main->GamePlayValues->distance_travelled = s.distance;
        run->UpdateTerrainLayoutGroups();
        EXPECT_EQ(run->TerrainChunkLayoutGroups, s.groups) << s.distance;
    }

    // four grounds in use at most; a fifth sends the oldest back to the pool
    run->TerrainChunkRotationList.clear();
    for (auto& g : run->TerrainChunkLayouts) g->gameObject()->setActive(false);
    std::vector<engine::GameObject*> handed;
    for (int i = 0; i < 5; ++i) handed.push_back(run->GetPooledTerrainChunkGround(Kind::GENERAL));
    for (engine::GameObject* g : handed) ASSERT_TRUE(g);
    // The first ground is switched off while the fifth is on, so the fifth request was served by a
    // different ground and not by reusing the oldest on the spot.
    EXPECT_FALSE(handed[0]->activeSelf());
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(handed[size_t(i)]->activeSelf());
    EXPECT_EQ(run->TerrainChunkRotationList.size(), 4u);
    // gap chunks take the river grounds in turn
    engine::GameObject* r1 = run->GetPooledTerrainChunkGround(Kind::GAP);
    engine::GameObject* r2 = run->GetPooledTerrainChunkGround(Kind::GAP);
    ASSERT_TRUE(r1 && r2);
    EXPECT_NE(r1, r2);
    // The third request returns the first river ground, so the turn is a cycle of two.
    EXPECT_EQ(run->GetPooledTerrainChunkGround(Kind::GAP), r1);
}

} // namespace
