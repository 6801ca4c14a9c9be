#include "engine/loop/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>

#include "engine/app/MainThreadQueue.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/AsyncOperation.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), scheduler_(std::make_unique<Scheduler>()) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    Time::state() = Time::State{};
    if (config_.seedGiven) Random::initState(int(config_.seed));
    Resources::setRoot(config_.contentRoot);
    SceneManager::init();
    if (!config_.fixedClock) {
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

Engine::~Engine() {
    MainThreadQueue::clear();
    for (auto* s : systemSnapshot()) s->onShutdown();
    auto hooks = std::move(shutdownHooks);
    for (auto& h : hooks) h();
    SceneManager::shutdown();
    scheduler_->clear();
    AsyncOperation::clearAll();
    Resources::clear();
    ObjectLifecycle::reset();
    while (!systems_.empty()) systems_.pop_back();
    g_engine = nullptr;
}

Engine& Engine::instance() {
    assert(g_engine && "no engine");
    return *g_engine;
}
bool Engine::exists() { return g_engine != nullptr; }
bool Engine::onMainThread() { return !g_engine || std::this_thread::get_id() == g_engine->mainThread_; }

void Engine::setContentRoot(std::string root) {
    config_.contentRoot = std::move(root);
    Resources::setRoot(config_.contentRoot);
    SceneManager::reloadBuildSettings();
}

void Engine::setClock(std::function<double()> clock) {
    clock_ = std::move(clock);
    lastClock_ = -1;
}

// Hooks may run code that creates another system (a callback that reaches a new facility), so a
// walk never runs over systems_ itself; systems are only removed at teardown.
std::vector<EngineSystem*> Engine::systemSnapshot() const {
    std::vector<EngineSystem*> list;
    list.reserve(systems_.size());
    for (auto& s : systems_) list.push_back(s.get());
    return list;
}

void Engine::addSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(std::move(system));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](auto& a, auto& b) { return a->systemOrder() < b->systemOrder(); });
    walkListDirty_ = true;
}

// The phases walk a list of the systems that is rebuilt only when one joined, so a frame does not
// copy it. A walk in progress keeps its list (a system that joins meanwhile takes part from the
// next phase on); a walk nested inside a hook, should one happen, walks its own copy.
template <class Hook>
void Engine::forEachSystem(Hook hook) {
    if (walking_ > 0) {
        for (auto* s : systemSnapshot()) hook(s);
        return;
    }
    if (walkListDirty_) {
        walkListDirty_ = false;
        walkList_ = systemSnapshot();
    }
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(++d) {}
        ~Depth() { --n; }
    } depth(walking_);
    const size_t n = walkList_.size();
    for (size_t i = 0; i < n; ++i) hook(walkList_[i]);
}

bool Engine::boot() {
    if (SceneManager::sceneCountInBuildSettings() == 0) {
        Log::error("no scenes: " + config_.contentRoot + "/Scenes/build.json lists none");
        return false;
    }
    if (!SceneManager::loadScene(0)) return false;
    SceneManager::processPendingLoads();
    Scene* s = SceneManager::activeScene();
    return s && s->buildIndex() == 0;
}

void Engine::frame() {
    double dt = config_.frameTime;
    if (clock_) {
        double now = clock_();
        dt = lastClock_ < 0 ? config_.frameTime : std::max(0.0, now - lastClock_);
        lastClock_ = now;
    }
    runFrame(dt);
}

void Engine::frame(double dt) { runFrame(dt < 0 ? 0 : dt); }

void Engine::runFrame(double unscaledDt) {
    auto& ts = Time::state();
    ts.frameCount++;
    ts.unscaledDeltaTime = float(unscaledDt);
    ts.unscaledTime += unscaledDt;
    ts.realtime += unscaledDt;
    double capped = std::min(unscaledDt, double(ts.maximumDeltaTime));
    ts.deltaTime = float(capped * ts.timeScale);
    ts.time += double(ts.deltaTime);

    phase_ = FramePhase::Input;
    forEachSystem([](EngineSystem* s) { s->onFrameStart(); });

    phase_ = FramePhase::Inbox;
    MainThreadQueue::drain();

    phase_ = FramePhase::Start;
    ObjectLifecycle::runStarts();

    phase_ = FramePhase::Fixed;
    int fixedSteps = 0;
    while (ts.fixedTime + double(ts.fixedDeltaTime) <= ts.time + 1e-7) {
        if (fixedSteps == ts.maxFixedStepsPerFrame) {
            // Steps that cost more than the frame they simulate would never catch up: the time
            // beyond the bound is dropped, whole steps of it, and the simulation runs slower
            // than the clock until frames are short again.
            double behind = std::floor((ts.time + 1e-7 - ts.fixedTime) / double(ts.fixedDeltaTime));
            ts.fixedTime += behind * double(ts.fixedDeltaTime);
            break;
        }
        ++fixedSteps;
        ts.fixedTime += double(ts.fixedDeltaTime);
        ts.inFixedStep = true;
        ts.fixedStepCount++;
        ObjectLifecycle::runFixedUpdate();
        forEachSystem([](EngineSystem* s) { s->onFixedStep(); });
        scheduler_->resumeFixed(ts.fixedStepCount);
        ts.inFixedStep = false;
    }

    phase_ = FramePhase::Update;
    ObjectLifecycle::runUpdate();
    forEachSystem([](EngineSystem* s) { s->onAfterUpdate(); });

    phase_ = FramePhase::Routines;
    scheduler_->resumeFrame();

    phase_ = FramePhase::Async;
    AsyncOperation::advanceAll();

    phase_ = FramePhase::LateUpdate;
    ObjectLifecycle::runLateUpdate();

    phase_ = FramePhase::Render;
    forEachSystem([](EngineSystem* s) { s->onRender(); });

    phase_ = FramePhase::EndOfFrame;
    scheduler_->resumeEndOfFrame();
    ObjectLifecycle::processDestroyQueue();
    SceneManager::processPendingLoads();
    forEachSystem([](EngineSystem* s) { s->onEndOfFrame(); });
    phase_ = FramePhase::Idle;
}

void Engine::pause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ObjectLifecycle::forEachActiveBehaviour([paused](Behaviour* b) { b->onApplicationPause(paused); });
}

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    ObjectLifecycle::forEachActiveBehaviour([](Behaviour* b) { b->onApplicationQuit(); });
}

} // namespace engine
