/*
 * Translates SDL events into InputFeed calls. handle converts positions to drawable pixels with y
 * pointing up, then routes each event by type; an arrow key press additionally goes through
 * pushSwipe. mouseFingerDown_ and fingers_ remember which fingers were reported as down, so that
 * moves and lifts without a beginning are not passed on, and both are reset together with the
 * engine's state on focus loss.
 */
#include "engine/input/WindowInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

namespace {

// Letters and digits map by offset, which relies on both enumerations running without gaps: SDLK_c
// is SDLK_a + 2 and becomes KeyCode::C. A key not listed becomes None, which handle ignores.
KeyCode keyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
    }
}

} // namespace

// On a 1080 by 1920 screen, direction (1, 0) gives a reach of 270 and a swipe from (540, 960) to
// (810, 960). The direction is not normalized, so a longer vector makes a longer swipe. All three
// events are pushed at once; InputSystem spreads them over frames.
void WindowInput::pushSwipe(Vector2 direction, int screenW, int screenH) {
    Vector2 from(float(screenW) * 0.5f, float(screenH) * 0.5f);
    float reach = float(std::min(screenW, screenH)) * 0.25f;
    Vector2 to(from.x + direction.x * reach, from.y + direction.y * reach);
    InputFeed::pushTouch(kKeySwipeFinger, TouchPhase::Began, from);
    InputFeed::pushTouch(kKeySwipeFinger, TouchPhase::Moved, to);
    InputFeed::pushTouch(kKeySwipeFinger, TouchPhase::Ended, to);
}

void WindowInput::handle(const SDL_Event& e, int windowW, int windowH, int drawW, int drawH) {
    // A window 400 units wide with 800 drawable pixels gives a scale of 2. A size of 0 falls back
    // to 1 to avoid dividing by it.
    float sx = windowW > 0 ? float(drawW) / float(windowW) : 1.0f;
    float sy = windowH > 0 ? float(drawH) / float(windowH) : 1.0f;
    // SDL counts y from the top. With drawH 600, sy 2 and y 100, the result is 600 - 200 = 400
    // from the bottom.
    auto pixel = [&](int x, int y) { return Vector2(float(x) * sx, float(drawH) - float(y) * sy); };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return;  // a touch already counted as a finger
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        Vector2 p = pixel(e.button.x, e.button.y);
        // Pushed ahead of the button so that the pointer is already in place when the press is
        // taken.
        InputFeed::pushMouse(p);
        // SDL numbers middle 2 and right 3, while the engine has right 1 and middle 2, so these
        // are mapped by name; the others shift down by one.
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                     : e.button.button == SDL_BUTTON_MIDDLE                                         ? 2
                                                                   : int(e.button.button) - 1;
        if (button == 0) {
            // Drops a release whose press is no longer recorded, as after a focus loss, and a
            // repeated press.
            if (down == mouseFingerDown_) return;
            mouseFingerDown_ = down;
            InputFeed::pushTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, p);
            // With touches driving the mouse, the finger already presses button 0.
            if (!Input::simulateMouseWithTouches()) InputFeed::pushMouseButton(0, down);
        } else if (button > 0 && button < 7) {
            InputFeed::pushMouseButton(button, down);
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        Vector2 p = pixel(e.motion.x, e.motion.y);
        InputFeed::pushMouse(p);
        // Without the button held there is no finger to move, so hovering changes just the mouse
        // position.
        if (mouseFingerDown_) InputFeed::pushTouch(kMouseFinger, TouchPhase::Moved, p);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions from 0 to 1, so they scale by the drawable size
        // directly.
        Vector2 p(e.tfinger.x * float(drawW), (1.0f - e.tfinger.y) * float(drawH));
        long long id = (long long)e.tfinger.fingerId;
        if (e.type == SDL_FINGERDOWN) {
            int next = kFirstTouchFinger;
            // Takes one more than the highest id in use, so no two held fingers share an id. With
            // 10 and 11 down and 10 lifted, the next is 12; once all have lifted, it is 10 again.
            for (const auto& [k, v] : fingers_) next = std::max(next, v + 1);
            fingers_[id] = next;
            InputFeed::pushTouch(next, TouchPhase::Began, p);
            return;
        }
        auto it = fingers_.find(id);
        if (it == fingers_.end()) return;
        if (e.type == SDL_FINGERMOTION) {
            InputFeed::pushTouch(it->second, TouchPhase::Moved, p);
        } else {
            // Must come before the erase, which invalidates the iterator.
            InputFeed::pushTouch(it->second, TouchPhase::Ended, p);
            fingers_.erase(it);
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Ignoring auto-repeat also means a held arrow key makes a single swipe.
        if (e.key.repeat) return;
        KeyCode k = keyOf(e.key.keysym.sym);
        if (k == KeyCode::None) return;
        bool down = e.type == SDL_KEYDOWN;
        InputFeed::pushKey(k, down);
        if (down) {
            if (k == KeyCode::LeftArrow) pushSwipe(Vector2(-1, 0), drawW, drawH);
            if (k == KeyCode::RightArrow) pushSwipe(Vector2(1, 0), drawW, drawH);
            if (k == KeyCode::UpArrow) pushSwipe(Vector2(0, 1), drawW, drawH);
            if (k == KeyCode::DownArrow) pushSwipe(Vector2(0, -1), drawW, drawH);
        }
        return;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            InputFeed::releaseAll();
            // Must be reset along with releaseAll: if it stayed true, the next left press would
            // look like a repeat and be dropped.
            mouseFingerDown_ = false;
            fingers_.clear();
        }
        return;
    default:
        return;
    }
}

} // namespace engine
