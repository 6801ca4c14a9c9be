// The themes' bosses: their firing rules over many turns, the lanes of a double shot, the ring of
// the last shots, the due hanging hunter, the second phase's step, the afraid reaction, the menu
// strip, the ends of the fight and the park boss's jetpack and balloon hunters.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/enemies/Balloon.h"
#include "game/run/enemies/BossBehaviour_BossWoods.h"
#include "game/run/enemies/BossBehaviour_Boss_CITY.h"
#include "game/run/enemies/BossBehaviour_Boss_FILMSET.h"
#include "game/run/enemies/BossBehaviour_Boss_PARK.h"
#include "game/run/enemies/BossBehaviour_Boss_WASTELAND.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/BossFiringPattern.h"
#include "game/run/world/props/RotateObject.h"
#include "tests/game/run/actors/VehicleFixture.h"
#include "tests/support/Harness.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The ground is deliberately not at 0, so a shot height that forgot the ground level would show.
// Shots are expected 115 ahead of the boss in z, at 615.
constexpr float kGround = 2;
constexpr float kBossZ = 500;

// A switched-off scene object standing in for a template.
std::shared_ptr<GameObject> templateObject(const char* name) {
    // The template must be named without a suffix: takeShots looks for "Shot(Clone)" and
    // "LaneShot(Clone)", so the templates themselves are never counted as shots.
    GameObject* o = GameObject::create(name);
    o->setActive(false);
    // The scene owns the object, so the shared_ptr gets a deleter that does nothing; an ordinary
    // deleter would free it a second time.
    return std::shared_ptr<GameObject>(o, [](GameObject*) {});
}

struct Shot {
    std::string kind;  // "Shot" or "LaneShot"
    Vector3 pos;
};

// Every shot placed since the last call, in the order fired; they are removed.
std::vector<Shot> takeShots() {
    std::vector<Shot> out;
    // Shots are gathered first and destroyed after the walk, because removing a root object while
    // its scene's root list is being iterated would disturb the loop.
    std::vector<GameObject*> gone;
    for (engine::Scene* scene : engine::SceneManager::allScenes())
        for (GameObject* root : scene->rootObjects()) {
            const std::string& n = root->name();
            // An object already due for destruction is skipped, so a shot that has run its time is
            // not reported as newly fired.
            if (root->destroyPending() || (n != "Shot(Clone)" && n != "LaneShot(Clone)")) continue;
            // The templates are switched off, so a copy is only live if the firing code switched
            // it on.
            EXPECT_TRUE(root->activeSelf());
            // "(Clone)" has 7 characters: "LaneShot(Clone)" is 15 long and leaves the first 8,
            // "LaneShot".
            out.push_back({n.substr(0, n.size() - 7), root->transform()->position()});
            gone.push_back(root);
        }
    // Immediate removal matters: callers often ask again within the same frame, and a leftover
    // would be counted twice.
    for (GameObject* o : gone) engine::destroyImmediate(o);
    return out;
}

// A boss of the given theme with a vehicle, a character, shot templates and a firing pattern
// with the given lanes; the controller it reads sits on an object of its own, switched off.
struct Bench {
    // The templates are shared by all bosses of one bench, while the references below follow the
    // boss made last. A test that makes a second boss must take what it needs from the first one
    // beforehand.
    std::shared_ptr<GameObject> shot, laneShot, wall, hunter;  // made with the first boss
    engine::Ref<BossController> controller;
    engine::Ref<GameObject> vehicle, character, weapon, sweat;

