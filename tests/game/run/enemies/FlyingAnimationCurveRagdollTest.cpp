// A thrown hunter's flight: the curve it takes by start height and run kind, where a curve counts
// as flown, what it smashes and counts, the blow-up hunter's bounces, terrain and jump points,
// and a headless run in which a hunter thrown as the buddy throws it smashes the obstacle ahead.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "tests/game/run/enemies/ThrownFixture.h"

namespace runtest {
namespace {

using engine::Vector3;
using Curve = engine::AnimationCurve GeneralConfigsAsset::*;

class FlightTest : public ThrownFixture {
protected:
    const GeneralConfigsAsset& configs() const { return *ResLoad::instance->generalConfigsAsset; }
    // Where a hunter thrown now starts: beside the vehicle's lane, a little ahead of it.
    Vector3 ahead(float height, float by = 10) const { return Vector3(10, height, z() + by); }
};

TEST_F(FlightTest, TheCurveFollowsTheStartHeightAndTheBossRun) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        float height;
        Gval::GAMEPLAYTYPE type;
        bool bounce;
        Curve curve;
    };
    using G = Gval::GAMEPLAYTYPE;
    using C = GeneralConfigsAsset;
    const Row rows[] = {
        {5, G::NORMAL, false, &C::ThrowRagdoll_FromFiveToZeroLevel},
        {15, G::NORMAL, false, &C::ThrowRagdoll_FromLevelTenToZeroLevel},
        {19, G::NORMAL, false, &C::ThrowRagdoll_FromLevelTenToZeroLevel},
        {25, G::NORMAL, false, &C::ThrowRagdoll_FromLevelTwentyToZeroLevel},
        {28, G::NORMAL, false, &C::ThrowRagdoll_FromLevelTwentyToZeroLevel},
        {29, G::NORMAL, false, &C::ThrowRagdoll_FromFiveToZeroLevel},  // thrown from above a high vehicle
        {5, G::NORMAL, true, &C::BounceRagdollFromZeroLevel},
        {5, G::BOSS, false, &C::ThrowRagdoll_BossFight},
        {25, G::BOSS, false, &C::ThrowRagdoll_BossFight},
        {5, G::BOSS, true, &C::ThrowRagdoll_BossFight},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "height " << r.height << " boss " << (r.type == G::BOSS) << " bounce " << r.bounce);
        main->PlayStateValuesInfo->GamePlayType = r.type;
        FlyingAnimationCurveRagdoll* flight = thrown(ahead(r.height));
        ASSERT_TRUE(flight);
        engine::Rigidbody* body = flight->myRigidbody.get();
        ASSERT_TRUE(body);
        if (r.bounce) {
            body->setVelocity(Vector3(1, 2, 3));
            body->setAngularVelocity(Vector3(0, 4, 0));
            flight->SetAnimationCurve(true);
            // a bounce starts from rest, but in a boss run the velocities are left alone
            EXPECT_EQ(body->velocity() == Vector3(), r.type != G::BOSS);
            EXPECT_EQ(body->angularVelocity() == Vector3(), r.type != G::BOSS);
        }
        const engine::AnimationCurve& want = configs().*r.curve;
        EXPECT_FLOAT_EQ(flight->CurvatureMaxTime, want.length());
        EXPECT_FLOAT_EQ(flight->MyThrowCurvature.evaluate(want.length() / 3), want.evaluate(want.length() / 3));
        EXPECT_FLOAT_EQ(flight->StartPoint.y, r.height);
        EXPECT_FLOAT_EQ(flight->EndPoint.z, flight->StartPoint.z + want.length());
        engine::destroyImmediate(flight->gameObject());
    }
}

