// skidlark: runs the game, in a window where there is one, else headless.

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

#ifndef SKIDLARK_DEFAULT_CONTENT
#define SKIDLARK_DEFAULT_CONTENT "content"
#endif

namespace {

const char* kUsage =
    "Usage: skidlark [options]\n"
    "  --help             show this text\n"
    "  --headless         run without a window\n"
    "  --frames N         run N frames, then quit\n"
    "  --dt S             advance the clock by S seconds each frame (default: 1/60 headless)\n"
    "  --content DIR      the content root (default: the game's content folder)\n"
    "  --data-dir DIR     the persistent data folder\n"
    "  --seed N           seed the shared random generator\n"
    "  --set NAME=VALUE   set a feature switch\n"
    "  --screenshot FILE  write the last frame drawn in the window as PNG (with --frames N)\n";

std::optional<long long> parseWhole(const char* s) {
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s, &end, 10);
    if (errno || !end || *end || end == s) return std::nullopt;
    return v;
}

std::optional<double> parseReal(const char* s) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s, &end);
    if (errno || !end || *end || end == s) return std::nullopt;
    return v;
}

int fail(const std::string& msg) {
    std::cerr << "skidlark: " << msg << "\n" << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    engine::EngineConfig config;
    const char* envContent = std::getenv("SKIDLARK_CONTENT");
    config.contentRoot = envContent && *envContent ? envContent : SKIDLARK_DEFAULT_CONTENT;
    bool headless = false;
    long long frames = -1;
    std::optional<double> dt;
    std::string screenshot;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--frames") {
            const char* v = value();
            auto n = v ? parseWhole(v) : std::nullopt;
            if (!n || *n < 0) return fail("--frames takes a whole number of frames");
            frames = *n;
        } else if (a == "--dt") {
            const char* v = value();
            auto s = v ? parseReal(v) : std::nullopt;
            if (!s || *s <= 0 || *s > 1) return fail("--dt takes seconds between 0 and 1");
            dt = *s;
        } else if (a == "--content") {
            const char* v = value();
            if (!v) return fail("--content takes a folder");
            config.contentRoot = v;
        } else if (a == "--data-dir") {
            const char* v = value();
            if (!v) return fail("--data-dir takes a folder");
            config.dataDir = v;
        } else if (a == "--seed") {
            const char* v = value();
            auto n = v ? parseWhole(v) : std::nullopt;
            if (!n || *n < 0 || *n > 0xFFFFFFFFLL) return fail("--seed takes a whole number from 0 to 4294967295");
            config.seed = uint32_t(*n);
            config.seedGiven = true;
        } else if (a == "--set") {
            const char* v = value();
            std::string kv = v ? v : "";
            auto eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) return fail("--set takes NAME=VALUE");
            config.switches.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--screenshot") {
            const char* v = value();
            if (!v || !*v) return fail("--screenshot takes a file name");
            screenshot = v;
        } else {
            return fail("unknown option " + a);
        }
    }

    const char* display = std::getenv("DISPLAY");
    if (!headless && !(display && *display)) {
        std::cerr << "skidlark: no display found, running headless\n";
        headless = true;
    }
    std::unique_ptr<engine::Window> window;
    if (!headless) {
        window = engine::Window::open();
        if (!window) {
            std::cerr << "skidlark: no window could be opened, running headless\n";
            headless = true;
        }
    }
    if (!screenshot.empty() && headless) return fail("--screenshot needs a window (a display, and no --headless)");
    config.headless = headless;
    // A bounded headless session runs on a fixed clock, a frame after the other with only a short
    // pause between them; an open-ended one follows the wall clock.
    config.fixedClock = frames >= 0 || dt.has_value();
    if (dt) config.frameTime = *dt;

    engine::Engine eng(config);
    engine::Window* win = window ? engine::Window::attach(eng, std::move(window)) : nullptr;
    if (win) win->setKeepLastFrame(!screenshot.empty());
    if (!eng.boot()) return 1;
    auto frameStart = std::chrono::steady_clock::now();
    for (long long f = 0; (frames < 0 || f < frames) && !eng.quitRequested(); ++f) {
        eng.frame();
        if (config.fixedClock) {
            // A moment for the worker threads (the database) even on a busy machine: a bounded
            // run of N frames spans at least N x 50 us, however fast its frames are.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        } else {
            int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
            frameStart += std::chrono::microseconds(1000000 / fps);
            std::this_thread::sleep_until(frameStart);
        }
    }
    bool saved = screenshot.empty() || win->saveLastFrame(screenshot);
    eng.quit();
    if (!saved) return 1;
    engine::Log::debug("skidlark: ran " + std::to_string(engine::Time::frameCount()) + " frames");
    return 0;
}