    template <class T>
    T* make(std::vector<float> lanes = {-10, 0, 10}) {
        // Made on first use and not in a constructor, because the bench is built together with the
        // fixture, before the harness exists.
        if (!shot) {
            shot = templateObject("Shot");
            laneShot = templateObject("LaneShot");
            wall = templateObject("Wall");
            hunter = templateObject("Hunter");
        }
        GameObject* boss = GameObject::create("Boss");
        boss->transform()->setPosition(Vector3(0, kGround, kBossZ));
        boss->addComponent<engine::AudioSource>();
        T* b = boss->addComponent<T>();
        GameObject* c = GameObject::create("Controller");
        // Switched off before the component is added, so the controller only serves as a holder of
        // values such as GroundLevel that the tests set by hand.
        c->setActive(false);
        controller = c->addComponent<BossController>();
        controller->GroundLevel = kGround;
        b->BossControllerScript = controller.get();
        GameObject* p = GameObject::create("Pattern");
        auto* pattern = p->addComponent<BossFiringPattern>();
        // The order of the lanes is the firing order; tests compute the expected lane from the
        // turn number modulo the list's length.
        for (float x : lanes) pattern->ProjectileFiringPositions.push_back(Vector3(x, 0, 0));
        b->BossFiringPatternScript = pattern;
        b->MyTransform = boss->transform();
        b->ProjectileObject = shot;
        b->ProjectileObjectLaneBlocker = laneShot;
        b->EntireLaneBlocker = wall;
        b->RagdollPrefab = hunter;
        vehicle = child(boss, "Vehicle");
        character = child(boss, "Character");
        // The boss's own sound starts enabled and the character's disabled, so the handover at the
        // end of the first phase can be seen on both.
        character->addComponent<engine::AudioSource>()->setEnabled(false);
        weapon = child(character.get(), "Weapon");
        // The weapon and the sweat start hidden, so a test that finds them active knows the boss
        // code switched them on.
        weapon->setActive(false);
        sweat = child(character.get(), "Sweat");
        sweat->setActive(false);
        b->BossVehicle = vehicle->transform();
        b->BossCharacter = character->transform();
        return b;
    }
    static GameObject* child(GameObject* parent, const char* name) {
        GameObject* o = GameObject::create(name);
        // With false the child keeps its local values, so it sits at the parent's origin and local
        // positions in the tests start from zero.
        o->transform()->setParent(parent->transform(), false);
        return o;
    }
};

class BossVariantsTest : public ::testing::Test {
protected:
    void SetUp() override { h = std::make_unique<testsupport::Harness>(); }
    // One firing turn in the next frame.
    void turn(BossBaseBehaviour* b) {
        // An interval of 0 makes the next turn due at once; the boss then refills it with its
        // theme's interval, which the tests read back.
        b->FiringInterval = 0;
        h->step();
    }
    std::unique_ptr<testsupport::Harness> h;
    // Declared after the harness, so it is destroyed before it and its references go while the
    // engine still exists.
    Bench bench;
};

// Exact comparison is fine here: these whole numbers are represented exactly in a float and are
// expected to come through unchanged.
bool onLane(float x) { return x == -10 || x == 0 || x == 10; }

