#pragma once
// A hidden window with the OpenGL backend over a fresh headless engine, for tests that check
// drawn frames by their pixels. These tests run under their own X server (xvfb-run, from CTest).

#include <gtest/gtest.h>

#include "engine/app/Window.h"
#include "engine/core/Color32.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Screen.h"
#include "tests/support/Harness.h"
#include "tests/support/HiddenWindow.h"

namespace windowtest {

struct WindowScene {
    testsupport::Harness h;
    engine::Window* window = nullptr;

    explicit WindowScene(int w = 120, int hgt = 160) {
        window = testsupport::openHiddenWindow(h, w, hgt);
    }
    ~WindowScene() { engine::Screen::reset(); }

    // One frame drawn, then the picture as it is shown: pixel (x, y) from the bottom left.
    void draw(int frames = 1) {
        window->setKeepLastFrame(true);
        h.step(frames);
        pixels = window->capture();
    }
    engine::Color32 at(int x, int y) const {
        int w = window->width(), hgt = window->height();
        size_t i = (size_t(hgt - 1 - y) * size_t(w) + size_t(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    std::vector<uint8_t> pixels;
};

inline bool near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

} // namespace windowtest
