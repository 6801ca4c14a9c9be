#include "engine/app/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/FontTextMetrics.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// A broken connection to the X server would end the process from inside Xlib (no last store).
// These handlers note it instead; the window turns it into the normal quit.
std::atomic<bool> g_displayLost{false};

int onDisplayConnectionBroken(Display*) {
    g_displayLost.store(true);
    return 0;
}

void onDisplayConnectionExit(Display*, void*) {
    // returning, not exiting: Xlib leaves the display unusable and the game quits on its own
    g_displayLost.store(true);
}

void watchDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return;
    XSetIOErrorHandler(onDisplayConnectionBroken);
    XSetIOErrorExitHandler(info.info.x11.display, onDisplayConnectionExit, nullptr);
}

}  // namespace

bool Window::displayLost() { return g_displayLost.load(); }

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("window: no display to open a window on (") + SDL_GetError() + ")");
        return nullptr;
    }
    // A display that cannot be reached leaves SDL with a driver that draws where nobody sees it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") {
        const char* display = std::getenv("DISPLAY");
        Log::error("window: ", display && *display ? "the display " + std::string(display) + " cannot be reached"
                                                   : std::string("no display is set"),
                   " (SDL offers only its '", driver, "' video driver, which shows no window)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    std::unique_ptr<Window> w(new Window());
    w->sound_ = options.sound;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.width), std::max(1, options.height), flags);
    if (!w->window_) {
        Log::error(std::string("window: the window could not be opened (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::error(std::string("window: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        return nullptr;  // the destructor closes the window
    }
    watchDisplay(w->window_);
    // Frames are paced by the game loop at the frame rate the settings fix, not by the display.
    SDL_GL_SetSwapInterval(0);
    w->updateSize();
    return w;
}

Window::~Window() {
    // a display that went away takes its window and context with it: nothing is left to close
    if (displayLost()) return;
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

Window* Window::attach(Engine& engine, std::unique_ptr<Window> window) {
    Window* w = window.get();
    auto backend = std::make_unique<GLRenderBackend>();
    w->backend_ = backend.get();
    engine.ensureSystem<RenderSystem>().setBackend(std::move(backend));
    if (auto font = FontTextMetrics::open(FontTextMetrics::defaultRegularPath(), FontTextMetrics::defaultBoldPath()))
        TextMetrics::setCurrent(std::move(font));
    if (w->sound_) {
        if (auto audio = SdlAudioBackend::open()) engine.ensureSystem<AudioSystem>().setBackend(std::move(audio));
    }
    engine.addSystem(std::move(window));
    return w;
}

void Window::updateSize() {
    SDL_GetWindowSize(window_, &winW_, &winH_);
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
    Screen::setSize(drawW_, drawH_);
}

void Window::setSize(int width, int height) {
    SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
    updateSize();
    if (UISystem* ui = UISystem::get()) ui->updateCanvases();
}

void Window::onFrameStart() {
    if (displayLost()) {
        if (!lossTold_) {
            lossTold_ = true;
            Log::error("window: the display went away (the connection to the X server broke); the game quits");
            // nothing more is drawn, and the GPU objects are not released: they went with the display
            if (Engine::exists())
                if (auto* rs = Engine::instance().system<RenderSystem>()) rs->abandonBackend();
            backend_ = nullptr;
            if (Engine::exists()) Engine::instance().quit();
        }
        return;
    }
    SDL_Event e;
    bool resized = false;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            if (Engine::exists()) Engine::instance().quit();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            resized = true;
        }
        input_.handle(e, winW_, winH_, drawW_, drawH_);
    }
    if (resized) {
        // The screen takes the new size now; the canvases follow when the UI sizes them this frame.
        updateSize();
        if (UISystem* ui = UISystem::get()) ui->updateCanvases();
    }
}

void Window::onEndOfFrame() {
    if (displayLost()) return;
    if (keepLastFrame_) {
        lastFrame_ = capture();
        lastW_ = drawW_;
        lastH_ = drawH_;
    }
    SDL_GL_SwapWindow(window_);
}

void Window::onShutdown() {
    // The drawing backend lets go of its GPU objects while the context still exists.
    if (Engine::exists() && !displayLost()) {
        if (auto* rs = Engine::instance().system<RenderSystem>()) rs->setBackend(std::make_unique<NullRenderBackend>());
    }
    backend_ = nullptr;
    TextMetrics::setCurrent(nullptr);
}

std::vector<uint8_t> Window::capture() const {
    if (!backend_ || displayLost()) return {};
    return backend_->readScreen(drawW_, drawH_);
}

bool Window::saveLastFrame(const std::string& file) const {
    if (lastFrame_.empty()) {
        Log::error("window: no frame was drawn to save as " + file);
        return false;
    }
    std::vector<uint8_t> png = PngFile::encode(lastW_, lastH_, 4, lastFrame_);
    if (png.empty()) {
        Log::error("window: the frame could not be encoded for " + file);
        return false;
    }
    return PngFile::writeBytes(file, png);
}

} // namespace engine
