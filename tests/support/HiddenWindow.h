#pragma once
// A hidden, silent window of its own size attached to the harness's engine, for the window
// tests: it draws each frame and reads SDL's event queue at the start of each frame.

#include <memory>

#include "engine/app/Window.h"
#include "tests/support/Harness.h"

namespace testsupport {

inline engine::Window* openHiddenWindow(Harness& h, int width, int height) {
    engine::WindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.sound = false;
    auto w = engine::Window::open(o);
    return w ? engine::Window::attach(h.engine(), std::move(w)) : nullptr;
}

}  // namespace runtest