// The woods' and the city's turns: a single shot on the pattern's lane, then perhaps a second
// beside it on chances that build up; the fourth turn after a reset cannot miss.
template <class T>
void checkDoubleShotTurns(BossVariantsTest* t, testsupport::Harness& h, Bench& bench, bool city, float interval) {
    (void)t;
    // The fourth position, 5, lies on none of the three lanes. It exercises the fallback in which
    // the second shot goes to the middle.
    const std::vector<float> lanes{-10, 0, 10, 5};
    T* b = bench.make<T>(lanes);
    h.step();  // started
    takeShots();
    int byChance = 0, byBlockerChance = 0, cityBlockerDouble = 0, sinceDouble = 0;
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE("turn " + std::to_string(i));
        // Both chances are read before the turn, since the turn raises or resets them and the
        // checks below compare against the old values.
        const int ds = b->DoubleShotPossibility, lb = b->LaneBlockerProjectilePossibility;
        b->FiringInterval = 0;
        h.step();
        EXPECT_FLOAT_EQ(b->FiringInterval, interval);
        const std::vector<Shot> shots = takeShots();
        ASSERT_GE(shots.size(), 1u);
        ASSERT_LE(shots.size(), 2u);
        EXPECT_EQ(shots[0].kind, "Shot");
        // The first shot follows the pattern strictly and wraps round: turn 3 fires at x 5 and
        // sets the index to 0, so turn 4 starts again at -10.
        EXPECT_EQ(shots[0].pos, Vector3(lanes[size_t(i) % lanes.size()], kGround, kBossZ + 115));
        EXPECT_EQ(b->FiringPatternIndex, (i + 1) % int(lanes.size()));
        if (shots.size() == 1) {
            // The raised chance is what gets rolled. After a reset to -25 it is 0, 25, 50 and 75
            // on the next four turns and 100 on the fifth, so at most four turns in a row can pass
            // without a double shot.
            EXPECT_LT(ds + 25, 99) << "a chance of 99 or more always fires the second shot";
            EXPECT_EQ(b->DoubleShotPossibility, ds + 25);
            EXPECT_EQ(b->LaneBlockerProjectilePossibility, lb + 10);
            ++sinceDouble;
            EXPECT_LE(sinceDouble, 4);
            continue;
        }
        const Shot& second = shots[1];
        EXPECT_TRUE(onLane(second.pos.x));
        if (onLane(shots[0].pos.x)) {
            EXPECT_NE(second.pos.x, shots[0].pos.x);
        } else {
            EXPECT_EQ(second.pos.x, 0);
        }
        // The value -25 identifies a turn whose double shot came from its own chance: a raised
        // chance starts from -25 at the lowest and so is at least 0.
        if (b->DoubleShotPossibility == -25) {
            ++byChance;
            sinceDouble = 0;
            EXPECT_EQ(b->LaneBlockerProjectilePossibility, lb + 10) << "the double shot keeps the blocker chance";
            // In the woods the double shot is always a lane blocker. In the city that needs a
            // raised blocker chance above 30: counting up from -10, the turns at 0, 10, 20 and 30
            // still give an ordinary shot, the one at 40 a blocker.
            const bool blocker = !city || lb + 10 > 30;
            EXPECT_EQ(second.kind, blocker ? "LaneShot" : "Shot");
            if (city && blocker) ++cityBlockerDouble;
        } else {
            ++byBlockerChance;
            // A second shot from the blocker chance does not reset the double-shot chance, so this
            // turn still counts towards the limit of four.
            ++sinceDouble;
            EXPECT_EQ(b->DoubleShotPossibility, ds + 25);
            EXPECT_EQ(b->LaneBlockerProjectilePossibility, -10);
            EXPECT_EQ(second.kind, "LaneShot");
        }
    }
    // Each kind of second shot must have turned up at least once in the 400 turns, otherwise the
    // checks in its branch would have proved nothing.
    EXPECT_GT(byChance, 0);
    EXPECT_GT(byBlockerChance, 0);
    if (city) {
        EXPECT_GT(cityBlockerDouble, 0);
    }
    // The boss goes before the next theme is tried, because takeShots searches all scenes and
    // would pick up its shots as well.
    engine::destroyImmediate(b->gameObject());
}

TEST_F(BossVariantsTest, CityAndWoodsFireDoubleShotsAndLaneBlockersOnRisingChances) {
    {
        SCOPED_TRACE("city");
        checkDoubleShotTurns<BossBehaviour_Boss_CITY>(this, *h, bench, true, 0.75f);
    }
    {
        SCOPED_TRACE("woods");
        checkDoubleShotTurns<BossBehaviour_BossWoods>(this, *h, bench, false, 0.7f);
    }
}

TEST_F(BossVariantsTest, FilmSetFiresOneShotATurnWithTheBlockerChanceRisingBy20) {
    auto* b = bench.make<BossBehaviour_Boss_FILMSET>();
    h->step();
    takeShots();
    int blockers = 0;
    float lastOrdinaryX = 0;  // the pattern's last lane before the first turn
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE("turn " + std::to_string(i));
        const int lb = b->LaneBlockerProjectilePossibility;
        turn(b);
        EXPECT_FLOAT_EQ(b->FiringInterval, 0.55f);
        const std::vector<Shot> shots = takeShots();
        ASSERT_EQ(shots.size(), 1u) << "never an ordinary and a blocker shot in one turn";
        if (shots[0].kind == "LaneShot") {
            ++blockers;
            // A blocker resets the chance to -20, after which it is rolled at 0, 20, 40, 60 and
            // 80; at 100 the next blocker cannot fail to come.
            EXPECT_EQ(b->LaneBlockerProjectilePossibility, -20);
            // Only ordinary shots update the remembered lane, so after two blockers in a row the
            // second is still measured against the last ordinary shot.
            EXPECT_NE(shots[0].pos.x, lastOrdinaryX) << "the blocker goes beside the last ordinary shot";
        } else {
            EXPECT_LT(lb + 20, 99);
            EXPECT_EQ(b->LaneBlockerProjectilePossibility, lb + 20);
            lastOrdinaryX = shots[0].pos.x;
        }
        // This boss never builds up a double-shot chance, which is why one turn gives exactly one
        // shot.
        EXPECT_EQ(b->DoubleShotPossibility, 0);
    }
    EXPECT_GT(blockers, 0);
    EXPECT_LT(blockers, 300);
}

