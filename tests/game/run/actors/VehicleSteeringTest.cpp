// The vehicle's commands on the shipped road: lane targets, the one buffered command of a lane
// change, the bounce's pause, jumps by forward travel, jump points and the duck.

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/actors/JumpPoint.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using Mode = Gval::MovementMode;

class VehicleSteeringTest : public runtest::VehicleFixture {
protected:
    // The vehicle straight in a lane, nothing under way.
    void placeAt(float laneX) {
        vehicle->transform()->setPosition(engine::Vector3(laneX, 0.5f, z()));
        vehicle->current_X_axel_position = laneX;
        vehicle->targetOffset.x = laneX;
        vehicle->moveFlagClear(Mode::Left | Mode::Right | Mode::Jump | Mode::JetPack | Mode::HeadDown);
        vehicle->moveFlagSet(Mode::Forward);
        vehicle->SavedMoveMode = Mode::Nothing;
        vehicle->BounceRecoveryTime = -1;
    }
    JumpAnimationCurve* curve() const { return vehicle->JumpAnimationCurveScript.get(); }
    const GeneralConfigsAsset& g() const { return *ResLoad::instance->generalConfigsAsset; }
    engine::Collider* jumpPoint(float distance) {
        engine::GameObject* go = engine::GameObject::create("JumpPoint");
        go->setLayer(engine::LayerMask::nameToLayer("Jumppoint"));
        auto* box = go->addComponent<engine::BoxCollider>();
        box->setIsTrigger(true);
        go->addComponent<JumpPoint>()->distance = distance;
        go->transform()->setPosition(engine::Vector3(0, -50, 0));  // out of the way of the real contacts
        return box;
    }
};

TEST_F(VehicleSteeringTest, LaneTargetsByLaneAndCommand) {
    drive(Gval::THEME::WOODS, 12345, true);
    struct Row { float x; Mode mode; float target; };
    const Row rows[] = {
        {10, Mode::Left, 0},     // from the right lane a turn left stops in the middle
        {0, Mode::Left, -10},
        {-10, Mode::Left, -10},  // the left lane keeps its lane
        {-10, Mode::Right, 0},
        {0, Mode::Right, 10},
        {10, Mode::Right, 10},
        {10, Mode::Forward, 0},  // a bounce's straight-on steers to the middle
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + " " + engine::enumName(r.mode));
        placeAt(r.x);
        vehicle->controlCharacter(r.mode);
        EXPECT_FLOAT_EQ(vehicle->targetOffset.x, r.target);
    }
    // the lane is reached by the physics steps, then the vehicle runs straight
    placeAt(0);
    vehicle->controlCharacter(Mode::Right);
    ASSERT_TRUE(h->stepUntil([&] { return std::abs(x() - 10) < 1e-3f; }, 100));
    h->step(2);
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::Forward));
    EXPECT_FALSE(vehicle->moveFlagCheck(Mode::Left | Mode::Right));
}

