#pragma once
// Turns the window's events into the engine's input: the left mouse button is a finger (a press
// and drag is a touch that moves, so a drag is a swipe), real touch events are fingers of their
// own, keys are keys (Escape is the back key), and each arrow key also makes the swipe a finger
// would make in its direction. Other mouse buttons are mouse buttons. Positions become pixels of
// the drawable area from its bottom-left corner.

#include <map>

#include "engine/core/Vector2.h"

union SDL_Event;

namespace engine {

class WindowInput {
public:
    // The finger of the left mouse button, and the finger that arrow-key swipes use.
    static constexpr int kMouseFinger = 0;
    static constexpr int kKeySwipeFinger = 9;
    // Real touches get fingers from this id on.
    static constexpr int kFirstTouchFinger = 10;

    // windowW/H: the window's size in its own units; drawW/H: its drawable size in pixels.
    void handle(const SDL_Event& e, int windowW, int windowH, int drawW, int drawH);
    // The swipe an arrow key makes: a finger down in the middle of the screen, moved a quarter of
    // the screen's shorter side in the direction, and lifted (one step per frame).
    static void pushSwipe(Vector2 direction, int screenW, int screenH);

private:
    bool mouseFingerDown_ = false;
    std::map<long long, int> fingers_;  // SDL finger id -> our finger id
};

} // namespace engine
