// The underground boost: the stream's spawner walking its pattern and choosing what to drop, its
// diggers' distances and sides, the digger flying in, following, dodging, exiting and bursting,
// the boost's own routine, and a headless run through the tunnel and out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/enemies/BossFiringPattern.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/road/CustomChunkSpawner.h"
#include "game/run/world/pickups/KoinGeneratorUnderground.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/game/run/world/StandingRoad.h"

namespace runtest {
namespace {

using engine::GameObject;
using engine::Vector3;
using GT = Gval::GLOBALTYPE;

// A scene object standing in as a template: the test keeps it, copies are made from it.
std::shared_ptr<GameObject> templateOf(GameObject* g) {
    // The template is switched off so that it takes no part in the frames the tests step; the
    // tests that check a copy's state expect the spawner to switch that copy on.
    g->setActive(false);
    // The deleter does nothing because the pointer does not own the object. An ordinary deleter
    // would delete a scene object behind the scene's back when the last copy goes.
    return std::shared_ptr<GameObject>(g, [](GameObject*) {});
}

// A spawner on a bare road whose target is a plain object the test moves.
struct Stream : StandingRoad {
    // The base class is constructed before these members, so the harness and its scene already
    // exist when the two objects are created.
    GameObject* tunnel = at("tunnel", Vector3());
    GameObject* target = at("target", Vector3());
    CustomChunkSpawner* spawner = nullptr;
    GameObject* patternObject = nullptr;

