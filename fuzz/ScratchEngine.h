#pragma once
// A headless engine over a scratch content root, for the fuzz targets that read files through the
// engine's content reader. The root is a fresh temporary folder, filled by the target's own
// preparation; it and the engine go when the program ends.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace fuzzsupport {

namespace fs = std::filesystem;

// Makes the root, lets `prepare` fill it, then starts the engine on it (its data folder inside).
// Returns the root.
template <typename Prepare>
fs::path startScratchEngine(Prepare&& prepare) {
    static fs::path root;
    static std::unique_ptr<engine::Engine> running;
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    std::string pattern = (fs::temp_directory_path() / "skidlark-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
    prepare(root);
    fs::create_directories(root / "data");
    engine::EngineConfig config;
    config.contentRoot = root.string();
    config.dataDir = (root / "data").string();
    config.headless = true;
    running = std::make_unique<engine::Engine>(config);
    std::atexit([] {
        running.reset();
        std::error_code ec;
        fs::remove_all(root, ec);  // links in it go, what they point at stays
    });
    return root;
}

}  // namespace fuzzsupport
