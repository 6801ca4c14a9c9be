// Steering gestures from touch streams in a run, through the harness's fingers: one gesture per
// touch, the thresholds, the tutorial's filter, HUD buttons that never steer and the fingers the
// table does not take.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/run/actors/MainCharacterController.h"
#include "tests/game/run/actors/InputFixture.h"

namespace {

using engine::TouchPhase;
using MM = Gval::MovementMode;

TEST(InputGestureDecisionTest, TheLargerRatioDecidesAndATieGoesSideways) {
    struct Case { float up, left, right, down; MM want; const char* why; };
    const Case cases[] = {
        {1.0f, 0, 0, 0, MM::Jump, "exactly at the jump threshold"},
        {0.99f, 0, 0, 0, MM::Nothing, "just below it"},
        {0, 0, 0, 1.0f, MM::HeadDown, "down alone ducks"},
        {1.5f, 1.2f, 0, 0, MM::Jump, "up and left: the larger ratio"},
        {1.2f, 1.5f, 0, 0, MM::Left, "left and up: the larger ratio"},
        {1.3f, 1.3f, 0, 0, MM::Left, "a tie: vertical must be strictly larger"},
        {0, 1.2f, 1.2f, 0, MM::Left, "left is tested before right"},
        {0, 0, 1.1f, 0, MM::Right, "right alone"},
        {1.5f, 0, 0, 1.2f, MM::Jump, "up before down"},
        {0.8f, 0.5f, 0, 0, MM::Nothing, "vertical wins but is short: no side gesture either"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputActions::decideGesture(c.up, c.left, c.right, c.down), c.want) << c.why;
}

class InputGestureTest : public inputtest::InputFixture {
protected:
    struct Ev { int finger; TouchPhase phase; float x, y; };
    using Frame = std::vector<Ev>;

    // Plays one frame per entry, then lets every finger go; returns the gestures it fired.
    int play(const std::vector<Frame>& frames) {
        const int before = actions->gesturesSent;
        for (const Frame& f : frames) {
            for (const Ev& e : f) h->touch(e.finger, e.phase, e.x, e.y);
            h->step();
        }
        for (const engine::Touch& t : engine::Input::touches())
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
                h->touch(t.fingerId, TouchPhase::Ended, t.position.x, t.position.y);
        h->step(2);
        return actions->gesturesSent - before;
    }
    // A screen point `a` side thresholds right and `b` up thresholds above the middle.
    Ev at(int finger, TouchPhase phase, float a, float b) const {
        return {finger, phase, 640 + a * sideThreshold(), 300 + b * upThreshold()};
    }
};

TEST_F(InputGestureTest, OneGesturePerTouchFromUninterruptedMovement) {
    begin();
    const auto B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended;
    struct Case { const char* why; std::vector<Frame> frames; int fired; MM last; };
    const std::vector<Case> cases = {
        {"an upward swipe just past the threshold in one movement jumps",
         {{at(0, B, 0, 0)}, {at(0, M, 0, 0.6f)}, {at(0, M, 0, 1.05f)}}, 1, MM::Jump},
        {"the same distance with a still frame in the middle starts the total again",
         {{at(0, B, 0, 0)}, {at(0, M, 0, 0.6f)}, {}, {at(0, M, 0, 1.05f)}}, 0, MM::Nothing},
        {"a long swipe fires once",
         {{at(0, B, 0, 0)}, {at(0, M, 0, 1.5f)}, {at(0, M, 0, 3)}, {at(0, M, 0, 4.5f)}, {at(0, M, 0, 6)}}, 1, MM::Jump},
        {"the same finger turning left fires nothing more",
         {{at(0, B, 0, 0)}, {at(0, M, 0, 2)}, {at(0, M, -3, 2)}}, 1, MM::Jump},
        {"a second finger touching down re-arms the first",
         {{at(0, B, 0, 0)}, {at(0, M, 0, 2)}, {at(1, B, 20, -20)}, {at(0, M, -3, 2)}}, 2, MM::Left},
        {"movement reported only with the release fires nothing",
         {{at(0, B, 0, 0)}, {at(0, E, 0, 5)}}, 0, MM::Nothing},
        {"down and right: the larger ratio ducks",
         {{at(0, B, 0, 0)}, {at(0, M, 1.1f, -2)}}, 1, MM::HeadDown},
        {"right and slightly up moves right",
         {{at(0, B, 0, 0)}, {at(0, M, 2, 0.5f)}}, 1, MM::Right},
        {"a third finger gets no slot; once the first lifts a fourth does",
         {{at(0, B, -20, 0)}, {at(1, B, 20, 0)}, {at(2, B, 0, 0)}, {at(2, M, 0, 3)},
          {at(0, E, -20, 0)}, {at(3, B, 0, -10)}, {at(3, M, 0, -7)}}, 1, MM::Jump},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        actions->lastGesture = MM::Nothing;
        EXPECT_EQ(play(c.frames), c.fired);
        EXPECT_EQ(actions->lastGesture, c.last);
        EXPECT_EQ(input->dragList.numTouchesTracked(), 0);
    }
}

// At the slider's maximum the sensitivity is 0; it is held at a small positive minimum, so a
// short swipe decides its gesture by its direction instead of by ratios of zero by zero.
TEST_F(InputGestureTest, AtTheSlidersMaximumEveryThresholdStaysPositive) {
    begin();
    main->SetTouchSensitivityToJump(10);
    ASSERT_EQ(main->PlayStateValuesInfo->ToucheSensitivityToJump, 0);
    const auto B = TouchPhase::Began, M = TouchPhase::Moved;
    struct Case { float dx, dy; int fired; MM last; };
    const Case cases[] = {{0, 1, 1, MM::Jump}, {-1, 0, 1, MM::Left}, {1, 0, 1, MM::Right},
                          {0, -1, 1, MM::HeadDown}, {0, 0, 0, MM::Nothing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        actions->lastGesture = MM::Nothing;
        EXPECT_EQ(play({{{0, B, 640, 300}}, {{0, M, 640 + c.dx, 300 + c.dy}}}), c.fired);
        EXPECT_EQ(actions->lastGesture, c.last);
    }
}

TEST_F(InputGestureTest, TheTutorialTakesOnlyTheSwipeItAsksForAndEveryPress) {
    begin();
    main->AllowAllMovementInputs = false;
    testsupport::CommandRecorder rec(false);
    EventHandler::currentTutorialEvent.tuto_id = Loc::ID::tuto_finger_left;
    const auto B = TouchPhase::Began, M = TouchPhase::Moved;

    rec.seen.clear();
    h->touch(0, B, 640, 300);
    h->step();
    EXPECT_EQ(rec.last(), Loc::ID::tuto_complete_any_press) << "any press in a run";
    rec.seen.clear();
    EXPECT_EQ(play({{at(0, M, 0, 3)}}), 0) << "the wrong way does nothing";
    EXPECT_EQ(rec.last(), Loc::ID::loc_none) << "and sends nothing";

    EXPECT_EQ(play({{at(0, B, 0, 0)}, {at(0, M, -3, 0)}}), 1);
    EXPECT_EQ(actions->lastGesture, MM::Left);
    EXPECT_EQ(rec.last(), Loc::ID::tuto_finger_left);

    // A refused jump is not replaced by the side movement in the same report.
    EventHandler::currentTutorialEvent.tuto_id = Loc::ID::tuto_finger_right;
    EXPECT_EQ(play({{at(0, B, 0, 0)}, {at(0, M, 1.2f, 3)}}), 0);
}

TEST_F(InputGestureTest, ATouchStartingOnAHudButtonPressesItAndNeverSteers) {
    begin();
    MouseDownMethodCall* button = addHudButton();
    const auto B = TouchPhase::Began, M = TouchPhase::Moved;
    struct Case { const char* why; float toX, toY; size_t commands; };
    const Case cases[] = {
        {"a tap", 100, 50, 1},
        {"a swipe up that stays on the button", 100, 95, 1},
        {"a swipe up and off the button", 100, 300, 0},
        {"a swipe to the right and off the button", 600, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        commands.clear();
        EXPECT_EQ(play({{{0, B, 100, 50}}, {{0, M, (100 + c.toX) / 2, (50 + c.toY) / 2}}, {{0, M, c.toX, c.toY}}}), 0);
        EXPECT_EQ(commands.size(), c.commands);
        EXPECT_FALSE(button->buttonIsPressed);
    }
    EXPECT_EQ(play({{at(0, B, 0, 0)}, {at(0, M, 0, 2)}}), 1) << "off the button a swipe still steers";
}

TEST_F(InputGestureTest, ATouchBeginningInTheFrameAButtonCommandRanIsIgnored) {
    begin();
    addHudButton();
    const auto B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended;
    EXPECT_EQ(play({{{0, B, 100, 50}}, {{0, E, 100, 50}, at(1, B, 0, 0)}, {at(1, M, 0, 3)}, {at(1, M, 0, 6)}}), 0);
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_EQ(play({{at(1, B, 0, 0)}, {at(1, M, 0, 3)}}), 1) << "the next touch steers again";
}

// The platform can lose fingers without their release reaching the handler (here: no camera in
// the frame the finger lifted). The next frame without touches ends their UI press as cancelled.
TEST_F(InputGestureTest, AFrameWithoutTouchesEndsTheLostPressesAsCancelled) {
    begin();
    MouseDownMethodCall* button = addHudButton();
    h->touch(0, TouchPhase::Began, 100, 50);
    h->step();
    ASSERT_TRUE(button->buttonIsPressed);
    engine::Ref<engine::GameObject> cam = Main::activeCamera;
    Main::activeCamera = nullptr;
    h->touch(0, TouchPhase::Ended, 100, 50);
    h->step();
    Main::activeCamera = cam;
    EXPECT_EQ(input->dragList.numTouchesTracked(), 1) << "the release was not handled";
    h->step();
    EXPECT_EQ(input->dragList.numTouchesTracked(), 0);
    EXPECT_FALSE(button->buttonIsPressed) << "the element does not stay pressed";
    EXPECT_TRUE(commands.empty()) << "a lost touch clicks nothing";
    h->tap(100, 50);
    EXPECT_EQ(commands.size(), 1u);
}

}  // namespace

namespace {

// The gestures reach the real vehicle as its commands: lanes to the left and right, a jump.
TEST_F(InputGestureTest, SwipesSteerTheVehicle) {
    begin();
    main->jumpByInput = true;
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    ASSERT_TRUE(vehicle);
    h->step(20);  // past the moment after the start in which the vehicle takes no command
    const auto B = TouchPhase::Began, M = TouchPhase::Moved;
    EXPECT_EQ(play({{at(0, B, 0, 0)}, {at(0, M, -3, 0)}}), 1);
    h->step(60);
    EXPECT_FLOAT_EQ(vehicle->targetOffset.x, -10) << "the left lane";
    EXPECT_EQ(play({{at(0, B, 0, 0)}, {at(0, M, 3, 0)}}), 1);
    h->step(60);
    EXPECT_GT(vehicle->targetOffset.x, -10) << "to the right";
    EXPECT_EQ(play({{at(0, B, 0, 0)}, {at(0, M, 0, 3)}}), 1);
    EXPECT_TRUE(vehicle->moveFlagCheck(Gval::MovementMode::Jump)) << "the swipe up jumps";
}

}  // namespace