// While a lane change is under way one command waits; long jumps and the duck never wait.
TEST_F(VehicleSteeringTest, ALaneChangeBuffersOneCommand) {
    drive(Gval::THEME::WOODS, 12345, true);
    struct Row {
        const char* what;
        std::vector<std::pair<Mode, float>> commands;  // mode and jump distance
        bool jetPack;
        Mode saved;
        Mode setAtOnce;  // a flag the command sets at once, Nothing for none
    };
    const Row rows[] = {
        {"right during left", {{Mode::Right, 0}}, false, Mode::Right, Mode::Nothing},
        {"a second swipe replaces", {{Mode::Right, 0}, {Mode::Left, 0}}, false, Mode::Left, Mode::Nothing},
        {"swipe up", {{Mode::Jump, 35}}, false, Mode::Jump, Mode::Nothing},
        {"a jump point of 40", {{Mode::Jump, 40}}, false, Mode::Jump, Mode::Nothing},
        {"a long jump starts", {{Mode::Jump, 90}}, false, Mode::Nothing, Mode::Jump},
        {"the duck is handled", {{Mode::HeadDown, 0}}, false, Mode::Nothing, Mode::HeadDown},
        {"no jump in the jetpack", {{Mode::Jump, 35}}, true, Mode::Nothing, Mode::Nothing},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        placeAt(0);
        vehicle->moveFlagSet(Mode::Left);
        if (r.jetPack) vehicle->moveFlagSet(Mode::JetPack);
        const float target = vehicle->targetOffset.x;
        for (auto [mode, d] : r.commands) vehicle->controlCharacter(mode, vehicle->targetOffset, d, d * 0.25f);
        EXPECT_EQ(vehicle->SavedMoveMode, r.saved);
        if (r.setAtOnce != Mode::Nothing) {
            EXPECT_TRUE(vehicle->moveFlagCheck(r.setAtOnce));
        }
        EXPECT_FALSE(vehicle->moveFlagCheck(Mode::Jump) && r.setAtOnce != Mode::Jump);
        EXPECT_FLOAT_EQ(vehicle->targetOffset.x, target);
        vehicle->finishJump();
    }

    // carried out once the vehicle runs straight: a Right during a Left change ends in the middle
    placeAt(0);
    vehicle->controlCharacter(Mode::Left);
    h->step(2);
    ASSERT_TRUE(vehicle->moveFlagCheck(Mode::Left));
    vehicle->controlCharacter(Mode::Right);
    EXPECT_EQ(vehicle->SavedMoveMode, Mode::Right);
    ASSERT_TRUE(h->stepUntil([&] { return vehicle->SavedMoveMode == Mode::Nothing; }, 200));
    EXPECT_LT(x(), -9.9f);
    EXPECT_FLOAT_EQ(vehicle->targetOffset.x, 0);
    ASSERT_TRUE(h->stepUntil([&] { return std::abs(x()) < 1e-3f; }, 100));

    // a buffered jump is replayed as a 40-long jump of the normal height
    placeAt(0);
    vehicle->controlCharacter(Mode::Right);
    h->step(2);
    vehicle->controlCharacter(Mode::Jump, vehicle->targetOffset, 35, 8.75f);
    ASSERT_TRUE(h->stepUntil([&] { return vehicle->moveFlagCheck(Mode::Jump); }, 200));
    EXPECT_FLOAT_EQ(curve()->distance, 40);
    EXPECT_FLOAT_EQ(curve()->jumpHeight, g().NormalJumpHeight);
}

TEST_F(VehicleSteeringTest, ABounceDropsEveryCommandForAMoment) {
    drive(Gval::THEME::WOODS, 12345, true);
    placeAt(0);
    vehicle->BounceRecoveryTime = 0.15f;
    // 50 frames a second: still inside the pause after 7 frames, past it after 8
    for (int frame = 0; frame < 8; ++frame) {
        vehicle->controlCharacter(Mode::Left);
        vehicle->controlCharacter(Mode::Jump, vehicle->targetOffset, 90, 22.5f);  // a jump point's too
        EXPECT_FLOAT_EQ(vehicle->targetOffset.x, 0) << frame;
        EXPECT_FALSE(vehicle->moveFlagCheck(Mode::Jump)) << frame;
        h->step();
    }
    vehicle->controlCharacter(Mode::Left);
    EXPECT_FLOAT_EQ(vehicle->targetOffset.x, -10);
}

// The arc follows the forward travel: a slower run makes a longer jump in time, never in length.
TEST_F(VehicleSteeringTest, AJumpFollowsItsCurveByForwardTravel) {
    drive(Gval::THEME::WOODS, 12345, true);
    int framesAtSpeed[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        placeAt(0);
        vehicle->setSpeedBuffValue(run == 0 ? 0.0f : -15.0f, 0);  // held, not fading
        h->step(30);
        const float start = z(), base = vehicle->currentGroundLevel;
        vehicle->controlCharacter(Mode::Jump, vehicle->targetOffset, g().GeneralJumpDistance, g().NormalJumpHeight);
        ASSERT_TRUE(vehicle->moveFlagCheck(Mode::Jump));
        // a step places the vehicle on the arc at the travel made before it
        float before = start, earlier = start;
        while (vehicle->moveFlagCheck(Mode::Jump) && framesAtSpeed[run] < 500) {
            earlier = before;
            before = z();
            h->step();
            ++framesAtSpeed[run];
            if (!vehicle->moveFlagCheck(Mode::Jump)) break;
            const float t = (before - start) / g().GeneralJumpDistance;
            EXPECT_NEAR(y(), g().generalInputJumpCurve.evaluate(t) * g().NormalJumpHeight + base, 1e-3f) << t;
        }
        // done on the step whose travel passes 0.99 of the distance
        EXPECT_GT(before - start, 0.99f * g().GeneralJumpDistance);
        EXPECT_LE(earlier - start, 0.99f * g().GeneralJumpDistance);
        EXPECT_FLOAT_EQ(curve()->currentTime, 1);
        EXPECT_FLOAT_EQ(vehicle->turnSpeedMultiplyer, 0.004f);
    }
    EXPECT_GT(framesAtSpeed[1], framesAtSpeed[0]);
    // no jump at all while jumps are switched off
    main->jumpByInput = false;
    vehicle->controlCharacter(Mode::Jump, vehicle->targetOffset, 35, 7.5f);
    EXPECT_FALSE(vehicle->moveFlagCheck(Mode::Jump));
}

