// The feature switches on arbitrary text: the bytes read as the switches' file (a bad or unknown
// field keeps its default, the rest are used), then each line "name=value" set as from the command
// line, as the start-up does with --set.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "fuzz/ScratchEngine.h"
#include "game/base/FeatureOnOff.h"

namespace fs = std::filesystem;

namespace {
fs::path g_root;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_root = fuzzsupport::startScratchEngine([](const fs::path& root) { fs::create_directories(root / "XFiles/Configs"); });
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
