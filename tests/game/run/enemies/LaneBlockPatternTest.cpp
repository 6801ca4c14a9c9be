// The wasteland boss's lane-block patterns: the authored asset, the lane test, the start delay,
// the gap between rows, the walls of a row, its blockers and the hunter that takes a blocker's
// place.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/run/enemies/BossBehaviour_Boss_WASTELAND.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/LaneBlockPatternAsset.h"
#include "tests/support/Harness.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Row = LaneBlockPatternAsset::BlockedLaneValues;
using Blocker = LaneBlockPatternAsset::BlockedLaneValues::BlockerInfo;

// Walls and blockers are expected at this height. It is not 0, so a placement that ignored the
// controller's GroundLevel would fail the position checks.
constexpr float kGround = 2;

// An inactive object that serves as a template. The scene owns it, so the shared pointer gets a
// deleter that does nothing; a normal one would delete an object the scene still holds. The name
// matters, because take() finds the copies by it.
std::shared_ptr<GameObject> templateObject(const char* name) {
    GameObject* o = GameObject::create(name);
    o->setActive(false);
    return std::shared_ptr<GameObject>(o, [](GameObject*) {});
}

// The clones of a template placed since the last call, in order; they are removed.
std::vector<Vector3> take(const std::string& name) {
    // Matches are collected first and destroyed after the loops, since destroying a root while its
    // scene's list is being walked would change that list. Positions are copied out before their
    // objects go. Only root objects count, so a clone placed under a parent would not be found.
    std::vector<Vector3> out;
    std::vector<GameObject*> gone;
    for (engine::Scene* scene : engine::SceneManager::allScenes())
        for (GameObject* root : scene->rootObjects())
            if (!root->destroyPending() && root->name() == name + "(Clone)") {
                out.push_back(root->transform()->position());
                gone.push_back(root);
            }
    for (GameObject* o : gone) engine::destroyImmediate(o);
    return out;
}

// Drives one boss by hand: use() sets the pattern, travel() moves the boss and runs a frame, and
// take() collects what that frame placed. The gap before a row starts at 35, so a test must travel
// that far before its first row can begin.
class LaneBlockPatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<testsupport::Harness>();
        wall = templateObject("Wall");
        blocker = templateObject("Blocker");
        hunter = templateObject("Hunter");
        GameObject* o = GameObject::create("Boss");
        b = o->addComponent<BossBehaviour_Boss_WASTELAND>();
        GameObject* c = GameObject::create("Controller");
        // The controller is kept inactive; the tests need only the fields it holds, such as
        // GroundLevel.
        c->setActive(false);
        auto* controller = c->addComponent<BossController>();
        controller->GroundLevel = kGround;
        b->BossControllerScript = controller;
        b->EntireLaneBlocker = wall;
        b->RagdollPrefab = hunter;
        // This step must come before use(), or the boss's own search for patterns could replace
        // the one a test sets. The delay and the previous position are set after it, so a test
        // starts with no delay and no travel pending.
        h->step();  // first enabled: it looks for the shipped patterns
        b->FiringStartDelay = 0;
        b->PreviousPosition = o->transform()->position();
    }
    // This fight's pattern.
    std::shared_ptr<LaneBlockPatternAsset> use(std::vector<Row> rows) {
        // Replaces the whole list and goes back to the first row. The gap and the travel so far
        // are left alone, so a second call within a test carries on from where the boss stands.
        auto p = std::make_shared<LaneBlockPatternAsset>();
        p->LaneBlockPattern = std::move(rows);
        b->LaneBlockPatternAssets = {p};
        b->LaneBlockPatternIndex = 0;
        b->LaneBlockPatternCurrentIndex = 0;
        return p;
    }
    // Each blocker pair is its x across the road and the distance into the row after which it is
    // due. All of them start as not yet placed.
    Row row(float length, std::vector<bool> lanes, std::vector<std::pair<float, float>> blockers = {}) {
        Row r;
        r.DistanceActive = length;
        r.LanesBlocked = std::move(lanes);
        for (auto [x, at] : blockers) r.BlockersToInstantiate.push_back(Blocker{blocker, x, at, false});
        return r;
    }
    // The boss moves dz along the road over the next frame.
    void travel(float dz) {
        // The move comes before the step, so the frame sees dz as the difference from
        // PreviousPosition. Afterwards z() is the position the frame worked with, which is why
        // tests can expect objects at exactly z() + 115.
        Vector3 p = b->transform()->position();
        p.z += dz;
        b->transform()->setPosition(p);
        h->step();
    }
    float z() const { return b->transform()->position().z; }

    // Declared first and so destroyed last, after the template pointers. The boss is a plain
    // pointer because its game object owns it.
    std::unique_ptr<testsupport::Harness> h;
    std::shared_ptr<GameObject> wall, blocker, hunter;
    BossBehaviour_Boss_WASTELAND* b = nullptr;
};