TEST_F(BossVariantsTest, ParkFiresOrdinaryShotsOneAndAHalfHigher) {
    auto* b = bench.make<BossBehaviour_Boss_PARK>();
    h->step();
    // Six turns go through the three lanes twice, so the wrap of the pattern is covered; the
    // height expected is 2 + 1.5 = 3.5.
    for (int i = 0; i < 6; ++i) {
        turn(b);
        EXPECT_FLOAT_EQ(b->FiringInterval, 0.7f);
        const std::vector<Shot> shots = takeShots();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].kind, "Shot");
        EXPECT_EQ(shots[0].pos, Vector3(float(-10 + 10 * (i % 3)), kGround + 1.5f, kBossZ + 115));
    }
}

TEST_F(BossVariantsTest, TheFirstShotComesThreeSecondsAfterTheBossAppears) {
    bench.make<BossBehaviour_Boss_CITY>();
    // At 60 steps a second this is 174 steps, and the 12 further ones end at 3.1 s, so the first
    // shot has to fall between 2.9 and 3.1 s.
    h->step(int(2.9 * 60));
    EXPECT_TRUE(takeShots().empty());
    h->step(12);
    EXPECT_FALSE(takeShots().empty());
}

TEST_F(BossVariantsTest, ADoubleShotGoesToALaneBesideTheLastSingleShot) {
    auto* b = bench.make<BossBehaviour_Boss_CITY>();
    struct Row {
        float lastX;
        std::set<float> lanes;
    };
    // Each row pairs the last single shot's x with every lane the double shot may take. An outer
    // lane leaves the other two, a position off the lanes such as 5 or -3 leaves only the middle,
    // and 0.001 still counts as the middle lane, so lanes are matched with a tolerance.
    const Row rows[] = {{0, {-10, 10}}, {-10, {0, 10}}, {10, {-10, 0}}, {5, {0}}, {0.001f, {-10, 10}}, {-3, {0}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lastX);
        b->LastFiredProjectilePosition = Vector3(r.lastX, kGround, 0);
        b->FiringPatternIndex = 1;
        std::set<float> seen;
        // Attack is called directly, without chances or timers. The 40 tries give each allowed
        // lane room to appear, as the comparison of sets fails on a missing lane as well as on a
        // stray one.
        for (int i = 0; i < 40; ++i) {
            b->Attack(true, bench.laneShot);
            for (const Shot& s : takeShots()) seen.insert(s.pos.x);
        }
        EXPECT_EQ(seen, r.lanes);
        EXPECT_EQ(b->FiringPatternIndex, 1) << "a double shot leaves the pattern where it was";
        EXPECT_EQ(b->LastFiredProjectilePosition.x, r.lastX);
    }
}

TEST_F(BossVariantsTest, TheLastThreeShotsAreKeptInARingAndEachGoesAfterFiveSeconds) {
    auto* b = bench.make<BossBehaviour_Boss_CITY>({-10, 0, 10, 5});
    b->FiringInterval = 1000;  // no timed shots meanwhile
    // Four shots into three slots: -10, 0 and 10 fill slots 0 to 2, then 5 overwrites slot 0 and
    // the index moves on to 1.
    for (int i = 0; i < 4; ++i) b->Attack(false, bench.shot);
    EXPECT_EQ(b->LastFiredProjectilesIndex, 1);
    const float xs[] = {5, 0, 10};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(b->LastFiredProjectiles[size_t(i)]);
        EXPECT_EQ(b->LastFiredProjectiles[size_t(i)]->transform()->position().x, xs[i]);
    }
    // The lifetime is bracketed: still there after 294 steps (4.9 s), gone after 306 (5.1 s). The
    // references read as empty once their objects are destroyed.
    h->step(int(4.9 * 60));
    EXPECT_TRUE(b->LastFiredProjectiles[0]);
    h->step(12);
    for (const auto& shot : b->LastFiredProjectiles) EXPECT_FALSE(shot);
}

