/*
 * Runs a headless engine inside a test, with a fixed clock and a given seed, and moves it on only
 * when the test asks for frames. The input helpers push an event into the engine's feed and then
 * step, so a press and its release fall in different frames. Log lines are gathered through a sink
 * from before the engine is built until after it is gone, and the log queries search that list
 * under the same lock.
 */
#include "tests/support/Harness.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/sdk/Sdk.h"

namespace fs = std::filesystem;

namespace testsupport {

std::string sourceDir() {
    const char* env = std::getenv("SKIDLARK_SOURCE_DIR");
    // A variable that is set but empty counts as unset, and the path compiled in is used.
    if (env && *env) return env;
    return SKIDLARK_SOURCE_DIR;
}

std::string gameContent() { return sourceDir() + "/content"; }

std::string makeTempDir(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the final name over the six X's, so it needs a writable buffer ending in a
    // null character.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder");
    return std::string(buf.data());
}

TempContent::TempContent() : root_(makeTempDir("skidlark-content")) {}
TempContent::~TempContent() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ec);
}
void TempContent::write(const std::string& relPath, const std::string& text) const {
    fs::path p = fs::path(root_) / relPath;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
}

Harness::Harness() : Harness(Options{}) {}

// A folder named in the options is left in place afterwards, so a later harness can start from its
// data; only one made here is removed.
Harness::Harness(Options options)
    : dataDir_(options.dataDir.empty() ? makeTempDir("skidlark-data") : options.dataDir),
      ownsDataDir_(options.dataDir.empty()) {
    engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
        std::lock_guard<std::mutex> lock(logsLock_);
        logs_.push_back({level, text});
    });
    engine::EngineConfig config;
    config.contentRoot = options.contentRoot.empty() ? gameContent() : options.contentRoot;
    config.dataDir = dataDir_;
    config.headless = true;
    config.fixedClock = true;
    config.frameTime = options.frameTime;
    config.seed = options.seed;
    config.seedGiven = true;
    config.switches = options.switches;
    engine_ = std::make_unique<engine::Engine>(config);
    if (options.boot) engine_->boot();
}

Harness::~Harness() {
    // The engine goes first, while the sink, the log list and the data folder it may still use
    // exist.
    engine_.reset();
    engine::Log::resetSink();
    std::error_code ec;
    if (ownsDataDir_) fs::remove_all(dataDir_, ec);
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->frame();
}

// The condition is tested before each frame and once after the last: with maxFrames 3, at most
// three frames and four tests.
bool Harness::stepUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        engine_->frame();
    }
    return cond();
}

// The limit is wall time, not engine time, for waits whose frame count is unknown. The condition
// is tested before the deadline, so one met late still succeeds.
bool Harness::stepUntilRealTime(const std::function<bool()>& cond, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine_->frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void Harness::setFrameTime(double seconds) { engine_->setFrameTime(seconds); }

int Harness::countLogs(engine::LogLevel level, const std::string& contains) const {
    std::lock_guard<std::mutex> lock(logsLock_);
    int n = 0;
    for (auto& l : logs_)
        if (l.level == level && l.text.find(contains) != std::string::npos) ++n;
    return n;
}

bool Harness::logged(const std::string& contains) const {
    std::lock_guard<std::mutex> lock(logsLock_);
    for (auto& l : logs_)
        if (l.text.find(contains) != std::string::npos) return true;
    return false;
}

void Harness::touch(int fingerId, engine::TouchPhase phase, float x, float y) {
    engine::InputFeed::pushTouch(fingerId, phase, {x, y});
}

void Harness::tap(float x, float y, int fingerId) {
    touch(fingerId, engine::TouchPhase::Began, x, y);
    step();
    touch(fingerId, engine::TouchPhase::Ended, x, y);
    step();
}

// False means missing, inactive, without a rect or canvas, or off the screen; in the last case
// point has already been written.
bool Harness::buttonScreenPoint(const std::string& path, engine::Vector2& point) const {
    engine::GameObject* go = engine::GameObject::find(path);
    if (!go || !go->activeInHierarchy()) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    engine::Canvas* canvas = go->getComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return false;
    // Brings pending layout up to date before the corners are read.
    engine::Canvas::forceUpdateCanvases();
    engine::Vector3 corners[4];
    rect->getWorldCorners(corners);
    // Corners 0 and 2 are diagonal: (100, 200) and (300, 260) give the centre (200, 230).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
    point = engine::RectTransformUtility::worldToScreenPoint(root->eventCamera(), centre);
    return point.x >= 0 && point.y >= 0 && point.x < float(engine::Screen::width()) &&
           point.y < float(engine::Screen::height());
}

// True says only that the tap was sent, not that the button reacted to it.
bool Harness::pressButton(const std::string& path, int fingerId) {
    engine::Vector2 point;
    if (!buttonScreenPoint(path, point)) return false;
    tap(point.x, point.y, fingerId);
    return true;
}

void Harness::swipe(engine::Vector2 from, engine::Vector2 to, int frames, int fingerId) {
    // At least one Moved event is sent, even when zero frames are asked for.
    if (frames < 1) frames = 1;
    touch(fingerId, engine::TouchPhase::Began, from.x, from.y);
    step();
    for (int i = 1; i <= frames; ++i) {
        // From x 100 to 400 in 6 frames gives 150, 200 and so on; the last frame takes the target
        // itself, free of rounding.
        const engine::Vector2 p = i == frames ? to : from + (to - from) * (float(i) / float(frames));
        touch(fingerId, engine::TouchPhase::Moved, p.x, p.y);
        step();
    }
    touch(fingerId, engine::TouchPhase::Ended, to.x, to.y);
    step();
}

void Harness::pressKey(engine::KeyCode key) {
    engine::InputFeed::pushKey(key, true);
    step();
    engine::InputFeed::pushKey(key, false);
    step();
}

bool Harness::scriptStandIns(const nlohmann::json& config) { return engine::Sdk::configure(config); }

std::vector<engine::SdkCall> Harness::standInCalls(const std::string& service, const std::string& name) const {
    return engine::Sdk::calls().of(service, name);
}

} // namespace testsupport
