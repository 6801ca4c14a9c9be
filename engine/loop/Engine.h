#pragma once
// The engine: owns the frame loop and the facilities' per-frame hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Scheduler;

struct EngineConfig {
    std::string contentRoot = "content";
    std::string dataDir;        // persistent data folder; empty: the platform default
    bool headless = true;
    double frameTime = 1.0 / 60.0;  // seconds a frame advances the clock when the clock is fixed
    bool fixedClock = true;         // false: the wall clock drives frame times
    uint32_t seed = 0;
    bool seedGiven = false;
    // Feature switches given on the command line (--set name=value).
    std::vector<std::pair<std::string, std::string>> switches;
};

// A facility that takes part in the frame (physics, rendering, audio, input, stand-ins).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int systemOrder() const { return 0; }  // lower runs first within each phase
    virtual void onFrameStart() {}     // phase 1: input arrives
    virtual void onFixedStep() {}      // phase 3, after fixedUpdate: physics step and contacts
    virtual void onAfterUpdate() {}    // after update, before routines
    virtual void onRender() {}         // phase 8
    virtual void onEndOfFrame() {}     // phase 9, after deferred destruction
    virtual void onShutdown() {}
};

// Inbox: work that other threads handed back to the main thread (MainThreadQueue) runs.
enum class FramePhase { Idle, Input, Inbox, Start, Fixed, Update, Routines, Async, LateUpdate, Render, EndOfFrame };

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& instance();
    static bool exists();
    // True on the thread that created the engine (scene objects are touched only there).
    static bool onMainThread();

    const EngineConfig& config() const { return config_; }
    void setContentRoot(std::string root);

    // Loads the start scene (build index 0) at once: its objects awake before the first frame.
    bool boot();

    // Runs one frame. The clock advances by the fixed frame time, by the injected clock, or
    // by the wall clock.
    void frame();
    void frame(double dt);
    // Replaces the clock: a function that returns seconds since some fixed point.
    void setClock(std::function<double()> clock);
    void setFrameTime(double seconds) { config_.frameTime = seconds; }

    // Application events.
    void pause(bool paused);
    bool paused() const { return paused_; }
    void quit();
    bool quitRequested() const { return quitRequested_; }

    FramePhase phase() const { return phase_; }

    // Systems are owned by the engine; found by type.
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T>
    T& ensureSystem() {
        if (T* t = system<T>()) return *t;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        addSystem(std::move(owned));
        return ref;
    }
    void addSystem(std::unique_ptr<EngineSystem> system);

    Scheduler& scheduler() { return *scheduler_; }

    // Runs before the engine tears down (facilities that outlive their objects).
    std::vector<std::function<void()>> shutdownHooks;

private:
    void runFrame(double unscaledDt);
    // Calls hook on every system in order (see Engine.cpp on additions during the walk).
    template <class Hook>
    void forEachSystem(Hook hook);
    std::vector<EngineSystem*> systemSnapshot() const;
    // The systems in order as the phases walk them; rebuilt when a system joins.
    std::vector<EngineSystem*> walkList_;
    bool walkListDirty_ = true;
    int walking_ = 0;
    EngineConfig config_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::function<double()> clock_;
    double lastClock_ = -1;
    FramePhase phase_ = FramePhase::Idle;
    bool paused_ = false;
    bool quitRequested_ = false;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

} // namespace engine