TEST_F(FlightTest, TheThrowCurvesComeDownToTheRoadFromTheirStartHeights) {
    // the curves give heights above the start: from 5, 15 and 25 they end on the road, the
    // bounce ends where it began and the lift rises
    boot();
    ASSERT_FALSE(HasFatalFailure());
    const GeneralConfigsAsset& g = configs();
    const std::pair<Curve, float> descents[] = {{&GeneralConfigsAsset::ThrowRagdoll_FromFiveToZeroLevel, 5},
                                                {&GeneralConfigsAsset::ThrowRagdoll_FromLevelTenToZeroLevel, 15},
                                                {&GeneralConfigsAsset::ThrowRagdoll_FromLevelTwentyToZeroLevel, 25},
                                                {&GeneralConfigsAsset::ThrowRagdoll_BossFight, 5}};
    for (const auto& [curve, start] : descents) {
        const engine::AnimationCurve& c = g.*curve;
        SCOPED_TRACE(testing::Message() << "from " << start << " over " << c.length());
        EXPECT_GE(c.length(), 40);
        EXPECT_FLOAT_EQ(c.evaluate(0), 0);
        EXPECT_FLOAT_EQ(start + c.evaluate(c.length()), 0);
        // it never dips below the road on the way
        for (float d = 0; d < c.length(); d += 1) EXPECT_GE(start + c.evaluate(d), -0.01f) << d;
    }
    const engine::AnimationCurve& bounce = g.BounceRagdollFromZeroLevel;
    EXPECT_FLOAT_EQ(bounce.evaluate(0), 0);
    EXPECT_FLOAT_EQ(bounce.evaluate(bounce.length()), 0);
    EXPECT_GT(bounce.evaluate(bounce.length() / 2), 1);
    const engine::AnimationCurve& lift = g.FlyUpFromJumppoint;
    EXPECT_FLOAT_EQ(lift.evaluate(0), 0);
    EXPECT_GT(lift.evaluate(bounce.length()), 10);  // flown over the bounce's length
}

TEST_F(FlightTest, ACurveIsOverAtNinetyEightPercentOfItsLength) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        float fraction;
        bool blowUp;
        bool flying;  // the same flight goes on
        int bouncesLeft;
    };
    const Row rows[] = {{0.975f, false, true, 3}, {0.981f, false, false, 3}, {0.99f, false, false, 3},
                        {0.975f, true, true, 3},  {0.981f, true, true, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "at " << r.fraction << " blow-up " << r.blowUp);
        FlyingAnimationCurveRagdoll* flight = thrown(ahead(15), r.blowUp);
        ASSERT_TRUE(flight);
        const Vector3 start = flight->StartPoint;
        const float length = flight->CurvatureMaxTime;
        flight->transform()->setPosition(Vector3(start.x, start.y, start.z + r.fraction * length));
        engine::Physics::syncTransforms();
        const int bursts = effects("Game_effect_ragdoll_nodamage");
        flight->fixedUpdate();
        EXPECT_EQ(flight->flightEnded(), !r.flying);
        EXPECT_EQ(flight->gameObject()->destroyPending(), !r.flying);
        EXPECT_EQ(effects("Game_effect_ragdoll_nodamage"), bursts + (r.flying ? 0 : 1));
        EXPECT_EQ(flight->DestroyBlockersCount, r.bouncesLeft);
        if (r.bouncesLeft < 3) {
            // the bounce starts where the curve ended
            EXPECT_NEAR(flight->StartPoint.z, start.z + r.fraction * length, 0.01f);
            EXPECT_FLOAT_EQ(flight->CurvatureMaxTime, configs().BounceRagdollFromZeroLevel.length());
        }
        engine::destroyImmediate(flight->gameObject());
    }
}