TEST_F(VehicleSteeringTest, AJumpPointRelaunchesTheVehicle) {
    drive(Gval::THEME::WOODS, 12345, true);
    placeAt(0);
    vehicle->controlCharacter(Mode::Jump, vehicle->targetOffset, 35, 7.5f);
    h->step(5);
    vehicle->onTriggerEnter(jumpPoint(90));
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::Jump));
    EXPECT_TRUE(curve()->jumping);
    EXPECT_FLOAT_EQ(curve()->distance, 90);
    EXPECT_FLOAT_EQ(curve()->jumpHeight, 22.5f);
    EXPECT_FLOAT_EQ(curve()->journeyLength, 0);
    // a short point during a lane change waits as a buffered jump
    placeAt(0);
    vehicle->moveFlagSet(Mode::Left);
    vehicle->onTriggerEnter(jumpPoint(30));
    EXPECT_FALSE(vehicle->moveFlagCheck(Mode::Jump));
    EXPECT_EQ(vehicle->SavedMoveMode, Mode::Jump);
}

// With a spring item every jump is twice as long and high, and its end bounces on 60 long and 14
// high; each query that answers spends one unit of the item's time.
TEST_F(VehicleSteeringTest, ASpringItemDoublesJumpsAndBouncesOn) {
    drive(Gval::THEME::WOODS, 12345, true);
    placeAt(0);
    auto spring = std::make_shared<SkillActivation>(
        std::make_shared<SkillAsset>(Gval::SKILLTYPE::Item_Spring_Jump, 10, 0.0f, 0.0f, 0.0f), nullptr);
    vehicle->activeItems.push_back(spring);
    vehicle->controlCharacter(Mode::Jump, vehicle->targetOffset, 35, 7.5f);
    EXPECT_FLOAT_EQ(curve()->distance, 70);
    EXPECT_FLOAT_EQ(curve()->jumpHeight, 15);
    EXPECT_FLOAT_EQ(spring->currentDuration, 9);
    EXPECT_FLOAT_EQ(vehicle->tiltSpeedMultiplyaer, 30.0f / 35);  // from the undoubled distance
    vehicle->finishJump();
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::Jump)) << "the end bounces on";
    EXPECT_FLOAT_EQ(curve()->distance, 60);
    EXPECT_FLOAT_EQ(curve()->jumpHeight, 14);
    EXPECT_FLOAT_EQ(spring->currentDuration, 7) << "one for the end, one for the new jump";
}

TEST_F(VehicleSteeringTest, TheDuckShrinksTheBoxUntilItsTimeRunsOut) {
    drive(Gval::THEME::WOODS, 12345, true);
    placeAt(0);
    engine::BoxCollider* box = vehicle->MyBoxCollider.get();
    ASSERT_TRUE(box);
    // a vehicle taller than the duck's box
    vehicle->originalBoxColliderSize = engine::Vector3(3, 3, 4);
    vehicle->originalBoxColliderCenter = engine::Vector3(0, 1.5f, 0);
    box->setSize(vehicle->originalBoxColliderSize);
    box->setCenter(vehicle->originalBoxColliderCenter);
    vehicle->controlCharacter(Mode::HeadDown);
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::HeadDown));
    EXPECT_EQ(box->size(), engine::Vector3(3, 2, 4));
    EXPECT_EQ(box->center(), engine::Vector3(0, 1, 0));
    // a second duck halfway starts the time again
    h->step(25);
    vehicle->controlCharacter(Mode::HeadDown);
    h->step(45);
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::HeadDown));
    h->step(10);
    EXPECT_FALSE(vehicle->moveFlagCheck(Mode::HeadDown));
    EXPECT_EQ(box->size(), engine::Vector3(3, 3, 4));
    EXPECT_EQ(box->center(), engine::Vector3(0, 1.5f, 0));

    // in a jump: high up the duck drops the vehicle, low it does nothing
    vehicle->controlCharacter(Mode::Jump, vehicle->targetOffset, 35, 7.5f);
    h->step();
    ASSERT_LT(y() - vehicle->currentGroundLevel, 1.5f);
    vehicle->controlCharacter(Mode::HeadDown);
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::Jump));
    EXPECT_FALSE(vehicle->moveFlagCheck(Mode::HeadDown));
    ASSERT_TRUE(h->stepUntil([&] { return y() - vehicle->currentGroundLevel > 1.5f; }, 50));
    vehicle->controlCharacter(Mode::HeadDown);
    EXPECT_FALSE(vehicle->moveFlagCheck(Mode::Jump | Mode::HeadDown));
}

} // namespace
