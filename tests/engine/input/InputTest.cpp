/*
 * Checks how raw touch, key and mouse events turn into the per-frame state that game code polls.
 * Events are queued first, through the harness or InputFeed, and become visible only when a step
 * runs the next frame. Phases and down or up flags describe a single frame, so each test
 * alternates between pushing, stepping and reading. Events that would hide one another within a
 * frame are spread over several frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace {

// What the game's update sees of the touches, frame by frame.
class TouchRecorder : public Behaviour {
public:
    // One entry per update, each a copy of that frame's touches, so it can be inspected after the
    // touches have gone.
    std::vector<std::vector<Touch>> frames;
    void update() override { frames.push_back(Input::touches()); }
};

}  // namespace

TEST(InputTest, TouchPhasesOverFrames) {
    Harness h;
    h.touch(3, TouchPhase::Began, 100, 200);
    h.step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::getTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.tapCount, 1);

    h.step();  // no event: the finger holds still
    t = Input::getTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2::zero());

    h.touch(3, TouchPhase::Moved, 130, 180);
    h.touch(3, TouchPhase::Moved, 150, 170);  // moves within one frame merge
    h.step();
    t = Input::getTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(150, 170));
    // Measured from where the finger was last frame, (100, 200), not from the merged move at (130,
    // 180).
    EXPECT_EQ(t.deltaPosition, Vector2(50, -30));
    EXPECT_NEAR(t.deltaTime, 2.0f / 60.0f, 1e-4f);  // since it began, two frames ago

    h.touch(3, TouchPhase::Ended, 150, 170);
    h.step();
    // A lifted finger stays in the list for the one frame that reports Ended, and is gone after
    // the next step.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);

    h.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, EventsPushedTogetherTakeOneFrameEach) {
    Harness h;
    // a whole tap pushed between two frames is still seen as down, then up
    h.touch(0, TouchPhase::Began, 10, 10);
    h.touch(0, TouchPhase::Ended, 10, 10);
    h.touch(1, TouchPhase::Moved, 5, 5);  // a finger that is not down: ignored
    h.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    h.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    h.step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Keys and mouse buttons must follow the same pattern, so one sequence runs over a push and a read
// function for each. The expected order is held and down, held only, up only, then nothing.
TEST(InputTest, DownAndUpFlagsLastOneFrame) {
    Harness h;
    struct Probe {
        bool held, down, up;
    };
    auto key = [] { return Probe{Input::getKey(KeyCode::Escape), Input::getKeyDown(KeyCode::Escape), Input::getKeyUp(KeyCode::Escape)}; };
    auto mouse = [] { return Probe{Input::getMouseButton(1), Input::getMouseButtonDown(1), Input::getMouseButtonUp(1)}; };
    struct Case {
        const char* name;
        std::function<void(bool)> push;
        std::function<Probe()> read;
    };
    const Case cases[] = {
        {"key", [](bool d) { InputFeed::pushKey(KeyCode::Escape, d); }, key},
        {"mouse", [](bool d) { InputFeed::pushMouseButton(1, d); }, mouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.push(true);
        h.step();
        Probe p = c.read();
        EXPECT_TRUE(p.held && p.down && !p.up);
        // Checked for both rows, so anyKey and anyKeyDown have to count mouse buttons as well as
        // keys.
        EXPECT_TRUE(Input::anyKey());
        EXPECT_TRUE(Input::anyKeyDown());
        h.step();
        p = c.read();
        EXPECT_TRUE(p.held && !p.down && !p.up);
        c.push(false);
        h.step();
        p = c.read();
        EXPECT_TRUE(!p.held && !p.down && p.up);
        h.step();
        p = c.read();
        EXPECT_TRUE(!p.held && !p.down && !p.up);
        EXPECT_FALSE(Input::anyKey());

        // press and release in one frame: the release waits for the next frame
        c.push(true);
        c.push(false);
        h.step();
        // The press is not lost although its release was already queued before the frame ran.
        EXPECT_TRUE(c.read().down);
        h.step();
        p = c.read();
        EXPECT_TRUE(p.up && !p.held);
    }
}

TEST(InputTest, HarnessSwipeGivesBeganMovesEnded) {
    Harness h;
    auto* rec = GameObject::create("recorder")->addComponent<TouchRecorder>();
    // The swipe runs its own frames: one for Began, three moves and one for Ended. The extra step
    // after it makes the sixth, which must be empty.
    h.swipe({100, 100}, {400, 100}, 3);
    h.step();
    ASSERT_EQ(rec->frames.size(), 6u);
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                                 TouchPhase::Ended};
    // Three moves over 300 pixels make 100 each. The finger lifts where the last move ended, so
    // 400 appears twice.
    const float xs[] = {100, 200, 300, 400, 400};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rec->frames[size_t(i)].size(), 1u);
        const Touch& t = rec->frames[size_t(i)][0];
        EXPECT_EQ(t.phase, phases[i]);
        EXPECT_FLOAT_EQ(t.position.x, xs[i]);
        EXPECT_FLOAT_EQ(t.position.y, 100);
        if (t.phase == TouchPhase::Moved) {
            EXPECT_FLOAT_EQ(t.deltaPosition.x, 100);
        }
    }
    EXPECT_TRUE(rec->frames[5].empty());
}

TEST(InputTest, FirstTouchDrivesMouseButtonZero) {
    Harness h;
    h.touch(7, TouchPhase::Began, 50, 60);
    h.step();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    // Finger 8 is pushed before finger 7 moves, so the mouse must follow the finger that went down
    // first and not the latest event.
    h.touch(8, TouchPhase::Began, 500, 600);  // a second finger does not move the mouse
    h.touch(7, TouchPhase::Moved, 70, 80);
    h.step();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::mousePosition(), Vector3(70, 80, 0));
    EXPECT_TRUE(Input::getMouseButton(0));
    h.touch(7, TouchPhase::Ended, 70, 80);
    h.step();
    EXPECT_TRUE(Input::getMouseButtonUp(0));

    Input::setSimulateMouseWithTouches(false);
    // These frames let finger 7 and its button release pass before the next tap.
    h.step(2);
    h.tap(10, 10, 9);
    EXPECT_FALSE(Input::getMouseButton(0));
    // The tap at (10, 10) leaves the mouse where finger 7 last put it, since touches no longer
    // drive it.
    EXPECT_EQ(Input::mousePosition(), Vector3(70, 80, 0));
}

TEST(InputTest, SingleTouchModeIgnoresOtherFingers) {
    Harness h;
    Input::setMultiTouchEnabled(false);
    h.touch(0, TouchPhase::Began, 1, 1);
    h.touch(1, TouchPhase::Began, 2, 2);
    h.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    // The end of a finger that was never accepted must not end the one that was: finger 0 remains,
    // holding still.
    h.touch(1, TouchPhase::Ended, 2, 2);
    h.step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputTest, QuickTapsCountUpAndReleaseAllCancels) {
    Harness h;
    h.tap(100, 100);
    // This press comes right after the first tap and only a few pixels away, (105, 98) against
    // (100, 100), so it counts as the second tap.
    h.touch(0, TouchPhase::Began, 105, 98);
    h.step();
    EXPECT_EQ(Input::getTouch(0).tapCount, 2);
    h.pressKey(KeyCode::A);
    // Pushed straight to the feed with no release, so Space is still down when releaseAll runs.
    InputFeed::pushKey(KeyCode::Space, true);
    h.step();
    InputFeed::releaseAll();
    h.step();
    // The finger was not lifted by the user, so it reports Canceled rather than Ended. Held keys
    // do get a normal up flag for that frame.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
    h.step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
}
