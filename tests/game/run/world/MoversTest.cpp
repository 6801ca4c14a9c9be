// The run's moving objects: travel by physics step, the sweeping and rising obstacles' targets,
// the oscillators' shapes and the pinning components holding their value.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"
#include "game/frame/Main.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/props/KeepLocalScale.h"
#include "game/run/world/props/KeepObjectInPlace.h"
#include "game/run/world/props/KeepOrientation.h"
#include "game/run/world/props/KeepPlayerYXPosition.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/props/LimitVelocity.h"
#include "game/run/world/obstacles/MoveBlockerObectSideBySide.h"
#include "game/run/world/obstacles/MoveBlockerObectUpAndDown.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "game/run/world/props/PingPongPosition.h"
#include "game/run/world/props/PingPongRotation.h"
#include "game/run/world/props/PingPongScale.h"
#include "game/run/world/props/ReturnOrientation.h"
#include "tests/game/run/world/StandingRoad.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// One frame is one physics step; a bare run controller and a player vehicle that stand still.
struct Road : runtest::StandingRoad {
    // At 0.02 s a frame, step(n) lasts n / 50 seconds; the step counts and per-step distances in
    // the tests below rest on this.
    Road() : StandingRoad(0.02, true) {}
    // A moving object at p with a kinematic body.
    GameObject* body(const char* name, Vector3 p) {
        GameObject* o = GameObject::create(name);
        o->transform()->setPosition(p);
        auto* b = o->addComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the body is not moved by forces, so a change of place
        // comes from the component under test.
        b->setIsKinematic(true);
        b->setUseGravity(false);
        return o;
    }
};

TEST(MoversTest, AMoverAdvancesBySTimesMinSOneEachStepInTheSenseOfItsSpeed) {
    // s = step x run speed x |speed| x 0.7; the run speed is chosen so that s comes out exactly
    struct Case { float speed; Vector3 direction; float s; Vector3 after10; };
    // In the first case s is 0.5, so a step covers 0.5 x 0.5 = 0.25 and ten steps 2.5. With s at 2
    // the factor stops at 1: 2 a step, 20 in all.
    const Case cases[] = {
        {15, {0, 0, 1}, 0.5f, {0, 0, 2.5f}},    // 0.25 a step
        {-15, {0, 0, 1}, 0.5f, {0, 0, -2.5f}},  // the sign sends it back down the road
        {15, {0, 0, 1}, 2, {0, 0, 20}},         // above 1 the blend is whole: s a step
        {15, {1, 0, 0}, 0.5f, {2.5f, 0, 0}},    // across the road
        {0, {0, 0, 1}, 0.5f, {0, 0, 0}},        // no speed, no travel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Road road;
        GameObject* car = road.body("car", Vector3(0, 0, 0));
        // Inactive while the component is added and filled in, so that it wakes with the speed and
        // direction of the case and not with its defaults.
        car->setActive(false);
        auto* m = car->addComponent<MoveRigidBody>();
        m->speed = c.speed;  // as authored: its sign is taken when the object wakes
        m->direction = c.direction;
        car->setActive(true);
        // The formula solved for the run speed: s = 0.5 needs 0.5 / 0.21, about 2.38. In the case
        // without speed the run still goes at 10, so a car that stays put does so because of its
        // own speed.
        road.run->GameSpeedWithoutReduceBuff = c.speed == 0 ? 10 : c.s / (0.02f * 15 * 0.7f);
        road.h.step(10);
        EXPECT_LT(Vector3::Distance(car->transform()->position(), c.after10), 1e-3f) << car->transform()->position().z;
        EXPECT_EQ(m->moveObject, c.speed != 0);
    }
}