    Stream() : StandingRoad(1.0 / 60.0, true) {
        GameObject* s = GameObject::create("spawner");
        // The spawner hangs under the tunnel because what it spawns is parented to the tunnel too,
        // next to it and not under it; the first test checks that parent.
        s->transform()->setParent(tunnel->transform());
        spawner = s->addComponent<CustomChunkSpawner>();
    }
    // Gives the spawner its pattern. It must run before StartSpawning, which already works out the
    // first spawning point from it: a first point at z 10 with the spawner at 200 gives 210.
    void pattern(std::vector<Vector3> points) {
        patternObject = GameObject::create("pattern");
        auto* p = patternObject->addComponent<BossFiringPattern>();
        p->ProjectileFiringPositions = std::move(points);
        // This pointer leads to the component but shares the count and the do-nothing deleter of
        // the object's pointer, so releasing it deletes neither of them.
        spawner->CustomSpawningPatternScript = std::shared_ptr<BossFiringPattern>(templateOf(patternObject), p);
    }
    // One frame with the target at z.
    void frameAt(float z) {
        // The target moves before the step, so the spawner's update in that same frame already
        // sees the new z and stands 200 ahead of it.
        target->transform()->setPosition(Vector3(0, 0, z));
        h.step();
    }
    // Positions in spawning order. The list may still hold references to objects that are gone;
    // these read as null and are skipped.
    std::vector<Vector3> spawnedPositions() const {
        std::vector<Vector3> out;
        for (const auto& r : spawner->SpawnedEnemisAndBlocker)
            if (GameObject* g = r.get()) out.push_back(g->transform()->position());
        return out;
    }
};

// Each pattern point is an offset from the anchor of its pass. The first pass is anchored at 200,
// giving z 210, 230 and 250 with the points' own x. The second is anchored at 231, where the
// spawner stood for target z 31, so its first point falls at 231 + 10 = 241.
TEST(UndergroundTest, TheSpawnerWalksItsPatternAndAnchorsEachPassWhereItStands) {
    Stream s;
    s.spawner->EnemyObjects = {templateOf(GameObject::create("enemy"))};
    s.spawner->BlockerObjets = {templateOf(GameObject::create("blocker"))};
    // With no diggers wanted on view, the spawner needs no digger template, and this test gives it
    // none.
    s.spawner->HowManyDrivingEnemiesOnView = 0;
    s.pattern({{0, 0, 10}, {5, 0, 30}, {-5, 0, 50}});
    s.spawner->StartSpawning(s.target);
    EXPECT_EQ(s.spawner->transform()->position(), Vector3(0, 0, 200));
    EXPECT_EQ(s.spawner->NextSpawningPoint, Vector3(0, 0, 210));

    s.frameAt(5);  // spawner at 205: nothing due yet
    EXPECT_TRUE(s.spawnedPositions().empty());
    s.frameAt(11);
    s.frameAt(31);
    s.frameAt(51);  // the last point: the next pass starts at the spawner, then 231
    // The target stays at 51 on purpose: the spawner is at 251 and 241 is already behind it, so
    // only the limit of one spawn a frame held the fourth object back.
    s.frameAt(51);  // at most one a frame, the fourth comes now
    const std::vector<Vector3> expected = {{0, 0, 210}, {5, 0, 230}, {-5, 0, 250}, {0, 0, 241}};
    EXPECT_EQ(s.spawnedPositions(), expected);
    for (const auto& r : s.spawner->SpawnedEnemisAndBlocker)
        EXPECT_EQ(r->transform()->parent(), s.tunnel->transform());
}

TEST(UndergroundTest, TheSpawnerStopsOnce1000BeyondItsStartAndLeavesWhatItSpawned) {
    Stream s;
    s.spawner->BlockerObjets = {templateOf(GameObject::create("blocker"))};
    s.spawner->ChanceToRandomEnemy = 0;
    // A blocker share is asked for, but a draw of 0 still picks an enemy even at weight 0. Using
    // the same template for both lists makes either outcome valid.
    s.spawner->EnemyObjects = s.spawner->BlockerObjets;
    s.spawner->DrivingEnemyPrefabs = {templateOf(GameObject::create("digger"))};
    s.spawner->DrivingEnemiesDrivingDistances = {40};
    // The wait is shorter than one frame (0.01 against 1/60, about 0.017), so a single step is
    // enough for a digger to come due. Both the running value and the one it is restored from are
    // set.
    s.spawner->HowFastToSpawnNewDrivingEnemy = 0.01f;
    s.spawner->OriginalHowFastToSpawnNewDrivingEnemy = 0.01f;
    s.pattern({{0, 0, 1}});
    s.spawner->StartSpawning(s.target);  // start point at 200: spawning ends past target z 1200
    s.frameAt(1199);
    ASSERT_EQ(s.spawner->SpawnedDrivingEnemies.size(), 1u);
    EXPECT_EQ(s.spawner->SpawnedEnemisAndBlocker.size(), 1u);
    // Destruction is only requested here; the object goes at the end of a frame. The reference
    // then reads null while its entry stays in the list until the spawner prunes it.
    engine::destroy(s.spawner->SpawnedDrivingEnemies[0].get());
    s.frameAt(1201);  // spent: it is gone by the next frame, but stays listed
    // The baseline is taken after the frame that passed the limit, so the comparison below covers
    // only what a spent stream does.
    const size_t spawned = s.spawner->SpawnedEnemisAndBlocker.size();
    s.frameAt(1300);
    EXPECT_EQ(s.spawner->SpawnedEnemisAndBlocker.size(), spawned);
    EXPECT_EQ(s.spawner->SpawnedDrivingEnemies.size(), 1u) << "a spent stream no longer prunes its diggers";
    EXPECT_EQ(s.spawner->transform()->position().z, 1500) << "it still runs ahead of the target";

    // switched off, it takes its objects with it
    GameObject* left = s.spawner->SpawnedEnemisAndBlocker[0].get();
    s.spawner->gameObject()->setActive(false);
    // No frame is stepped after the switch-off, so the object is marked for destruction but still
    // there, and the raw pointer can be read.
    EXPECT_TRUE(left->destroyPending());
    EXPECT_TRUE(s.spawner->SpawnedEnemisAndBlocker.empty());
}

// The draw r runs over the whole numbers from 0 to the sum of both weights, and r up to the enemy
// weight means an enemy. The enemy share is therefore (enemy + 1) / (enemy + blocker + 1): with 5
// and 5, r is one of 11 values and 0 to 5 are enemies, giving 6/11.
TEST(UndergroundTest, TheSpawnerChoosesEnemiesAndBlockersByWeight) {
    struct Case { int enemyWeight, blockerWeight; double enemyShare; };
    const Case cases[] = {
        {0, 5, 1.0 / 6},   // r = 0 is still an enemy
        {5, 0, 1.0},       // every draw an enemy
        {5, 5, 6.0 / 11},  // the defaults
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemyWeight << "/" << c.blockerWeight);
        Stream s;
        // A fixed seed makes the counts repeat from run to run, so the tolerance below cannot fail
        // by chance on some runs only.
        engine::Random::initState(7);
        GameObject* enemy = GameObject::create("enemy");
        // The mover component serves as the mark that tells enemy copies from blocker copies when
        // they are counted; the blocker template has none.
        enemy->addComponent<MoveRigidBody>();
        s.spawner->EnemyObjects = {templateOf(enemy)};
        s.spawner->BlockerObjets = {templateOf(GameObject::create("blocker"))};
        s.spawner->ChanceToRandomEnemy = c.enemyWeight;
        s.spawner->ChanceToRandomObject = c.blockerWeight;
        s.spawner->HowManyDrivingEnemiesOnView = 0;
        // The target travels to z 6000 in this test, far past the usual stop at 1000 beyond the
        // start, so the limit is pushed out of reach.
        s.spawner->DistanceToStopSpawning = 1e6f;
        s.pattern({{0, 0, 1}});
        s.spawner->StartSpawning(s.target);
        const int n = 1200;
        // The spawner is updated directly, without whole frames. The target advances 5 a turn
        // while the pattern advances 1, so a point is due on each turn and exactly n objects are
        // expected.
        for (int i = 1; i <= n; ++i) {
            s.target->transform()->setPosition(Vector3(0, 0, float(i) * 5));
            s.spawner->update();
        }
        int enemies = 0;
        for (const auto& r : s.spawner->SpawnedEnemisAndBlocker)
            if (r->getComponent<MoveRigidBody>()) ++enemies;
        ASSERT_EQ(s.spawner->SpawnedEnemisAndBlocker.size(), size_t(n));
        // With 1200 draws the standard deviation of the share is about 0.014 at 6/11, so 0.04
        // leaves room for chance while still telling 1/6, 6/11 and 1 apart.
        EXPECT_NEAR(double(enemies) / n, c.enemyShare, 0.04);
    }
}

// Negative speed is toward the player. The spawner holds the authored speed between
// MaximumSpeedTowardsPlayer and 0: -50 becomes -30, -10 stays as it is, and 20, which would drive
// away, becomes 0.
TEST(UndergroundTest, ASpawnedMoverDrivesTowardThePlayerNoFasterThanTheLimitAndNeverAway) {
    struct Case { float authored, expected; };
    const Case cases[] = {{-50, -30}, {-10, -10}, {20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authored);
        Stream s;
        GameObject* enemy = GameObject::create("enemy");
        enemy->addComponent<MoveRigidBody>()->speed = c.authored;
        s.spawner->EnemyObjects = {templateOf(enemy)};
        // With no blocker weight each draw is an enemy, so the single spawned object is sure to
        // carry the mover read below, and no blocker template is needed.
        s.spawner->ChanceToRandomObject = 0;
        s.spawner->MaximumSpeedTowardsPlayer = -30;
        s.spawner->HowManyDrivingEnemiesOnView = 0;
        s.pattern({{0, 0, 1}});
        s.spawner->StartSpawning(s.target);
        s.frameAt(5);
        ASSERT_EQ(s.spawner->SpawnedEnemisAndBlocker.size(), 1u);
        EXPECT_FLOAT_EQ(s.spawner->SpawnedEnemisAndBlocker[0]->getComponent<MoveRigidBody>()->speed, c.expected);
    }
}

TEST(UndergroundTest, DiggersTakeTheFreeDistancesInTurnAndAlternateSides) {
    Stream s;
    GameObject* digger = GameObject::create("digger");
    digger->addComponent<KoinGeneratorUnderground>();
    s.spawner->DrivingEnemyPrefabs = {templateOf(digger)};
    s.spawner->DrivingEnemiesDrivingDistances = {40, 60, 80};
    s.spawner->HowManyDrivingEnemiesOnView = 3;
    s.spawner->HowFastToSpawnNewDrivingEnemy = 0.01f;
    s.spawner->OriginalHowFastToSpawnNewDrivingEnemy = 0.01f;
    // The only pattern point lies a million units ahead, so the target, standing at 0, never makes
    // an obstacle due and only diggers appear.
    s.pattern({{0, 0, 1e6f}});
    s.spawner->StartSpawning(s.target);
    const float distances[] = {40, 60, 80}, sides[] = {-30, 30, -30};
    // One digger comes per frame. DrivingEnemySpawnPositionX keeps the side used last, so it has
    // to be read after each step, before the next digger flips it.
    for (int i = 0; i < 3; ++i) {
        s.frameAt(0);
        EXPECT_FLOAT_EQ(s.spawner->DrivingEnemySpawnPositionX, sides[i]);
    }
    ASSERT_EQ(s.spawner->SpawnedDrivingEnemies.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto* d = s.spawner->SpawnedDrivingEnemies[i]->getComponent<KoinGeneratorUnderground>();
        EXPECT_FLOAT_EQ(d->DistanceFromFollowTarget, distances[i]);
        EXPECT_FLOAT_EQ(d->ModelTargetDistanceZ, distances[i]);
        EXPECT_TRUE(d->gameObject()->activeSelf());
    }
    // The digger at 60 is taken from the middle of the list, so the free distance is neither the
    // first nor the last. The replacement is appended, which leaves the order 40, 80, 60.
    engine::destroy(s.spawner->SpawnedDrivingEnemies[1].get());
    s.frameAt(0);  // gone at the end of this frame
    s.frameAt(0);  // dropped from the list
    s.frameAt(0);  // and replaced
    ASSERT_EQ(s.spawner->SpawnedDrivingEnemies.size(), 3u);
    EXPECT_FLOAT_EQ(s.spawner->SpawnedDrivingEnemies[2]->getComponent<KoinGeneratorUnderground>()->DistanceFromFollowTarget, 60)
        << "40 and 80 are still driven";
    // The side goes on alternating from the third digger's -30; it is not tied to the distance or
    // to the side of the digger that was replaced.
    EXPECT_FLOAT_EQ(s.spawner->DrivingEnemySpawnPositionX, 30);
}

// A digger on a bare road, following a plain object; one frame is one physics step.
struct Digging : StandingRoad {
    GameObject* follow = at("follow", Vector3());
    GameObject* model = nullptr;
    KoinGeneratorUnderground* digger = nullptr;

