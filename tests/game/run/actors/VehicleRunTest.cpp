// One headless run on the shipped road, chunks laid in a chosen order, the vehicle commanded as a
// player's gestures command it: lane changes with a buffered swipe, a jump, a duck, the jump
// points of the gaps, a side bounce, a front hit, a landing on a raised block, and at last a fall
// into a gap that ends the run with its ragdoll.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/world/obstacles/Blocker.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using Mode = Gval::MovementMode;

class VehicleRunTest : public runtest::VehicleFixture {
protected:
    void swipe(Mode mode) {
        gesture(mode);
    }
    // Steps until the vehicle reaches the z; false when it crashed first.
    bool stepTo(float target) {
        return h->stepUntil([&] { return z() >= target || dead(); }, 3000) && !dead();
    }
    // Steps until the vehicle runs straight in the lane.
    bool settleIn(float laneX) {
        return h->stepUntil([&] { return std::abs(x() - laneX) < 1e-3f && vehicle->moveFlagCheck(Mode::Forward); }, 200);
    }
    void goToLane(float laneX) {
        while (std::abs(vehicle->targetOffset.x - laneX) > 1e-3f) {
            swipe(laneX < vehicle->targetOffset.x ? Mode::Left : Mode::Right);
            ASSERT_TRUE(settleIn(vehicle->targetOffset.x));
        }
    }
    // The obstacle standing about this z, if any.
    static Blocker* blockerNear(float zAt) {
        for (Blocker* b : engine::findObjectsOfType<Blocker>())
            if (!b->destroyed && std::abs(b->transform()->position().z - zAt) < 2) return b;
        return nullptr;
    }
    static float otherLane(float laneX) { return laneX == 0 ? 10.0f : 0.0f; }
};

