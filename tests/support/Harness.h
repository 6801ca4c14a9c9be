#pragma once
// Boots the engine headless for a test: a content root (the game's own or a fixture folder),
// a fixed frame time, a seeded generator, a temporary data folder and captured log lines.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/loop/Engine.h"
#include "engine/sdk/SdkCall.h"

namespace testsupport {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// A content folder written by the test: write("Scenes/build.json", "{...}").
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;
    const std::string& root() const { return root_; }
    void write(const std::string& relPath, const std::string& text) const;

private:
    std::string root_;
};

std::string sourceDir();
// The game's own content folder.
std::string gameContent();
std::string makeTempDir(const std::string& prefix);

class Harness {
public:
    struct Options {
        std::string contentRoot;  // empty: the game's content
        double frameTime = 1.0 / 60.0;
        uint32_t seed = 12345;
        bool boot = false;        // load the start scene (build index 0)
        // feature switches as given on the command line (--set name=value)
        std::vector<std::pair<std::string, std::string>> switches;
        // the persistent data folder; empty: a fresh temporary one, removed with the harness
        std::string dataDir;
    };
    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }

    void step(int frames = 1);
    // Steps until cond holds (checked before each frame); false if maxFrames passed first.
    bool stepUntil(const std::function<bool()>& cond, int maxFrames);
    // Steps until cond holds, for at most this much wall-clock time (for work on other threads,
    // such as the database worker). False when the time ran out first.
    bool stepUntilRealTime(const std::function<bool()>& cond, double seconds = 20);
    void setFrameTime(double seconds);

    // A copy: other threads may log meanwhile.
    std::vector<LogLine> logs() const {
        std::lock_guard<std::mutex> lock(logsLock_);
        return logs_;
    }
    int countLogs(engine::LogLevel level, const std::string& contains = "") const;
    bool logged(const std::string& contains) const;
    void clearLogs() {
        std::lock_guard<std::mutex> lock(logsLock_);
        logs_.clear();
    }

    // Input. touch() queues one event for the next step; tap, swipe and pressKey step frames.
    void touch(int fingerId, engine::TouchPhase phase, float x, float y);
    // The finger goes down for one frame and lifts the next (two frames).
    void tap(float x, float y, int fingerId = 0);
    // Began at from, Moved over `frames` frames to reach `to`, then Ended there (frames + 2 frames).
    void swipe(engine::Vector2 from, engine::Vector2 to, int frames, int fingerId = 0);
    // Down for one frame, up the next (two frames).
    void pressKey(engine::KeyCode key);
    // Taps the centre of a UI element found by object path ("Canvas/Panel/Button", among scene
    // roots and kept objects): its rectangle's centre on the screen, through its canvas (an overlay
    // canvas is in screen pixels). What the press reaches is the UI raycast's business, as for a
    // finger. False, and no frame stepped, when the object is missing, inactive, not a canvas
    // element or its centre lies off the screen.
    bool pressButton(const std::string& path, int fingerId = 0);
    // The screen point pressButton would tap, if any.
    bool buttonScreenPoint(const std::string& path, engine::Vector2& point) const;

    // Outside-service stand-ins: the configuration they answer from (as in sdk-standins.json), and
    // the calls made to them.
    bool scriptStandIns(const nlohmann::json& config);
    std::vector<engine::SdkCall> standInCalls(const std::string& service, const std::string& name = "") const;

private:
    std::unique_ptr<engine::Engine> engine_;
    std::string dataDir_;
    bool ownsDataDir_ = true;
    mutable std::mutex logsLock_;  // the sink is called from any thread that logs
    std::vector<LogLine> logs_;
};

} // namespace testsupport