TEST_F(BossVariantsTest, ADueHunterTakesTheSingleShotsPlaceAndTheDoubleShotStillFires) {
    for (bool woods : {false, true}) {
        SCOPED_TRACE(woods ? "woods" : "city");
        BossBaseBehaviour* b = woods ? static_cast<BossBaseBehaviour*>(bench.make<BossBehaviour_BossWoods>())
                                     : bench.make<BossBehaviour_Boss_CITY>();
        h->step();
        takeShots();
        // The turn adds 25 before rolling, which gives 100.
        b->DoubleShotPossibility = 75;  // the second shot cannot miss
        b->ReleaseRagdoll = true;
        turn(b);
        EXPECT_FALSE(b->ReleaseRagdoll);
        const std::vector<Shot> shots = takeShots();
        // The hunter replaces the ordinary shot, so the one shot found is the double shot.
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_NE(shots[0].pos.x, -10) << "the double shot goes beside the hunter's lane";
        // The hunter uses up its place in the pattern like a shot would: the index moves on and
        // its lane becomes the last fired position, which is what steers the double shot away from
        // -10.
        EXPECT_EQ(b->FiringPatternIndex, 1);
        EXPECT_EQ(b->LastFiredProjectilePosition.x, -10);
        // where the hanging hunter is made, it hangs on the row's lane
        if (GameObject* hunter = GameObject::find("Hunter(Clone)")) {
            EXPECT_EQ(hunter->transform()->position(), Vector3(-10, 0.75f, kBossZ + 115));
        }
        engine::destroyImmediate(b->gameObject());
    }
}

// The second phase's step, the same for every theme: the jump out of the wreck, the fall-back,
// the jump height and the lane-change cool-down.
template <class T>
void checkPhaseTwoStep(testsupport::Harness& h, Bench& bench) {
    T* b = bench.make<T>();
    // With if constexpr the assignment is left out when the template is built for another theme,
    // so those classes need no such member.
    if constexpr (std::is_same_v<T, BossBehaviour_Boss_WASTELAND>) b->FiringStartDelay = 0;
    h.step();
    // The phase is set by hand instead of through KillBoss, so that only the per-frame step is
    // tested, with all timers still at their starting values.
    b->BossInternalState = BossBaseBehaviour::BOSSINTERNALSTATE::PHASE_TWO;
    b->BossCharacterIsJumpingOff = true;
    // The curve climbs 10 units a second for half a second, so expected heights follow directly
    // from the frame count.
    b->BossCharacterJumpsOutCurvature = engine::AnimationCurve::Linear(0, 0, 0.5f, 5);
    engine::Transform* c = bench.character->transform();
    const float dt = 1.0f / 60;
    h.step(10);
    // The height is read before the time is advanced, so it lags one frame: after 10 frames it is
    // 9 / 60 * 10 = 1.5, while the curve time already stands at 10 / 60.
    EXPECT_NEAR(c->localPosition().y, 9 * dt * 10, 1e-3f);
    EXPECT_NEAR(b->JumpingOffCurveTime, 10 * dt, 1e-4f);
    // Falling back runs at 3.5 a second, about -0.583 after 10 frames.
    EXPECT_NEAR(b->BossCharacterFallingBehindPosition, -10 * dt * 3.5f, 1e-4f);
    EXPECT_NEAR(b->LaneChangeDisabledTime, -10 * dt, 1e-4f);
    int frames = 10;
    // The limit of 60 frames keeps a jump that never ends from hanging the test.
    while (b->BossCharacterIsJumpingOff && frames < 60) {
        h.step();
        ++frames;
    }
    // Half a second is 30 frames; one more is allowed because the summed frame times may fall just
    // short of 0.5.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    // The curve ends at 5, so the landing must set the height itself.
    EXPECT_EQ(c->localPosition().y, 0) << "the jump out ends on the road";
    EXPECT_LT(engine::Quaternion::Angle(c->localRotation(), engine::Quaternion::Euler(0, -180, 0)), 10);
    EXPECT_LT(c->localScale().x, 0.8f);
    EXPECT_GT(c->localScale().x, 0.75f);
    const float scale = c->localScale().x;
    h.step();
    EXPECT_EQ(c->localScale().x, scale) << "the shrinking stops with the jump out";

    // once within reach the boss stops falling back; a jump lifts it to the jump curve's height
    b->BossCharacterIsNowInKnockOutDistance = true;
    GameObject* jumper = GameObject::create("Jumper");
    // The object is switched off so that the jump curve does not move on and its height stays at
    // the 3 set here.
    jumper->setActive(false);
    auto* curve = jumper->addComponent<JumpAnimationCurve>();
    curve->yPosition = 3;
    b->JumpAnimationCurveScript = curve;
    b->jumping = true;
    const float back = b->BossCharacterFallingBehindPosition;
    h.step();
    // Exact equality is meant: within reach not even a small step back may be added.
    EXPECT_EQ(b->BossCharacterFallingBehindPosition, back);
    EXPECT_EQ(c->localPosition().y, 3);
    EXPECT_TRUE(takeShots().empty()) << "no shots in the second phase";
    engine::destroyImmediate(b->gameObject());
    engine::destroyImmediate(jumper);
}

