#pragma once
// What the player does this frame: touches, mouse and keys.
//
// The window or the test harness hands events to InputFeed; once per frame, before anything else
// runs, the input system turns them into this frame's state:
// - a finger that began and got no event since is Stationary; an Ended or Canceled touch is gone the
//   frame after;
// - the Down and Up flags of keys and mouse buttons hold for exactly one frame;
// - each finger, key and button changes at most once per frame: a second change pushed in the same
//   frame (a press and release together) waits for the next frame, so no press is lost. Moves of one
//   finger within a frame merge into one.
// With simulateMouseWithTouches on (the default), the first finger down also drives mouse button 0
// and the mouse position.
// Main thread only.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static int touchCount();
    // index in [0, touchCount()); touches are in the order their fingers went down.
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();

    static bool touchSupported();
    static void setTouchSupported(bool supported);
    // When off, only one finger at a time is taken; others are ignored until it lifts.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
    static bool simulateMouseWithTouches();
    static void setSimulateMouseWithTouches(bool enabled);

    // Pixels, origin at the bottom left; z is 0.
    static Vector3 mousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle) and up to 6.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // Any key or mouse button held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();
};

// Where the platform (window, harness, script) hands in events. They take effect at the next frame's
// input phase, in the order pushed.
class InputFeed {
public:
    static void pushTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void pushMouse(Vector2 position);
    static void pushMouseButton(int button, bool down);
    static void pushKey(KeyCode key, bool down);
    // Drops events not yet taken and lets go of every finger, key and button (focus lost).
    static void releaseAll();
};

}  // namespace engine
