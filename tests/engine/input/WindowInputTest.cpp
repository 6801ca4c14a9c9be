/*
 * Checks the translation of SDL window events into engine input. Each event goes through
 * WindowInput, which feeds the queue, and the result is read from Input after the harness has
 * stepped a frame. SDL measures from the top left in window units, while the engine expects
 * drawable pixels from the bottom left, so positions are both scaled and flipped.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/input/WindowInput.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace {

// The window's events as SDL delivers them, for a 100 x 200 window drawn at twice its size.
struct WindowEvents {
    // Kept for the whole test because a drag or key swipe spans several events and frames.
    WindowInput input;
    // Window size first, then drawable size: every window unit is two pixels.
    void send(SDL_Event e) { input.handle(e, 100, 200, 200, 400); }
    void mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // Zeroing the event also clears its mouse id, so it is not taken for a mouse copy of a
        // touch.
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        send(e);
    }
    void mouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        send(e);
    }
    void key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        send(e);
    }
};

} // namespace

TEST(WindowInputTest, AMouseDragArrivesAsTheTouchesOfASwipe) {
    Harness h;
    WindowEvents w;
    w.mouseButton(true, 50, 150);  // bottom half of the window
    h.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // Drawable pixels from the bottom left: (50, 150) of 100 x 200 is (100, 100) of 200 x 400.
    EXPECT_EQ(Input::getTouch(0).position, Vector2(100, 100));
    EXPECT_TRUE(Input::getMouseButtonDown(0));

    w.mouseMove(60, 150);
    w.mouseMove(80, 150);
    h.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // Both moves merge into one: from x = 50 to 80 is 30 window units, or 60 pixels.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(60, 0));

    w.mouseButton(false, 80, 150);
    h.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    h.step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));

    // A move without the button held is only the mouse.
    w.mouseMove(10, 10);
    h.step();
    EXPECT_EQ(Input::touchCount(), 0);
    // x is 10 * 2 = 20, and y is (200 - 10) * 2 = 380.
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 380, 0));
}

TEST(WindowInputTest, ArrowKeysSwipeAndEscapeIsTheBackKey) {
    Harness h;
    WindowEvents w;
    // One key press plays a whole swipe over the next three frames: Began, Moved, Ended. The key
    // does not have to be released for it to finish.
    w.key(SDLK_LEFT, true);
    h.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::LeftArrow));
    ASSERT_EQ(Input::touchCount(), 1);
    Touch began = Input::getTouch(0);
    EXPECT_EQ(began.fingerId, WindowInput::kKeySwipeFinger);
    EXPECT_EQ(began.position, Vector2(100, 200));  // the middle of the drawable area
    h.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // The shorter side is 200 pixels, a quarter of it is 50, and 100 - 50 = 50.
    EXPECT_EQ(Input::getTouch(0).position, Vector2(50, 200));  // a quarter of the shorter side, leftwards
    h.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    w.key(SDLK_LEFT, false);

    w.key(SDLK_ESCAPE, true);
    h.step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    w.key(SDLK_ESCAPE, false);
    h.step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
}

TEST(WindowInputTest, RealTouchesAreFingersOfTheirOwnAndTheirMouseCopiesAreIgnored) {
    Harness h;
    WindowEvents w;
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window from the top left: 0.25 * 200 = 50 and
    // (1 - 0.75) * 400 = 100.
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.75f;
    w.send(f);
    // SDL can also report a touch as a mouse event marked with SDL_TOUCH_MOUSEID. Accepting this
    // one would make a second touch and fail the count below.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    w.send(copy);
    h.step();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's own id, 77, is replaced by an engine finger number that starts at kFirstTouchFinger.
    EXPECT_EQ(Input::getTouch(0).fingerId, WindowInput::kFirstTouchFinger);
    EXPECT_EQ(Input::getTouch(0).position, Vector2(50, 100));
    // The same event is sent again with its id unchanged, which is how the release finds its
    // finger.
    f.type = SDL_FINGERUP;
    w.send(f);
    h.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}