// Each call destroys its own boss and jumper, which lets the five themes share one harness.
TEST_F(BossVariantsTest, EveryThemesSecondPhaseJumpsOutFallsBackAndJumps) {
    { SCOPED_TRACE("city"); checkPhaseTwoStep<BossBehaviour_Boss_CITY>(*h, bench); }
    { SCOPED_TRACE("film set"); checkPhaseTwoStep<BossBehaviour_Boss_FILMSET>(*h, bench); }
    { SCOPED_TRACE("park"); checkPhaseTwoStep<BossBehaviour_Boss_PARK>(*h, bench); }
    { SCOPED_TRACE("wasteland"); checkPhaseTwoStep<BossBehaviour_Boss_WASTELAND>(*h, bench); }
    { SCOPED_TRACE("woods"); checkPhaseTwoStep<BossBehaviour_BossWoods>(*h, bench); }
}

TEST_F(BossVariantsTest, TheFirstScareStartsTheSweatAndThrowsTheWeaponOnce) {
    auto* b = bench.make<BossBehaviour_BossWoods>();
    b->chainsaw = bench.weapon;
    b->SweatingEffect = bench.sweat;
    b->Afraid();
    EXPECT_TRUE(bench.sweat->activeSelf());
    EXPECT_FALSE(b->chainsaw) << "the thrown weapon is no longer the boss's";
    // a weapon the boss held again would not be thrown a second time
    b->chainsaw = Bench::child(bench.character.get(), "Axe");
    // The weapon is set again here, so the second scare must be held back by something other than
    // a missing weapon.
    b->Afraid();
    EXPECT_TRUE(b->chainsaw);
}

TEST_F(BossVariantsTest, StripForMenuStopsTheWheelsOfTheFilmSetAndWastelandBosses) {
    auto* f = bench.make<BossBehaviour_Boss_FILMSET>();
    // This call replaces bench.vehicle, so the wheels of both lists hang on the second boss's
    // vehicle; each boss still reaches its own through its list.
    auto* w = bench.make<BossBehaviour_Boss_WASTELAND>();
    for (auto* wheels : {&f->WheelsRotateScripts, &w->WheelsRotateScripts}) {
        for (int i = 0; i < 2; ++i) wheels->push_back(Bench::child(bench.vehicle.get(), "Wheel")->addComponent<RotateObject>());
        wheels->push_back(nullptr);  // a wheel that is gone already
    }
    f->StripForMenu();
    w->StripForMenu();
    // Destruction takes effect with the frame, so the references only read as empty after this
    // step.
    h->step();
    for (auto* wheels : {&f->WheelsRotateScripts, &w->WheelsRotateScripts})
        for (const auto& r : *wheels) EXPECT_FALSE(r);
}

TEST_F(BossVariantsTest, TheWreckOfTheVehicleTurnsTheFightToItsSecondPhase) {
    auto* b = bench.make<BossBehaviour_Boss_CITY>();
    b->Object_Paver_Propane_Tank = bench.weapon;
    // The character starts 4 above its parent's origin, so the 0 expected after KillBoss shows
    // that it was put down on the road.
    bench.character->transform()->setLocalPosition(Vector3(0, 4, -24));
    h->step();
    b->KillBoss();
    EXPECT_EQ(b->BossInternalState, BossBaseBehaviour::BOSSINTERNALSTATE::PHASE_TWO);
    EXPECT_TRUE(b->PhaseOneEnded);
    EXPECT_FALSE(b->Defeated);
    // No step has run since KillBoss, so the vehicle still exists and is only marked for
    // destruction.
    EXPECT_TRUE(bench.vehicle->destroyPending());
    EXPECT_TRUE(b->BossCharacterIsJumpingOff);
    EXPECT_EQ(bench.character->transform()->localPosition().y, 0);
    EXPECT_TRUE(bench.weapon->activeSelf());
    EXPECT_FALSE(b->gameObject()->getComponent<engine::AudioSource>()->enabled());
    EXPECT_TRUE(bench.character->getComponent<engine::AudioSource>()->enabled());

    // the wasteland's boss may have no weapon
    auto* w = bench.make<BossBehaviour_Boss_WASTELAND>();
    w->KillBoss();
    EXPECT_EQ(w->BossInternalState, BossBaseBehaviour::BOSSINTERNALSTATE::PHASE_TWO);
}

