#pragma once
// A hidden, silent window of its own size attached to the harness's engine, for the window
// tests: it draws each frame and reads SDL's event queue at the start of each frame.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
    if (!w) {
        // the window's own error says why: no display, no window, no context
        for (const LogLine& line : h.logs())
            if (line.level == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", line.text.c_str());
        return nullptr;
    }
    return engine::Window::attach(h.engine(), std::move(w));
}

// Steps one frame with the window keeping it, writes it to $SKIDLARK_PICTURES/file when that is set,
// and answers how many colours it holds (a blank frame has one or two).
inline size_t keepFrame(Harness& h, engine::Window* window, const char* file) {
    window->setKeepLastFrame(true);
    h.step();
    if (const char* dir = std::getenv("SKIDLARK_PICTURES")) window->saveLastFrame(std::string(dir) + "/" + file);
    std::set<uint32_t> colours;
    const std::vector<uint8_t> rgba = window->capture();
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        colours.insert(uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
    return colours.size();
}

}  // namespace testsupport