TEST(MoversTest, AMoverWaitsForTheVehicleWithin200AndThenKeepsGoing) {
    Road road;
    GameObject* car = road.body("car", Vector3(0, 0, 250));
    auto* m = car->addComponent<MoveRigidBody>();
    road.run->GameSpeedWithoutReduceBuff = 1;
    road.h.step(20);
    EXPECT_FALSE(m->moveObject);
    EXPECT_FLOAT_EQ(car->transform()->position().z, 250);

    // 250 - 50.1 = 199.9, just inside the limit of 200.
    road.player->transform()->setPosition(Vector3(0, 0, 50.1f));  // 199.9 behind it
    road.h.step(5);
    EXPECT_TRUE(m->moveObject);
    const float started = car->transform()->position().z;
    EXPECT_GT(started, 250);

    // The car is now about 550 behind the vehicle, out of range again. It must drive on all the
    // same, so the distance only starts a mover and does not stop it.
    road.player->transform()->setPosition(Vector3(0, 0, 800));  // far past it
    road.h.step(5);
    EXPECT_GT(car->transform()->position().z, started);

    // switched off with its object, it stays where it is
    car->setActive(false);
    const float stopped = car->transform()->position().z;
    road.h.step(10);
    EXPECT_FLOAT_EQ(car->transform()->position().z, stopped);
}

// The targets a swinging obstacle sets, in order, until it has set `count`.
template <class Swing>
std::vector<float> targets(Road& road, Swing* swing, int count, bool alongX) {
    std::vector<float> seen;
    // The target already set counts as the first entry, so the caller has to step once beforehand
    // to let the obstacle place itself.
    Vector3 last = swing->targetPos;
    seen.push_back(alongX ? last.x : last.y);
    // Gives up after 2000 frames, 40 s, and then returns fewer than count entries; the caller has
    // to check the size.
    for (int i = 0; i < 2000 && int(seen.size()) < count; ++i) {
        road.h.step();
        if (!(swing->targetPos == last)) {
            last = swing->targetPos;
            seen.push_back(alongX ? last.x : last.y);
        }
    }
    return seen;
}

TEST(MoversTest, SweepingAndRisingObstaclesStartOnTheirMarkedSideAndSwingAsAuthored) {
    struct Case { bool sweep; float mark; float startAt; std::vector<float> targets; };
    const Case cases[] = {
        {true, -1, 15, {-15, -30, -15, -30}},  // from the +x side across, then 15 further out and back
        {true, 0, -15, {15, 30, 15, 30}},
        {false, -1, -5, {5, -5, 5, -5}},       // rises first from D below the authored height 5
        {false, 0, 5, {-5, 5, -5, 5}},         // sinks first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sweep << " " << c.mark);
        Road road;
        road.vehicle->currentCameraSpeed = 0;  // the first step only places it
        // The authored x of 3 must not show in the result: a sweeping obstacle starts at 15 or -15
        // on the road, not at 18 or -12.
        GameObject* o = road.body("obstacle", Vector3(3, 5, 100));
        auto* m = o->addComponent<MoveRigidBody>();
        // With no speed the mover leaves the obstacle at z 100, which the last check of the loop
        // relies on.
        m->speed = 0;  // only the mark is read
        m->direction = Vector3(0, c.mark, 1);
        std::vector<float> seen;
        if (c.sweep) {
            auto* s = o->addComponent<MoveBlockerObectSideBySide>();
            // The side is read through this link, from the y of the mover's direction, so it has
            // to be set before the first step places the obstacle.
            s->moveRigidBodyScript = m;
            road.h.step();
            EXPECT_FLOAT_EQ(o->transform()->position().x, c.startAt);
            // The swing needs the camera to move. It stood still for the first step so that the
            // start could be read before any travel.
            road.vehicle->currentCameraSpeed = 30;
            seen = targets(road, s, 4, true);
        } else {
            auto* s = o->addComponent<MoveBlockerObectUpAndDown>();
            s->moveRigidBodyScript = m;
            road.h.step();
            EXPECT_FLOAT_EQ(o->transform()->position().y, c.startAt);
            road.vehicle->currentCameraSpeed = 30;
            seen = targets(road, s, 4, false);
        }
        // Fatal, because the loop below runs over what was seen: a swing that stopped early would
        // otherwise pass with fewer checks.
        ASSERT_EQ(seen.size(), c.targets.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.targets[i], 0.25f) << i;  // each turn is taken up to 0.1 short
        EXPECT_FLOAT_EQ(o->transform()->position().z, 100);
    }
}