    // At 0.02 a frame and a run speed of 50 the road passes 1 unit a frame, the base of the
    // expected numbers in the tests below.
    Digging() : StandingRoad(0.02, true) {
        Gval::initialize();  // the blocker and enemy layers
        vehicle->currentCameraSpeed = 50;
        GameObject* d = GameObject::create("digger");
        d->setLayer(engine::LayerMask::nameToLayer("Object"));
        auto* rb = d->addComponent<engine::Rigidbody>();
        rb->setIsKinematic(true);
        rb->setUseGravity(false);
        // The trigger sphere senses what lies ahead. The box is the solid body and starts
        // disabled; the digger enables it itself once its model is near.
        d->addComponent<engine::SphereCollider>()->setIsTrigger(true);
        d->addComponent<engine::BoxCollider>()->setEnabled(false);
        model = GameObject::create("model");
        model->transform()->setParent(d->transform());
        digger = d->addComponent<KoinGeneratorUnderground>();
        digger->model = model;
        // A curve that is 0 throughout adds no height to the fly-in, so the model's distance
        // shrinks by the same amount each frame and can be worked out exactly.
        digger->ModelInToPositionCurvatureY = engine::AnimationCurve({{0, 0}, {1, 0}});
        digger->ModelExitCurvature = engine::AnimationCurve({{0, 1}, {1000, 1}});
        digger->followObject = follow;
        // The digger keeps 40 ahead of what it follows. Its model starts 30 to the side and 40
        // behind, so it has sqrt(30² + 40²) = 50 to fly.
        digger->SetStartValues(40, Vector3(-30, 0, -40), nullptr);
    }
    // The model is a child of the digger, so its local position is what remains of the fly-in; 0
    // means it is in place.
    float modelDistance() const { return model->transform()->localPosition().magnitude(); }
};

TEST(UndergroundTest, ADiggerFliesInAtOneAndAHalfTimesTheRunSpeedAndFollowsAtItsDistance) {
    Digging d;
    EXPECT_FLOAT_EQ(d.modelDistance(), 50);
    d.h.step();
    // One frame of fly-in covers 0.02 * 50 * 1.5 = 1.5, leaving 48.5.
    EXPECT_NEAR(d.modelDistance(), 50 - 0.02f * 50 * 1.5f, 1e-3);
    EXPECT_FALSE(d.digger->getComponent<engine::BoxCollider>()->enabled());
    while (d.modelDistance() >= 10) d.h.step();
    EXPECT_TRUE(d.digger->getComponent<engine::BoxCollider>()->enabled()) << "solid once within 10";
    EXPECT_FALSE(d.digger->ModelInPosition);
    // At 1.5 a frame the model is first under 10 at 9.5, after 27 frames. Seven more would bring
    // it home, so 20 leave a margin.
    for (int i = 0; i < 20; ++i) d.h.step();
    EXPECT_TRUE(d.digger->ModelInPosition);
    EXPECT_EQ(d.model->transform()->localPosition(), Vector3());
    // The sensing sphere is pushed forward with the run speed, here to 0.3 * 50 = 15, so a faster
    // run looks further ahead.
    EXPECT_FLOAT_EQ(d.digger->getComponent<engine::SphereCollider>()->center().z, 0.3f * 50);

    // it keeps 40 ahead of whatever it follows
    d.follow->transform()->setPosition(Vector3(0, 0, 500));
    d.h.step(2);
    EXPECT_NEAR(d.digger->myRigidbody->position().z, 540, 1e-3);
}

TEST(UndergroundTest, ADiggerSmashesWhatItMeetsFlyingInAndDodgesItOnceInPlace) {
    Digging d;
    GameObject* blocker = StandingRoad::at("blocker", Vector3(0, 0, 5));
    blocker->setLayer(engine::LayerMask::nameToLayer("Blocker"));
    blocker->addComponent<engine::BoxCollider>();
    blocker->addComponent<Blocker>();
    // The trigger callback is called by hand, so the outcome does not depend on the physics step
    // finding the overlap.
    d.digger->onTriggerEnter(blocker->getComponent<engine::BoxCollider>());
    EXPECT_TRUE(blocker->getComponent<Blocker>()->destroyed) << "smashed on the way in";
    EXPECT_FLOAT_EQ(d.digger->TargetXPos, 0);

    // The flag is set directly in place of flying the model in; it alone decides between smashing
    // an obstacle and dodging it.
    d.digger->ModelInPosition = true;
    GameObject* second = StandingRoad::at("blocker2", Vector3(0, 0, 5));
    second->setLayer(engine::LayerMask::nameToLayer("Blocker"));
    auto* box = second->addComponent<engine::BoxCollider>();
    second->addComponent<Blocker>();
    d.digger->onTriggerEnter(box);
    EXPECT_FALSE(second->getComponent<Blocker>()->destroyed) << "in place it only changes lane";
    // Either side lane is accepted, so only the distance from the middle is compared.
    EXPECT_EQ(std::fabs(d.digger->TargetXPos), 10);
    d.digger->onTriggerEnter(box);
    EXPECT_FLOAT_EQ(d.digger->TargetXPos, 0) << "from a side lane back to the middle";

    // its lateral position moves toward the lane at half the run speed
    d.digger->TargetXPos = 10;
    d.digger->CurrentXPos = 0;
    d.h.step();
    // Half the run speed for one frame is 0.02 * 50 * 0.5 = 0.5, so the change to a lane 10 away
    // takes about 20 frames.
    EXPECT_NEAR(d.digger->CurrentXPos, 0.02f * 50 * 0.5f, 1e-4);
}

// The exit starts when the digger itself, not the object it follows, has passed the turn point.
// With the follow object at 0 it drives at 40, short of 100; with it at 80 it drives at 120. The
// sign of its x then chooses the side.
TEST(UndergroundTest, ADiggerVeersOffTowardItsSidePastTheTurnPoint) {
    struct Case { float x; float dir; };
    const Case cases[] = {{-10, -1}, {10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Digging d;
        GameObject* turn = StandingRoad::at("turn", Vector3(0, 0, 100));
        d.digger->TurnToTunnelsPoint = turn;
        // Current and target x are set together so that no lane change is under way when the exit
        // side is chosen.
        d.digger->CurrentXPos = d.digger->TargetXPos = c.x;
        d.h.step(2);
        EXPECT_FALSE(d.digger->ModelExiting);
        d.follow->transform()->setPosition(Vector3(0, 0, 80));  // the digger drives at 120
        d.h.step(3);
        EXPECT_TRUE(d.digger->ModelExiting);
        EXPECT_FLOAT_EQ(d.digger->DirToExit, c.dir);
        const float x = d.digger->CurrentXPos;
        d.digger->TargetXPos = x + c.dir * 100;  // a lane far out, so only the drift counts
        d.h.step();
        EXPECT_GT((d.digger->CurrentXPos - x) * c.dir, 0) << "drifts toward its exit";
    }
}

TEST(UndergroundTest, ADestroyedDiggerBurstsIntoKoins) {
    Digging d;
    // The prefab is parked 100 below the road, so a copy found at the digger's position cannot be
    // mistaken for it.
    GameObject* burst = StandingRoad::at("burst", Vector3(0, -100, 0));
    burst->addComponent<engine::BoxCollider>();  // marks the burst's copies
    d.digger->GameplayKoinBurstPrefab = std::shared_ptr<GameObject>(burst, [](GameObject*) {});
    d.digger->CurrentXPos = d.digger->TargetXPos = 10;
    // The digger keeps 40 ahead, so 260 puts it at z 300. That position is asserted first because
    // the burst is expected at the same place.
    d.follow->transform()->setPosition(Vector3(0, 0, 260));
    d.h.step(2);
    ASSERT_LT((d.digger->myRigidbody->position() - Vector3(10, 0, 300)).magnitude(), 1e-3f);
    EXPECT_TRUE(d.digger->DestroyObject());
    EXPECT_TRUE(d.digger->gameObject()->destroyPending());
    int bursts = 0;
    // The prefab and the digger carry a box collider as well, and the digger is still only pending
    // destruction, so both are left out of the count by pointer.
    for (engine::BoxCollider* b : engine::findObjectsOfType<engine::BoxCollider>())
        if (GameObject* g = b->gameObject(); g != burst && g != d.digger->gameObject()) {
            ++bursts;
            EXPECT_LT((g->transform()->position() - Vector3(10, 0, 300)).magnitude(), 1e-3f);
        }
    EXPECT_EQ(bursts, 1);
}

// ---- the boost on the run's own content ----

TEST(UndergroundContentTest, TheGeneratorReproducesTheCommittedTunnel) {
    // The script runs from the source tree and needs python3 on the path. A missing interpreter
    // gives a non-zero status too, just like output that differs.
    std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_underground.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_underground.py and commit its output";
}

TEST(UndergroundContentTest, TheTunnelCarriesItsExecuterSpawnerAndDiggers) {
    testsupport::Harness::Options o;
    o.boot = true;
    testsupport::Harness h(o);
    auto tunnel = ResLoad::loadPrefab("Objects/SPECIAL_CHUNKS/Terrain_Chunk_Underground");
    ASSERT_TRUE(tunnel);
    EXPECT_TRUE(tunnel->getComponent<SkillExecuter>());
    ASSERT_GT(tunnel->transform()->childCount(), 0);
    // The spawner is expected on the tunnel's first child, and the run test below finds it by the
    // same index. Reordering the children would break both.
    auto* spawner = tunnel->transform()->getChild(0)->gameObject()->getComponent<CustomChunkSpawner>();
    ASSERT_TRUE(spawner);
    EXPECT_FALSE(spawner->EnemyObjects.empty());
    EXPECT_FALSE(spawner->BlockerObjets.empty());
    EXPECT_FALSE(spawner->DrivingEnemiesDrivingDistances.empty());
    EXPECT_TRUE(spawner->TurnToTunnelsPoint);
    ASSERT_FALSE(spawner->DrivingEnemyPrefabs.empty());
    ASSERT_TRUE(spawner->DrivingEnemyPrefabs[0]);
    auto* digger = spawner->DrivingEnemyPrefabs[0]->getComponent<KoinGeneratorUnderground>();
    ASSERT_TRUE(digger);
    EXPECT_TRUE(digger->model);
    EXPECT_TRUE(digger->GameplayKoinBurstPrefab);
    auto patterns = engine::Resources::loadAll<BossFiringPattern>("Prefabs/General/CustomSpawningPatterns");
    ASSERT_FALSE(patterns.empty());
    // A pattern without points would leave the spawner no next point to walk to.
    for (const auto& p : patterns) EXPECT_FALSE(p->ProjectileFiringPositions.empty());
    EXPECT_TRUE(ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Game_Effect_Underground_Buff));
}

class UndergroundRunTest : public RunFixture {
protected:
    // A fatal assertion in a helper leaves only the helper, so each test has to check
    // HasFatalFailure after this call before it uses vehicle or the tunnel.
    void seasonedRun() {
        boot(1.0 / 30.0);
        startRun(Gval::THEME::WOODS, 20);
        vehicle = Gval::mainCharacterController.get();
        ASSERT_TRUE(vehicle);
        ASSERT_TRUE(run->TerrainUnderGround);
    }
    GameObject* blockerAt(Vector3 p) {
        GameObject* b = StandingRoad::at("blocker", p);
        b->setLayer(engine::LayerMask::nameToLayer("Blocker"));
        b->addComponent<engine::BoxCollider>();
        b->addComponent<Blocker>();
        return b;
    }
    Gval::GAMEPLAYTYPE playType() const { return main->PlayStateValuesInfo->GamePlayType; }
    // Null until seasonedRun has started the run and fetched the vehicle.
    MainCharacterController* vehicle = nullptr;
};

TEST_F(UndergroundRunTest, AShortBoostComesBackInTheFrameItBeganAndClearsTwice12FramesApart) {
    seasonedRun();
    ASSERT_FALSE(HasFatalFailure());
    // The vehicle's controller is switched off so that it does not drive on while the clearing
    // frames are counted.
    vehicle->setEnabled(false);
    GameObject* tunnel = run->TerrainUnderGround.get();
    tunnel->transform()->setPosition(Vector3(0, 0, vehicle->transform()->position().z));
    tunnel->setActive(true);
    auto skill = std::make_shared<SkillAsset>(Gval::SKILLTYPE::Boost_Underground_Skill, 10, 0.f, 0.f, 0.f);
    auto activation = std::make_shared<SkillActivation>(skill, nullptr);
    const float z = vehicle->transform()->position().z;
    // The clearing box reaches at least 100 ahead of the vehicle but not 200, so one blocker falls
    // to it and the other stays.
    GameObject* first = blockerAt(Vector3(0, 0, z + 100));
    GameObject* away = blockerAt(Vector3(0, 0, z + 200));  // outside the box
    int calls = 0;
    // Starts as something other than null, so the null expected at the end can only have come from
    // the callback.
    GameObject* heard = tunnel;
    tunnel->getComponent<SkillExecuter>()->ExecuteSkill(activation, [&](GameObject* t) {
        ++calls;
        heard = t;
    });
    EXPECT_EQ(playType(), Gval::GAMEPLAYTYPE::NORMAL);
    EXPECT_TRUE(run->TEMP_TerrainChunks->activeSelf());
    EXPECT_EQ(run->BlockChunkTypeSpawn, Gval::CHUNKTYPE::NONE);
    EXPECT_TRUE(first->destroyPending());
    EXPECT_FALSE(away->destroyPending());
    h->step();
    // Placed after the first clearing, so only the second can remove it. It is held in a Ref,
    // which reads null once the object is gone, because the later check may run after its
    // destruction.
    engine::Ref<GameObject> second = blockerAt(Vector3(0, 0, vehicle->transform()->position().z - 100));
    // With the step before, this makes 11 frames since the boost began: the blocker must still
    // stand and the callback must not have come. The single step after it is the twelfth.
    h->step(10);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->destroyPending());
    EXPECT_EQ(calls, 0);
    h->step();
    EXPECT_TRUE(!second || second->destroyPending()) << "the second clearing comes 12 frames after the first";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard, nullptr);
    EXPECT_FALSE(tunnel->activeSelf());
}