// A boss is beaten once: a second player collider in the step that wrecked the vehicle, or a
// touch after the defeat, changes nothing.
TEST_F(BossVariantsTest, EachEndOfTheFightComesOnce) {
    auto* b = bench.make<BossBehaviour_Boss_FILMSET>();
    h->step();
    b->KillBoss();
    b->KillBoss();  // the same frame
    EXPECT_FALSE(b->Defeated);
    EXPECT_EQ(b->BossInternalState, BossBaseBehaviour::BOSSINTERNALSTATE::PHASE_TWO);
    // The new frame is what lets the next call count: the same call that was ignored above now
    // defeats the boss.
    h->step();
    b->KillBoss();
    EXPECT_TRUE(b->Defeated);

    // the first phase's end after it has run already does nothing
    auto* c = bench.make<BossBehaviour_Boss_CITY>();
    // The phase itself is left at its first value, so it is this flag alone that has to stop
    // KillBoss.
    c->PhaseOneEnded = true;
    c->KillBoss();
    EXPECT_EQ(c->BossInternalState, BossBaseBehaviour::BOSSINTERNALSTATE::PHASE_ONE);
    EXPECT_FALSE(bench.vehicle->destroyPending());
    EXPECT_FALSE(c->BossCharacterIsJumpingOff);

    // a defeated boss stays as it is
    auto* d = bench.make<BossBehaviour_Boss_CITY>();
    d->Defeated = true;
    d->KillBoss();
    EXPECT_EQ(d->BossInternalState, BossBaseBehaviour::BOSSINTERNALSTATE::PHASE_ONE);
    EXPECT_FALSE(bench.vehicle->destroyPending());
}

TEST_F(BossVariantsTest, StartPicksOneOfTheShippedFiringPatterns) {
    auto* b = bench.make<BossBehaviour_Boss_CITY>();
    // The bench's pattern is taken away first, so whatever is found afterwards was chosen by
    // StartRoutine.
    b->BossFiringPatternScript.reset();
    b->StartRoutine();
    EXPECT_EQ(b->MyTransform.get(), b->transform());
    EXPECT_FALSE(b->FiringPatterns.empty());
    ASSERT_TRUE(b->BossFiringPatternScript);
    EXPECT_FALSE(b->BossFiringPatternScript->ProjectileFiringPositions.empty());
}

// ---- in a run: the park's jetpack and balloon hunters, the woods' pace ----

class BossVariantsRunTest : public runtest::VehicleFixture {
protected:
    Bench bench;
};