TEST(MoversTest, APunchRunsItsTimeThenTheFistEasesHome) {
    Road road;
    GameObject* fist = GameObject::create("fist");
    // Set before the component is added; this is the place the fist has to come home to, not the
    // origin.
    fist->transform()->setLocalPosition(Vector3(1, 0, 0));
    auto* p = fist->addComponent<PingPongPosition>();
    EXPECT_GE(p->speed, 30);
    EXPECT_LE(p->speed, 50);
    // The reach follows the speed, so 30 to 50 gives 3 to 5.
    EXPECT_FLOAT_EQ(p->distance, p->speed / 10);
    GameObject* target = GameObject::create("target");
    target->transform()->setPosition(Vector3(1, 0, 40));
    p->newPingPong(target);
    // A punch replaces the speed from the start with a fixed 200 and lasts 0.5 s, which is 25
    // steps. The two checks below lie on either side of that, at 20 and 30 steps.
    EXPECT_FLOAT_EQ(p->speed, 200);
    EXPECT_FLOAT_EQ(p->pingpongTime, 0.5f);
    road.h.step(20);  // 0.4 s: still punching, never beyond its reach
    EXPECT_TRUE(p->pingpongenabled);
    EXPECT_LE(Vector3::Distance(fist->transform()->localPosition(), Vector3(1, 0, 0)), p->distance + 1e-3f);
    road.h.step(10);
    EXPECT_FALSE(p->pingpongenabled);
    // Two more seconds for the way back, which is eased and not a jump.
    road.h.step(100);
    EXPECT_LT(Vector3::Distance(fist->transform()->localPosition(), Vector3(1, 0, 0)), 1e-3f);
}

TEST(MoversTest, TheScaleBreathesBetween375And425AndTheRollRocksOnlyInARun) {
    Road road;
    auto* breathe = GameObject::create("balloon")->addComponent<PingPongScale>();
    auto* rock = GameObject::create("sign")->addComponent<PingPongRotation>();
    EXPECT_FLOAT_EQ(rock->shakeCurrValue, 2.2f);
    road.run->vehicleSpeed = 2;  // a roll rate of 1
    // The game state is static and outlives this test, so it is kept here and put back after the
    // loop. The checks in between are EXPECTs, which do not leave the test early.
    const Gval::GAMESTATE was = Main::gameState;
    Main::gameState = Gval::GAMESTATE::MainMenu;
    road.h.step(10);
    EXPECT_LT(Quaternion::Angle(rock->transform()->localRotation(), Quaternion::identity()), 1e-3f);
    Main::gameState = Gval::GAMESTATE::Game;
    // The starting values lie outside the expected ranges on the wrong side, so the first sample
    // replaces all four.
    float lo = 10, hi = 0, rollLo = 10, rollHi = -10;
    for (int i = 0; i < 250; ++i) {  // 5 s
        road.h.step();
        const float s = breathe->transform()->localScale().x;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
        // DeltaAngle turns a small negative roll that reads as 358.9 into -1.1; without it the
        // highest roll would come out near 359.
        const float roll = engine::Mathf::DeltaAngle(0, rock->transform()->localEulerAngles().z);
        rollLo = std::min(rollLo, roll);
        rollHi = std::max(rollHi, roll);
    }
    Main::gameState = was;
    // The scale swings 0.25 either side of 4, and the roll by half of 2.2 either side of 0. The
    // tolerance is there because a frame seldom falls exactly on a turning point.
    EXPECT_NEAR(lo, 3.75f, 0.02f);
    EXPECT_NEAR(hi, 4.25f, 0.02f);
    EXPECT_NEAR(rollLo, -1.1f, 0.05f);
    EXPECT_NEAR(rollHi, 1.1f, 0.05f);
}