TEST_F(FlightTest, ANormalFlightEndsOnItsFirstObstacleAndCountsIt) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    // what lies on the obstacles' layer: an obstacle, the tagged part of one, an untagged part,
    // a bare collider. Each ends the flight and counts; only the first two smash anything.
    enum class Kind { Whole, TaggedPart, UntaggedPart, Bare };
    for (Kind kind : {Kind::Whole, Kind::TaggedPart, Kind::UntaggedPart, Kind::Bare}) {
        SCOPED_TRACE(int(kind));
        FlyingAnimationCurveRagdoll* flight = thrown(ahead(5));
        ASSERT_TRUE(flight);
        const float at = flight->StartPoint.z + 20;
        Blocker* smashed = nullptr;
        engine::GameObject* touched = nullptr;
        if (kind == Kind::Whole) {
            smashed = obstacle(Vector3(10, 0.5f, at));
        } else {
            touched = box("Blocker", Vector3(10, 0.5f, at), Vector3(3, 40, 2));
            if (kind != Kind::Bare) {
                // the whole it belongs to lies far off the road
                smashed = obstacle(Vector3(40, 0.5f, at));
                touched->addComponent<Blocker_Child>()->parentBlockerScript = smashed;
                if (kind == Kind::TaggedPart) touched->setTag("bc");
            }
        }
        Blocker* behind = obstacle(Vector3(10, 0.5f, at + 15));
        std::vector<engine::Ref<engine::GameObject>> laid = {behind->gameObject()};
        if (smashed) laid.push_back(smashed->gameObject());
        const int counted = thrownTask->progress;
        const int bursts = effects("Game_effect_ragdoll_destroy");
        engine::Ref<FlyingAnimationCurveRagdoll> ref = flight;
        ASSERT_TRUE(flyOut(ref));
        h->step();
        EXPECT_FALSE(ref);
        if (smashed) {
            EXPECT_EQ(smashed->destroyed, kind == Kind::TaggedPart || kind == Kind::Whole);
        }
        EXPECT_FALSE(behind->destroyed);
        EXPECT_EQ(thrownTask->progress, counted + 1);
        EXPECT_EQ(effects("Game_effect_ragdoll_destroy"), bursts + 1);
        // nothing of this row is left in the next one's way
        if (touched) laid.push_back(touched);
        for (auto& go : laid)
            if (go) engine::destroyImmediate(go.get());
    }
}

TEST_F(FlightTest, ABlowUpHunterFliesFourCurvesSmashingWhatItTouches) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::Ref<FlyingAnimationCurveRagdoll> flight = thrown(ahead(5), true);
    ASSERT_TRUE(flight);
    const float from = flight->StartPoint.z;
    // one obstacle inside the first curve and in each of the first two bounces
    engine::Ref<Blocker> obstacles[] = {obstacle(Vector3(10, 0.5f, from + 25)), obstacle(Vector3(10, 0.5f, from + 64)),
                                        obstacle(Vector3(10, 0.5f, from + 93))};
    const int pops = effects("Effect_Balloon_Pop");
    // what the flight was doing, frame by frame, until it is gone at the end of its last frame
    std::set<float> curves;
    int bouncesLeft = 3;
    ASSERT_TRUE(h->stepUntil([&] {
        if (!flight || flight->flightEnded()) return true;
        curves.insert(flight->StartPoint.z);
        bouncesLeft = flight->DestroyBlockersCount;
        return false;
    }, 600));
    EXPECT_EQ(curves.size(), 4u);
    for (const engine::Ref<Blocker>& b : obstacles) EXPECT_TRUE(!b || b->destroyed) << "smashed";
    EXPECT_EQ(thrownTask->progress, 3);
    EXPECT_EQ(bouncesLeft, 0);
    // the last curve ran out: it bursts without damage, and pops as it was blown up
    EXPECT_EQ(effects("Effect_Balloon_Pop"), pops + 1);
    EXPECT_EQ(effects("Game_effect_ragdoll_nodamage"), 1);
}