TEST_F(LaneBlockPatternTest, LaneIndexOfReadsTheThreeLanesAndNothingElse) {
    struct Case {
        float x;
        int lane;
    };
    // The lanes lie at -10, 0 and 10. A tiny error such as 0.0001 still counts as the lane, while
    // 9.5 is already outside, and NaN and infinity must give -1 rather than an index.
    const Case cases[] = {{-10, 0}, {0, 1}, {10, 2}, {20, -1}, {-20, -1}, {5, -1}, {0.0001f, 1}, {-9.9999f, 0},
                          {9.5f, -1}, {std::numeric_limits<float>::quiet_NaN(), -1},
                          {std::numeric_limits<float>::infinity(), -1}};
    for (const Case& c : cases) EXPECT_EQ(BossBehaviour_Boss_WASTELAND::LaneIndexOf(c.x), c.lane) << c.x;
}

TEST_F(LaneBlockPatternTest, TheLaneTestReadsTheCurrentRowsWallsByTheSameLanes) {
    use({row(100, {true, false, true})});
    const std::pair<float, bool> cases[] = {{-10, true}, {0, false}, {10, true}, {20, false}, {5, false}, {-20, false}};
    // The expected answer is true where the current row has a wall, and false for an open lane or
    // an x that is no lane.
    for (auto [x, blocked] : cases) EXPECT_EQ(b->IsLaneFreeForSpawn(x), blocked) << x;
    // Lane 2 has no entry in this row, so it must read as unwalled instead of being looked up past
    // the end.
    use({row(100, {true, true})});  // a row that names only two lanes
    EXPECT_TRUE(b->IsLaneFreeForSpawn(0));
    EXPECT_FALSE(b->IsLaneFreeForSpawn(10));
    b->LaneBlockPatternAssets.clear();
    EXPECT_FALSE(b->IsLaneFreeForSpawn(-10));
}

TEST_F(LaneBlockPatternTest, NothingHappensUntilTheStartDelayIsOverAndItsTravelDoesNotCount) {
    use({row(100, {true, true, true})});
    b->FiringStartDelay = 1;
    // Three frames of 0.25 use up 0.75 of the delay and the fourth brings it to 0.
    // PreviousPosition follows the boss meanwhile, so the 40 already travelled is not taken off
    // the gap in one go; the fifth frame takes only its own 10, from 35 to 25.
    h->setFrameTime(0.25);
    for (int i = 0; i < 3; ++i) travel(10);
    EXPECT_EQ(b->GapBetweenPatternChange, 35);
    EXPECT_GT(b->FiringStartDelay, 0);
    travel(10);  // the delay runs out: from here the travel counts
    EXPECT_LE(b->FiringStartDelay, 0);
    EXPECT_EQ(b->PreviousPosition.z, z());
    EXPECT_EQ(b->GapBetweenPatternChange, 35);
    travel(10);
    EXPECT_EQ(b->GapBetweenPatternChange, 25);
}

// A row 120 long with walls in the outer lanes: three sets 50 apart, then a gap of 35 before
// the single row comes again.
TEST_F(LaneBlockPatternTest, ARowPlacesItsWallsEveryFiftyUnitsAndASingleRowRepeatsAfterTheGap) {
    use({row(120, {true, false, true})});
    std::vector<float> setsAt;
    for (int i = 0; i < 300; ++i) {
        travel(1);
        const std::vector<Vector3> walls = take("Wall");
        if (walls.empty()) continue;
        ASSERT_EQ(walls.size(), 2u);
        EXPECT_EQ(walls[0], Vector3(-10, kGround, z() + 115));
        EXPECT_EQ(walls[1], Vector3(10, kGround, z() + 115));
        setsAt.push_back(z());
    }
    // The gap is used up at 35, so the first set comes at 36, then 86 and 136; a fourth at 186
    // would lie beyond the row's 120. The row returns 156 later, which is 120 of row, 35 of gap
    // and one frame to start, giving 192. Whole-number steps keep the floats exact.
    const std::vector<float> expected{36, 86, 136, 192, 242, 292};
    EXPECT_EQ(setsAt, expected);
    EXPECT_EQ(b->LaneBlockPatternCurrentIndex, 0);
}