TEST(MoversTest, ThePinningComponentsHoldTheirValueAgainstAPush) {
    Road road;
    road.player->transform()->setPosition(Vector3(-10, 3, 40));
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setPosition(Vector3(4, 20, 60));

    auto* scale = GameObject::create("scaled")->addComponent<KeepLocalScale>();
    scale->ScaleToKeep = Vector3(2, 3, 4);
    auto* place = GameObject::create("placed")->addComponent<KeepObjectInPlace>();
    // false keeps the local pose, so the object starts exactly at its parent, 20 high. It has to
    // end at the parent's x and z but at a world height of 7.
    place->transform()->setParent(parent->transform(), false);
    auto* facing = GameObject::create("facing")->addComponent<KeepOrientation>();
    GameObject* follower = road.body("follower", Vector3(0, 0, 90));
    follower->addComponent<KeepPlayerYXPosition>();
    GameObject* part = GameObject::create("part");
    // Placed before LimitVelocity is added, as this is the local position the part must return to
    // after each push.
    part->transform()->setLocalPosition(Vector3(1, 2, 3));
    part->addComponent<LimitVelocity>();

    // Three rounds, because a component that set its value only once, at the start, could pass the
    // first.
    for (int i = 0; i < 3; ++i) {
        // something knocks them all about between frames
        for (engine::Transform* t : {scale->transform(), place->transform(), facing->transform(), part->transform()}) {
            t->setLocalScale(Vector3(9, 9, 9));
            t->setLocalPosition(t->localPosition() + Vector3(5, 5, 5));
            t->setLocalRotation(Quaternion::Euler(30, 60, 90));
        }
        road.h.step();
        // Each object is checked only for what its component pins; the scaled one, for example,
        // may drift in position. The follower takes x and y from the player and keeps its own z of
        // 90.
        EXPECT_EQ(scale->transform()->localScale(), Vector3(2, 3, 4));
        EXPECT_LT(Vector3::Distance(place->transform()->position(), Vector3(4, 7, 60)), 1e-3f);
        EXPECT_LT(Quaternion::Angle(place->transform()->rotation(), Quaternion::identity()), 0.01f);
        EXPECT_LT(Quaternion::Angle(facing->transform()->rotation(), Quaternion::Euler(0, 180, 0)), 0.01f);
        EXPECT_LT(Vector3::Distance(follower->transform()->position(), Vector3(-10, 3, 90)), 1e-3f);
        EXPECT_LT(Vector3::Distance(part->transform()->localPosition(), Vector3(1, 2, 3)), 1e-3f);
    }
}

TEST(MoversTest, AKnockedPartIsBrakedAndOnlyOnceSlowEasesBackToItsPose) {
    Road road;
    GameObject* part = GameObject::create("part");
    part->transform()->setLocalPosition(Vector3(0, 50, 0));
    auto* body = part->addComponent<engine::Rigidbody>();
    // Under gravity the part would keep gaining speed, and the easing waits until it is slow.
    body->setUseGravity(false);
    auto* back = part->addComponent<ReturnOrientation>();
    // Turned only after the component is on: turned earlier, 90 degrees would be the pose it takes
    // as the original, and there would be nothing to ease back.
    part->transform()->setLocalRotation(Quaternion::Euler(0, 90, 0));
    body->setVelocity(Vector3(0, 0, 4));  // fast: braked by 0.2 a step, not yet eased home
    road.h.step(3);
    // Three steps at 0.2 each take 4 down to 3.4. The part still faces 90 degrees, which shows
    // that braking comes first and easing waits.
    EXPECT_NEAR(body->velocity().z, 3.4f, 0.05f);
    EXPECT_LT(Quaternion::Angle(part->transform()->localRotation(), Quaternion::Euler(0, 90, 0)), 0.5f);
    // At that rate the remaining 3.4 is gone in 17 steps, which leaves most of these four seconds
    // for the turn home.
    road.h.step(200);
    EXPECT_LT(body->velocity().magnitude(), 1e-3f);
    EXPECT_LT(Quaternion::Angle(part->transform()->localRotation(), back->originalLocalRotation), 0.5f);
}

} // namespace
