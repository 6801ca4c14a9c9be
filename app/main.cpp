// skidlark: runs the game, in a window where there is one, else headless.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/DataFolderLock.h"
#include "engine/app/Window.h"
#include "engine/app/WorkerThread.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/run/world/LevelController.h"

#ifndef SKIDLARK_DEFAULT_CONTENT
#define SKIDLARK_DEFAULT_CONTENT "content"
#endif

namespace {

std::string usage() {
    return "Usage: skidlark [options]\n"
           "  --help             show this text\n"
           "  --headless         run without a window\n"
           "  --frames N         run N frames, then quit\n"
           "  --dt S             advance the clock by S seconds each frame (default: 1/60 headless)\n"
           "  --content DIR      the content root (default: the game's content folder)\n"
           "  --data-dir DIR     the persistent data folder (default: " +
           engine::Application::defaultDataPath() +
           ")\n"
           "  --seed N           seed the shared random generator (default: a new seed each start, logged)\n"
           "  --set NAME=VALUE   set a feature switch; the switches and their defaults are in\n"
           "                     XFiles/Configs/FeatureOnOff.json of the content root\n"
           "  --verbose          also write the debug lines\n"
           "  --screenshot FILE  write the last frame drawn in the window as PNG (with --frames N)\n"
           "Ctrl+C (or SIGTERM) quits the game the normal way: what it has stored is kept.\n";
}

// Set by SIGINT and SIGTERM; the frame loop sees it and quits the normal way.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void onQuitSignal(int sig) { quitSignal = sig; }

void installQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks for the normal quit; a second one (a quit that hangs) ends the process
    // the default way.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Where the game stands: scene, game state and frame.
std::string stateLine() {
    engine::Scene* scene = engine::SceneManager::activeScene();
    return std::string("scene ") + (scene ? scene->name() : std::string("none")) + ", game state " +
           std::string(engine::enumName(Main::gameState)) + ", frame " + std::to_string(engine::Time::frameCount());
}

// Say once where the start-up waits for the player: in a window the consent page is there to be
// passed; headless, nobody can tap it.
void reportConsentGate(bool& reported, bool headless) {
    if (reported) return;
    Loading* loading = Loading::instance.get();
    if (!loading || loading->GDPRPoliciesAccepted || loading->currentProgress != Loading::LoadProgress::ConnectedToServer)
        return;
    if (!loading->StandaloneCanvas_AcceptPolicies) return;
    reported = true;
    if (headless)
        engine::Log::info("skidlark: the start-up waits at the consent page (StandaloneCanvas_AcceptPolicies), which "
                          "headless has no one to pass; start with --set GDPRQueryDisabled=true to skip it. Ctrl+C quits.");
    else
        engine::Log::info("skidlark: the start-up waits at the consent page (StandaloneCanvas_AcceptPolicies) in the "
                          "window: choose the age with the slider (or the arrow keys) and press CONTINUE (or Enter); "
                          "--set GDPRQueryDisabled=true skips it. Ctrl+C quits.");
}

// The first chunks a run lays, named once per run in the debug lines: with the seed line they say
// which road a start drew.
void reportFirstChunks(const LevelController*& reportedRun) {
    constexpr int kShown = 12;
    const LevelController* run = LevelController::instance.get();
    if (!run || run == reportedRun || !run->TEMP_LevelPeaces) return;
    const auto& laid = run->TEMP_LevelPeaces->transform()->children();
    if (int(laid.size()) < kShown) return;
    reportedRun = run;
    std::string names;
    for (int i = 0; i < kShown; ++i) names += (i ? ", " : "") + laid[size_t(i)]->gameObject()->name();
    engine::Log::debug("skidlark: the run's first chunks: ", names);
}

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
    std::cerr << "skidlark: " << msg << "\n" << usage();
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    engine::EngineConfig config;
    const char* envContent = std::getenv("SKIDLARK_CONTENT");
    config.contentRoot = envContent && *envContent ? envContent : SKIDLARK_DEFAULT_CONTENT;
    bool headless = false;
    bool verbose = false;
    long long frames = -1;
    std::optional<double> dt;
    std::string screenshot;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            std::cout << usage();
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--frames") {
            const char* v = value();
            auto n = v ? parseWhole(v) : std::nullopt;
            if (!n || *n < 0) return fail("--frames takes a whole number of frames");
            frames = *n;
        } else if (a == "--dt") {
            const char* v = value();
            auto s = v ? parseReal(v) : std::nullopt;
            // NaN fails every comparison: only a value inside the range passes
            if (!s || !(*s > 0 && *s <= 1)) return fail("--dt takes seconds above 0 and at most 1");
            dt = *s;
        } else if (a == "--content") {
            const char* v = value();
            if (!v || !*v) return fail("--content takes a folder");
            config.contentRoot = v;
        } else if (a == "--data-dir") {
            const char* v = value();
            if (!v || !*v) return fail("--data-dir takes a folder (an empty one is refused)");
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

    // Info lines say what the game is doing; debug lines are for --verbose.
    engine::Log::setMinimumLevel(verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    std::error_code ec;
    if (!std::filesystem::is_directory(config.contentRoot, ec)) {
        std::cerr << "skidlark: the content folder " << config.contentRoot << " is missing\n";
        return 2;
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
    // Without --seed each start draws its own road; the seed is logged so a start can be repeated.
    if (!config.seedGiven) {
        config.seed = std::random_device{}();
        config.seedGiven = true;
    }
    // A bounded headless session runs on a fixed clock, a frame after the other; an open-ended one
    // follows the wall clock.
    config.fixedClock = frames >= 0 || dt.has_value();
    if (dt) config.frameTime = *dt;

    installQuitSignals();
    engine::Engine eng(config);
    // One game per data folder, so that two processes never write one database.
    engine::DataFolderLock folderLock;
    std::string lockProblem;
    const auto lock = folderLock.acquire(engine::Application::persistentDataPath(), &lockProblem);
    if (lock == engine::DataFolderLock::Result::HeldByAnother) {
        std::cerr << "skidlark: " << lockProblem << "; quit it first, or give this one another --data-dir\n";
        return 1;
    }
    if (lock == engine::DataFolderLock::Result::Failed) engine::Log::warning("skidlark: ", lockProblem);
    engine::Window* win = window ? engine::Window::attach(eng, std::move(window)) : nullptr;
    if (win) win->setKeepLastFrame(!screenshot.empty());
    if (!eng.boot()) return 1;
    engine::Log::info("skidlark: random seed ", config.seed, " (--seed ", config.seed, " repeats it)");
    if (frames < 0)
        engine::Log::info("skidlark: running ", headless ? "headless" : "in a window", " until the game quits; Ctrl+C quits (data folder ",
                          engine::Application::persistentDataPath(), ")");
    bool consentReported = false;
    const LevelController* chunksReported = nullptr;
    // On the fixed clock a frame starts once the worker threads have finished what the frames
    // before gave them, so a run reaches each state on the same frame on every machine. The wait is
    // bounded: a statement that hangs still shows as hanging.
    constexpr auto settleLimit = std::chrono::seconds(2);
    bool settleWarned = false;
    auto frameStart = std::chrono::steady_clock::now();
    for (long long f = 0; (frames < 0 || f < frames) && !eng.quitRequested() && !quitSignal; ++f) {
        if (config.fixedClock && !engine::WorkerThread::waitUntilIdle(settleLimit) && !settleWarned) {
            settleWarned = true;
            engine::Log::warning("skidlark: a worker thread is still busy after 2 s; the frames go on without it");
        }
        eng.frame();
        reportConsentGate(consentReported, headless);
        reportFirstChunks(chunksReported);
        if (!config.fixedClock) {
            int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
            frameStart += std::chrono::microseconds(1000000 / fps);
            std::this_thread::sleep_until(frameStart);
        }
    }
    if (quitSignal)
        engine::Log::info("skidlark: ", quitSignal == SIGINT ? "SIGINT" : "SIGTERM", " received; quitting");
    const std::string reached = stateLine();
    bool saved = screenshot.empty() || win->saveLastFrame(screenshot);
    eng.quit();
    engine::Log::info("skidlark: quit at ", reached);
    if (!saved) return 1;
    return 0;
}