TEST_F(BossVariantsRunTest, TheParkBossLendsAJetpackAndReleasesItsHuntersUnderBalloons) {
    drive(Gval::THEME::WOODS, 12345, true);
    // A fatal assertion inside drive only leaves drive itself; without this check the test would
    // go on with a run that was never set up.
    if (HasFatalFailure()) return;
    main->userData->setInt(UserData::IntValues::Tuto_JetPack, 1);  // the jetpack's explanation was seen
    auto* b = bench.make<BossBehaviour_Boss_PARK>();
    b->Object_Saw_Hat = bench.weapon;
    b->StartRoutine();
    // This vehicle comes from the run fixture; the boss's own is bench.vehicle.
    EXPECT_TRUE(vehicle->moveFlagCheck(Gval::MovementMode::JetPack));
    ASSERT_TRUE(b->RocketInstance);
    EXPECT_FALSE(bench.controller->DestroyEnemyObjects) << "hunters pass the boss while it drives";
    EXPECT_TRUE(run->KnockOutEnemiesAsProjectilesFlyingForward);

    const size_t balloonsBefore = run->ActiveBalloonObjects.size();
    ASSERT_TRUE(b->BossFiringPatternScript);
    // The lane is read before the turn, since firing moves the index on.
    const float laneX = b->BossFiringPatternScript->ProjectileFiringPositions.at(size_t(b->FiringPatternIndex)).x;
    b->ReleaseRagdoll = true;
    b->FiringInterval = 0;
    h->step();
    EXPECT_FALSE(b->ReleaseRagdoll);
    ASSERT_EQ(run->ActiveBalloonObjects.size(), balloonsBefore + 1);
    // A Ref is held instead of a raw pointer, so that the disappearance of the hunter can be
    // checked later.
    engine::Ref<GameObject> hunter = run->ActiveBalloonObjects.back();
    ASSERT_TRUE(hunter);
    auto* swing = hunter->getComponent<RotateObject>();
    ASSERT_TRUE(swing);
    EXPECT_EQ(swing->axis, Vector3(1, 0, 0));
    EXPECT_EQ(swing->speed, 130);
    EXPECT_EQ(swing->stopAfterDegrees, 90);
    const auto& children = hunter->transform()->children();
    ASSERT_FALSE(children.empty());
    EXPECT_FALSE(children.back()->gameObject()->getComponent<Balloon>());
    EXPECT_LT(engine::Quaternion::Angle(children.back()->localRotation(), engine::Quaternion::Euler(0, 180, 0)), 0.1f);
    EXPECT_NEAR(hunter->transform()->position().x, laneX, 1e-3f);  // on the pattern's lane
    // The step count is derived from the configured frame time, so the 7.1 s hold whatever the
    // frame rate.
    h->step(int(7.1 / h->engine().config().frameTime));
    EXPECT_FALSE(hunter) << "the balloon hunter is gone after 7 s";

    // A reference of its own keeps the check below independent of what KillBoss does with the
    // boss's member.
    engine::Ref<GameObject> rocket = b->RocketInstance;
    b->KillBoss();
    EXPECT_FALSE(vehicle->moveFlagCheck(Gval::MovementMode::JetPack));
    EXPECT_TRUE(rocket->destroyPending());
    EXPECT_TRUE(bench.controller->DestroyEnemyObjects) << "the running boss smashes hunters again";
    EXPECT_FALSE(run->KnockOutEnemiesAsProjectilesFlyingForward);
    EXPECT_TRUE(bench.weapon->activeSelf());
}

TEST_F(BossVariantsRunTest, TheWoodsBossEasesItsPaceForPlayersWithOnlyTheFirstTheme) {
    boot();
    if (HasFatalFailure()) return;
    using IV = UserData::IntValues;
    struct Row {
        int themesOpen, tryouts;
        float interval;
        int tutorialAfter;
    };
    // With one theme open the interval is 1.1 at attempt 5 and 1.3 from attempt 6 on, where the
    // tutorial flag is cleared too; with more themes open it stays at 0.7 however many attempts
    // there were.
    const Row rows[] = {{1, 5, 1.1f, 1}, {1, 6, 1.3f, 0}, {1, 9, 1.3f, 0}, {2, 9, 0.7f, 1}, {3, 1, 0.7f, 1}};
    const Gval::THEME themes[] = {Gval::THEME::WOODS, Gval::THEME::CITY, Gval::THEME::PARK, Gval::THEME::WASTELAND,
                                  Gval::THEME::FILMSET};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.themesOpen) + " themes, attempt " + std::to_string(r.tryouts));
        for (int i = 0; i < 5; ++i)
            main->userData->setInt(IV(int(IV::Progress_THEME_WOODS) + int(themes[i]) - int(Gval::THEME::WOODS)),
                                   i < r.themesOpen ? 0 : -1);
        ASSERT_EQ(main->ThemesUnlockedCount(), r.themesOpen);
        main->userData->setInt(IV::Tuto_Boss_Throw_Enemies, 1);
        auto* b = bench.make<BossBehaviour_BossWoods>();
        // The attempts must be stored before the step that first enables the boss, since the pace
        // is chosen then.
        main->userData->setInt(IV::BossTryouts, r.tryouts);
        h->step();  // first enabled
        EXPECT_FLOAT_EQ(b->DefaultLaneBlockerProjectileFiringIntervalValue, r.interval);
        EXPECT_EQ(main->userData->getInt(IV::Tuto_Boss_Throw_Enemies), r.tutorialAfter);
        b->FiringInterval = 0;
        h->step();
        // The chosen pace must also reach the timer, so one turn is fired and the refilled
        // interval compared.
        EXPECT_FLOAT_EQ(b->FiringInterval, r.interval);
        engine::destroyImmediate(b->gameObject());
    }
}

}  // namespace