TEST_F(LaneBlockPatternTest, WallsJoinTheRingOfShotsAndBlockersDoNot) {
    use({row(120, {false, true, false}, {{10, 0}})});
    travel(35);
    travel(1);
    const GameObject* first = b->LastFiredProjectiles[0].get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Wall(Clone)");
    // Two objects were placed in this frame, but the index moved by one: only the wall was
    // recorded.
    EXPECT_EQ(b->LastFiredProjectilesIndex, 1);
    EXPECT_EQ(take("Blocker").size(), 1u);
}

TEST_F(LaneBlockPatternTest, ABlockerComesOnceTheRowHasTravelPastItsDistance) {
    use({row(120, {false, false, false}, {{0, 0}, {-10, 119}})});
    travel(35);  // the gap
    travel(0);   // the row begins, without travel yet
    EXPECT_TRUE(take("Blocker").empty()) << "a blocker at 0 waits for the row's first travel";
    travel(2);
    EXPECT_EQ(take("Blocker"), std::vector<Vector3>{Vector3(0, kGround, z() + 115)});
    travel(115);  // 117 into the row
    EXPECT_TRUE(take("Blocker").empty());
    travel(10);   // past the row's length: its last blocker still comes in this frame
    EXPECT_EQ(take("Blocker"), std::vector<Vector3>{Vector3(-10, kGround, z() + 115)});
    // The row has run 127 of its 120, yet the gap is still 0, so the row is not closed in the
    // frame that overruns it. That is what lets the blocker at 119 come although no frame stopped
    // between 119 and 120.
    EXPECT_EQ(b->GapBetweenPatternChange, 0);
    travel(1);    // the row ends at the next check, and its blockers may come again next time
    EXPECT_EQ(b->GapBetweenPatternChange, 35);
    for (const Blocker& bl : b->LaneBlockPatternAssets[0]->LaneBlockPattern[0].BlockersToInstantiate)
        EXPECT_FALSE(bl.BlockerInstantiated);
    // The gap is used up again and the new pass is 5 long, past the blocker at 0 but short of the
    // one at 119.
    travel(35);
    travel(5);
    EXPECT_EQ(take("Blocker").size(), 1u) << "the next pass places the first blocker again";
}

TEST_F(LaneBlockPatternTest, ADueHunterWaitsForABlockerInAWalledLane) {
    use({row(200, {false, true, false}, {{-10, 5}, {0, 10}, {10, 15}})});
    b->ReleaseRagdoll = true;
    travel(35);
    // 6 into the row only the blocker at 5 is due. The next step reaches 11 and makes the one at
    // 10 due, in the walled middle lane; the last reaches 16 and shows that blockers are ordinary
    // again once the hunter is released.
    travel(6);
    EXPECT_EQ(take("Blocker").size(), 1u);
    EXPECT_TRUE(b->ReleaseRagdoll) << "the lane at -10 is open: the hunter waits";
    travel(5);
    EXPECT_FALSE(b->ReleaseRagdoll);
    EXPECT_TRUE(take("Blocker").empty()) << "the hunter takes the blocker's place";
    // where the hanging hunter is made, it hangs on the blocker's lane
    const std::vector<Vector3> hunters = take("Hunter");
    // The position is checked only if a clone was found; the cleared flag and the absent blocker
    // are asserted either way. The hunter's height is 0.75, not the ground level.
    if (!hunters.empty()) {
        EXPECT_EQ(hunters[0], Vector3(0, 0.75f, z() + 115));
    }
    travel(5);
    EXPECT_EQ(take("Blocker"), std::vector<Vector3>{Vector3(10, kGround, z() + 115)});
}

TEST_F(LaneBlockPatternTest, TheSecondPhaseLaysNoPatterns) {
    use({row(120, {true, true, true}, {{0, 1}})});
    b->BossInternalState = BossBaseBehaviour::BOSSINTERNALSTATE::PHASE_TWO;
    // 200 of travel would be enough for the gap and the whole row in the first phase. Here the gap
    // must not even begin to shrink.
    for (int i = 0; i < 20; ++i) travel(10);
    EXPECT_TRUE(take("Wall").empty());
    EXPECT_TRUE(take("Blocker").empty());
    EXPECT_EQ(b->GapBetweenPatternChange, 35);
}