TEST_F(VehicleRunTest, AScriptedRunFromTheCountdownToAFall) {
    load(Gval::THEME::WOODS, 4242);
    ASSERT_TRUE(chunks().empty()) << "the road is chosen before it is laid";
    // the three gaps (template children 21 to 23), then the two chunks with a raised block
    run->RandomLevelPeaces = false;
    run->chunkIndex = 20;
    run->CanSpawnBoss = false;
    VehicleDestruction* destruction = bodyRoot();
    startDriving();
    ASSERT_FALSE(HasFatalFailure());
    const GeneralConfigsAsset& g = *ResLoad::instance->generalConfigsAsset;

    // lane changes on the empty start: a swipe during a change waits for the straight run
    swipe(Mode::Right);
    ASSERT_TRUE(settleIn(10));
    swipe(Mode::Left);
    h->step(2);
    swipe(Mode::Right);  // buffered: from the middle it goes back right
    EXPECT_EQ(vehicle->SavedMoveMode, Mode::Right);
    ASSERT_TRUE(h->stepUntil([&] { return vehicle->SavedMoveMode == Mode::Nothing; }, 100));
    EXPECT_NEAR(x(), 0, 1e-3f);
    ASSERT_TRUE(settleIn(10));
    goToLane(0);

    // a jump along the curve, then a duck
    ASSERT_TRUE(stepTo(30));
    swipe(Mode::Jump);
    ASSERT_TRUE(vehicle->moveFlagCheck(Mode::Jump));
    float peak = 0;
    ASSERT_TRUE(h->stepUntil([&] { peak = std::max(peak, y()); return !vehicle->moveFlagCheck(Mode::Jump); }, 200));
    EXPECT_NEAR(peak, 0.5f + g.NormalJumpHeight, 0.2f);
    swipe(Mode::HeadDown);
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::HeadDown));
    EXPECT_FLOAT_EQ(vehicle->MyBoxCollider->size().y, 2);

    // the first gap (100 to 300): the ramp's jump point throws the vehicle over the river
    ASSERT_EQ(chunks().size(), 3u);
    ASSERT_EQ(chunks()[0]->myChunkType, Gval::CHUNKTYPE::GAP);
    ASSERT_TRUE(stepTo(200));
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::Jump));
    EXPECT_FLOAT_EQ(vehicle->JumpAnimationCurveScript->distance, 90);
    EXPECT_GT(y(), 10);
    EXPECT_TRUE(vehicle->FlyingOverBigGap);
    ASSERT_TRUE(h->stepUntil([&] { return !vehicle->moveFlagCheck(Mode::Jump); }, 300));
    EXPECT_FALSE(dead());

    // a side bounce off the obstacle after the landing: back to the lane it came from, no damage
    engine::Ref<Blocker> side = blockerNear(285);
    ASSERT_TRUE(side);
    const float obstacleLane = side->transform()->position().x;
    const float from = otherLane(obstacleLane);
    goToLane(from);
    // a slower turn meets the obstacle's side rather than its front
    vehicle->myData->characterInfoAsset->characterLevelValues.turnSpeed = 30;
    ASSERT_TRUE(stepTo(277));
    swipe(obstacleLane < from ? Mode::Left : Mode::Right);
    ASSERT_TRUE(h->stepUntil([&] { return vehicle->BounceRecoveryTime > 0.1f; }, 40)) << "no bounce";
    swipe(obstacleLane < from ? Mode::Left : Mode::Right);  // dropped during the pause
    EXPECT_FLOAT_EQ(vehicle->targetOffset.x, from);
    EXPECT_FLOAT_EQ(vehicle->health, 3);
    ASSERT_TRUE(side);
    EXPECT_FALSE(side->destroyed);
    ASSERT_TRUE(settleIn(from));
    vehicle->myData->characterInfoAsset->characterLevelValues.turnSpeed = kTurnSpeed;

    // the second gap (300 to 500): over it again, then a front hit on the obstacle after it
    ASSERT_TRUE(stepTo(400));
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::Jump));
    ASSERT_TRUE(h->stepUntil([&] { return !vehicle->moveFlagCheck(Mode::Jump); }, 300));
    engine::Ref<Blocker> front = blockerNear(485);
    ASSERT_TRUE(front);
    goToLane(front->transform()->position().x);
    ASSERT_TRUE(stepTo(490));
    EXPECT_FLOAT_EQ(vehicle->health, 2);
    EXPECT_FALSE(front) << "smashed and removed";
    EXPECT_TRUE(vehicle->invulnerable);

    // the third gap, out of the way of its obstacle, into the middle lane for the raised block
    ASSERT_TRUE(stepTo(640));
    Blocker* third = blockerNear(685);
    goToLane(third && third->transform()->position().x == 0 ? 10.0f : 0.0f);
    ASSERT_TRUE(stepTo(690));
    goToLane(0);
    // after the two raised blocks (800 and 1000, laid by now) a gap again
    ASSERT_FLOAT_EQ(chunks().back()->transform()->position().z, 1000);
    run->chunkIndex = 20;

    // a jump that lands on the raised block (ramp 748 to 760, block 760 to 820, 3 high)
    ASSERT_TRUE(stepTo(736));
    swipe(Mode::Jump);
    const float jumpedAt = z();
    ASSERT_TRUE(h->stepUntil([&] { return !vehicle->moveFlagCheck(Mode::Jump); }, 200));
    EXPECT_LT(z() - jumpedAt, 0.99f * g.GeneralJumpDistance) << "the ground rose into the arc";
    EXPECT_FLOAT_EQ(vehicle->currentGroundLevel, 3);
    ASSERT_TRUE(stepTo(800));
    EXPECT_NEAR(y(), 3, 1e-3f);
    ASSERT_TRUE(vehicle->groundLevelTarget);
    EXPECT_EQ(vehicle->groundLevelTarget->name(), "Block");
    EXPECT_FLOAT_EQ(vehicle->health, 2);

    // past the second raised block a gap comes (chosen above), and its jump point no longer throws
    ASSERT_TRUE(stepTo(1120));
    main->jumpByInput = false;
    ASSERT_TRUE(h->stepUntil([&] { return dead(); }, 400));
    EXPECT_TRUE(vehicle->DeathByFalling);
    EXPECT_GT(z(), 1172);
    EXPECT_TRUE(run->gameEnded);
    EXPECT_FALSE(vehicle->enabled());
    EXPECT_TRUE(run->PreloadedVehicleRagdoll->activeSelf());
    EXPECT_FALSE(destruction->model->activeSelf());
}

} // namespace