TEST_F(UndergroundRunTest, ARunGoesThroughTheTunnelAndComesOut) {
    seasonedRun();
    ASSERT_FALSE(HasFatalFailure());
    carryVehicle();
    // The frame limit keeps a vehicle that is stuck from hanging the test; the assertion after the
    // loop then reports it.
    for (int i = 0; i < 2000 && vehicle->transform()->position().z < 300; ++i) h->step();
    ASSERT_GE(vehicle->transform()->position().z, 300);
    vehicle->activateBoost(GT::Boost_Underground);
    ASSERT_TRUE(vehicle->isSkillActive(GT::Boost_Underground));
    GameObject* tunnel = run->TerrainUnderGround.get();
    auto* spawner = tunnel->transform()->getChild(0)->gameObject()->getComponent<CustomChunkSpawner>();
    ASSERT_TRUE(spawner);
    EXPECT_EQ(playType(), Gval::GAMEPLAYTYPE::UNDERGROUND);
    EXPECT_FALSE(run->TEMP_TerrainChunks->activeSelf());
    EXPECT_FALSE(run->TEMP_LevelPeaces->activeSelf());
    EXPECT_FLOAT_EQ(vehicle->transform()->position().y, 35);
    ASSERT_TRUE(vehicle->groundLevelTarget);
    // The tunnel's second child is its ground, so this parent shows that the vehicle has left the
    // ordinary road.
    EXPECT_EQ(vehicle->groundLevelTarget->transform()->parent(), tunnel->transform()->getChild(1)) << "on the tunnel ground";

    size_t mostSpawned = 0, mostDiggers = 0;
    bool diggerInPlace = false;
    int frames = 0;
    // The limit of 8000 frames at 1/30 is about 267 seconds of run time, a stop for a boost that
    // does not end. The peaks are gathered during the loop because the spawner's obstacle list is
    // emptied when the tunnel is switched off.
    for (; frames < 8000 && vehicle->isSkillActive(GT::Boost_Any); ++frames) {
        h->step();
        mostSpawned = std::max(mostSpawned, spawner->SpawnedEnemisAndBlocker.size());
        mostDiggers = std::max(mostDiggers, spawner->SpawnedDrivingEnemies.size());
        // An entry may point to a digger already gone but not yet pruned, so each is checked for
        // null before its component is read.
        for (const auto& r : spawner->SpawnedDrivingEnemies)
            if (GameObject* g = r.get())
                if (g->getComponent<KoinGeneratorUnderground>()->ModelInPosition) diggerInPlace = true;
    }
    EXPECT_GT(mostSpawned, 10u) << "the stream laid its obstacles and hunters";
    EXPECT_EQ(mostDiggers, 2u) << "two diggers drive at once";
    EXPECT_TRUE(diggerInPlace);
    EXPECT_FALSE(vehicle->isSkillActive(GT::Boost_Any));
    // The boost began at z 300 or a little beyond, so passing 1790 means that at least about 1490
    // was driven in the tunnel.
    EXPECT_GT(vehicle->transform()->position().z, 300 + 1490) << "it ended at the tunnel's end, after " << frames;
    EXPECT_EQ(playType(), Gval::GAMEPLAYTYPE::NORMAL);
    EXPECT_TRUE(run->TEMP_TerrainChunks->activeSelf());
    EXPECT_TRUE(run->TEMP_LevelPeaces->activeSelf());
    EXPECT_FALSE(tunnel->activeSelf());
    EXPECT_TRUE(spawner->SpawnedEnemisAndBlocker.empty()) << "the stream went with the tunnel";
    EXPECT_FLOAT_EQ(run->boostValue, 0);
    // Two seconds of run time after the boost, since one frame is 1/30.
    h->step(60);
    EXPECT_GT(run->boostValue, 0) << "the meter fills again";
}

}  // namespace
}  // namespace runtest