TEST_F(FlightTest, TerrainEndsEvenABlowUpFlightAtOnce) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::Ref<FlyingAnimationCurveRagdoll> flight = thrown(ahead(5), true);
    ASSERT_TRUE(flight);
    const float from = flight->StartPoint.z;
    box("Terrain", Vector3(10, 0.5f, from + 20), Vector3(3, 40, 2))->setTag("ter");
    std::set<float> curves;
    float reached = from;
    ASSERT_TRUE(h->stepUntil([&] {
        if (!flight || flight->flightEnded()) return true;
        curves.insert(flight->StartPoint.z);
        reached = flight->myRigidbody->position().z;
        return false;
    }, 600));
    // gone at the wall, with three bounces still in hand and no bounce flown
    EXPECT_EQ(curves.size(), 1u);
    EXPECT_LT(reached - from, 20);
    EXPECT_EQ(effects("Game_effect_ragdoll_nodamage"), 1);
    EXPECT_EQ(effects("Game_effect_ragdoll_destroy"), 0);
}

TEST_F(FlightTest, AJumpPointLiftsTheHunterAndItTouchesNothingMore) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    engine::Ref<FlyingAnimationCurveRagdoll> flight = thrown(ahead(5));
    ASSERT_TRUE(flight);
    const float from = flight->StartPoint.z;
    box("Jumppoint", Vector3(10, 0.5f, from + 12), Vector3(8, 20, 2), true);
    Blocker* beyond = obstacle(Vector3(10, 0.5f, from + 30));
    ASSERT_TRUE(h->stepUntil([&] { return flight && flight->DestroyBlockersCount == -1; }, 200));
    EXPECT_FLOAT_EQ(flight->speed, 2.25f);
    EXPECT_FALSE(flight->getComponent<engine::Collider>()->enabled());
    EXPECT_FLOAT_EQ(flight->MyThrowCurvature.evaluate(10), configs().FlyUpFromJumppoint.evaluate(10));
    EXPECT_FLOAT_EQ(flight->CurvatureMaxTime, configs().BounceRagdollFromZeroLevel.length());
    const float liftFrom = flight->StartPoint.y;
    float highest = liftFrom;
    ASSERT_TRUE(h->stepUntil([&] {
        if (!flight || flight->flightEnded()) return true;
        highest = std::max(highest, flight->myRigidbody->position().y);
        return false;
    }, 600));
    EXPECT_GT(highest, liftFrom + 10);
    EXPECT_FALSE(beyond->destroyed);
    EXPECT_EQ(thrownTask->progress, 0);
    EXPECT_EQ(effects("Game_effect_ragdoll_nodamage"), 1);
}

TEST_F(FlightTest, AHunterThrownAsTheBuddyThrowsItSmashesTheObstacleAhead) {
    ready();
    ASSERT_FALSE(HasFatalFailure());
    // a large obstacle of the woods in the vehicle's lane, met through its tagged body part
    const Vector3 throwFrom(x(), 5, z() + 3);
    auto t = ResLoad::loadPrefab("Objects/Object_StoneFormation_Large_FOREST");
    ASSERT_TRUE(t);
    engine::GameObject* rock =
        engine::instantiate(t.get(), Vector3(x(), 0.5f, throwFrom.z + 40), engine::Quaternion::identity());
    Blocker* b = rock->getComponent<Blocker>();
    ASSERT_TRUE(b);
    engine::Ref<FlyingAnimationCurveRagdoll> flight = thrown(throwFrom);
    ASSERT_TRUE(flight);
    // the trail rides along
    bool trail = false;
    for (engine::Transform* c : flight->transform()->children())
        trail = trail || c->gameObject()->name().rfind("Thrown_Ragdoll_Trail", 0) == 0;
    EXPECT_TRUE(trail);
    ASSERT_TRUE(h->stepUntil([&] { return b->destroyed; }, 300));
    EXPECT_LT(z(), throwFrom.z + 35);  // it flew ahead of the vehicle
    EXPECT_EQ(thrownTask->progress, 1);
    ASSERT_TRUE(flyOut(flight, 5));
    h->step(30);
    EXPECT_EQ(thrownTask->progress, 1);
    EXPECT_FALSE(dead());
}

}  // namespace
}  // namespace runtest
