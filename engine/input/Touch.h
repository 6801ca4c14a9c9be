#pragma once
// One finger on the screen, as the frame sees it.

#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"

namespace engine {

ENGINE_ENUM(TouchPhase, int, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // pixels, origin at the bottom left of the screen
    Vector2 deltaPosition;  // movement since the previous frame
    float deltaTime = 0;    // seconds since the finger last changed
    int tapCount = 1;       // quick taps at about the same place count up
};

}  // namespace engine
