// The feature switches on arbitrary text: the bytes read as the switches' file (a bad or unknown
// field keeps its default, the rest are used), then each line "name=value" set as from the command
// line, as the start-up does with --set.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "game/frame/FeatureOnOff.h"

namespace fs = std::filesystem;

namespace {
fs::path g_root;
std::unique_ptr<engine::Engine> g_engine;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    std::string pattern = (fs::temp_directory_path() / "skidlark-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    g_root = pattern;
    fs::create_directories(g_root / "XFiles/Configs");
    fs::create_directories(g_root / "data");
    engine::EngineConfig config;
    config.contentRoot = g_root.string();
    config.dataDir = (g_root / "data").string();
    config.headless = true;
    g_engine = std::make_unique<engine::Engine>(config);
    std::atexit([] {
        g_engine.reset();
        std::error_code ec;
        fs::remove_all(g_root, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(g_root / "XFiles/Configs/FeatureOnOff.json", std::ios::binary | std::ios::trunc);
        out << text;
    }
    engine::Resources::clear();
    auto features = engine::Resources::load<FeatureOnOff>("XFiles/Configs/FeatureOnOff");
    FeatureOnOff scratch;
    FeatureOnOff& target = features ? *features : scratch;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t lf = rest.find('\n');
        const std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string error;
        (void)FeatureOnOff::hasSwitch(line.substr(0, eq));
        (void)target.setSwitch(line.substr(0, eq), line.substr(eq + 1), error);
    }
    engine::Resources::clear();
    return 0;
}
