#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context (Mesa's software renderer
// serves where there is no GPU). Attached to an engine it takes part in the frame: first in the
// input phase it hands the window's events to the input (and a resize to the screen size and
// the canvases), and at the end of the frame it shows the picture. Attaching also puts the
// OpenGL drawing backend, the sound device backend and the TrueType text metrics in place.
// Main thread only; one window per process.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/WindowInput.h"
#include "engine/loop/Engine.h"

struct SDL_Window;

namespace engine {

class GLRenderBackend;

struct WindowOptions {
    // Portrait, as the game is laid out for phones held upright.
    int width = 540;
    int height = 960;
    std::string title = "Skidlark";
    bool resizable = true;
    bool hidden = false;  // for tests: drawn, never shown
    bool sound = true;    // open the sound device
};

class Window : public EngineSystem {
public:
    // Opens the window and its context; null, with one error line saying why, when there is no
    // display or no OpenGL 3.3.
    static std::unique_ptr<Window> open(const WindowOptions& options = {});
    ~Window() override;

    // Hands the window to the engine and puts the window's backends in place. Returns the window,
    // now owned by the engine.
    static Window* attach(Engine& engine, std::unique_ptr<Window> window);

    int systemOrder() const override { return -2000; }  // before the input system
    void onFrameStart() override;
    void onEndOfFrame() override;
    void onShutdown() override;

    // Drawable size in pixels.
    int width() const { return drawW_; }
    int height() const { return drawH_; }
    void setSize(int width, int height);

    // Keeps a copy of each finished frame (before it is shown), for a screenshot at the end.
    void setKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    // Writes the last kept frame as PNG; false (with an error line) when there is none or the
    // file cannot be written.
    bool saveLastFrame(const std::string& file) const;
    // The current picture as 8-bit RGBA rows, top row first.
    std::vector<uint8_t> capture() const;

    GLRenderBackend* renderBackend() const { return backend_; }

    // True once the display's connection broke (the display went away or its X server died). The
    // window then quits the game the normal way at the next frame and draws nothing more.
    static bool displayLost();

private:
    Window() = default;
    void updateSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int winW_ = 0, winH_ = 0, drawW_ = 0, drawH_ = 0;
    bool sound_ = true;
    bool keepLastFrame_ = false;
    bool lossTold_ = false;  // the display's loss was said and the quit asked for
    int lastW_ = 0, lastH_ = 0;
    std::vector<uint8_t> lastFrame_;
    GLRenderBackend* backend_ = nullptr;  // owned by the render system
    WindowInput input_;
};

} // namespace engine