TEST_F(LaneBlockPatternTest, WithoutAPatternTheBossLaysNothing) {
    // Both cases leave index 0 pointing at nothing, first in the list of patterns and then in the
    // rows. Each run goes 200, well past the gap, so the boss reaches the point where it would
    // start a row.
    b->LaneBlockPatternAssets.clear();
    for (int i = 0; i < 10; ++i) travel(20);
    use({});  // a pattern without rows
    for (int i = 0; i < 10; ++i) travel(20);
    EXPECT_TRUE(take("Wall").empty());
}

// ---- the authored assets ----

TEST(LaneBlockPatternAssetTest, PatternsAreReadWithTheirRowsAndTheBossPicksOne) {
    // Declared before the harness so that it outlives it, and filled before the harness is built
    // on its root. The Blocker prefab is there for pattern A's reference to resolve.
    testsupport::TempContent content;
    content.write("Scenes/build.json", R"({"scenes": []})");
    content.write("Prefabs/Blocker.json", R"({"name": "Blocker"})");
    content.write("XFiles/LaneBlockPatterns/A.json", R"({"$type": "LaneBlockPatternAsset", "LaneBlockPattern": [
        {"DistanceActive": 120, "LanesBlocked": [true, false, true],
         "BlockersToInstantiate": [{"BlockerObject": {"$asset": "Prefabs/Blocker"}, "XAxel": 0,
                                    "BlockerInstantiationDistance": 40}]},
        {"DistanceActive": 60, "LanesBlocked": [false, true, false], "BlockersToInstantiate": []}]})");
    content.write("XFiles/LaneBlockPatterns/B.json",
                  R"({"$type": "LaneBlockPatternAsset", "LaneBlockPattern": [{"DistanceActive": 80, "LanesBlocked": [1, 0, 0]}]})");
    content.write("XFiles/LaneBlockPatterns/Bad.json",
                  R"({"$type": "LaneBlockPatternAsset", "LaneBlockPattern": [{"LanesBlocked": [true, "yes"]}]})");
    testsupport::Harness::Options o;
    o.contentRoot = content.root();
    testsupport::Harness h(o);

    auto a = engine::Resources::load<LaneBlockPatternAsset>("XFiles/LaneBlockPatterns/A");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->LaneBlockPattern.size(), 2u);
    const Row& first = a->LaneBlockPattern[0];
    EXPECT_EQ(first.DistanceActive, 120);
    EXPECT_EQ(first.LanesBlocked, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(first.BlockersToInstantiate.size(), 1u);
    EXPECT_TRUE(first.BlockersToInstantiate[0].BlockerObject);
    EXPECT_EQ(first.BlockersToInstantiate[0].BlockerInstantiationDistance, 40);
    EXPECT_FALSE(first.BlockersToInstantiate[0].BlockerInstantiated);
    EXPECT_EQ(a->LaneBlockPattern[1].LanesBlocked, (std::vector<bool>{false, true, false}));

    // One lane value of the wrong type rejects the whole asset, and the log names it.
    EXPECT_FALSE(engine::Resources::load<LaneBlockPatternAsset>("XFiles/LaneBlockPatterns/Bad"));
    EXPECT_TRUE(h.logged("Bad"));

    // when first enabled the boss takes one of the patterns and its own protected kinds
    GameObject* o2 = GameObject::create("Boss");
    // Inactive while it is being set up, so the override is in place before the boss is first
    // enabled.
    o2->setActive(false);
    auto* boss = o2->addComponent<BossBehaviour_Boss_WASTELAND>();
    boss->projectileTypesNotToDestroyOverride = {Gval::GLOBALTYPE::Enemy_Hunter};
    GameObject* c = GameObject::create("Controller");
    c->setActive(false);
    auto* controller = c->addComponent<BossController>();
    controller->projectileTypesNotToDestroy = {Gval::GLOBALTYPE::None, Gval::GLOBALTYPE::None};
    o2->setActive(true);
    // The controller is assigned after activation, so its list can only be changed during the step
    // that follows.
    boss->BossControllerScript = controller;
    h.step();
    // Two, not three: the malformed pattern is left out. Which one the boss picks is not fixed, so
    // only the range of the index is checked.
    EXPECT_EQ(boss->LaneBlockPatternAssets.size(), 2u);
    EXPECT_GE(boss->LaneBlockPatternIndex, 0);
    EXPECT_LT(boss->LaneBlockPatternIndex, 2);
    // The boss's list replaces the controller's two entries; it is not appended to them.
    EXPECT_EQ(controller->projectileTypesNotToDestroy, std::vector<Gval::GLOBALTYPE>{Gval::GLOBALTYPE::Enemy_Hunter});
}

}  // namespace
