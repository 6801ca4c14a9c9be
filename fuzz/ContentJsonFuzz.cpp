// The content reader on arbitrary text: the same file read as a data asset, as an object template
// and as a scene's objects, each through the reader the game's content goes through. Nothing is
// instantiated into a running scene: what is fuzzed is the reading. The content root is the shipped
// content (each of its folders linked into a scratch root beside the input's own folder), so the
// templates, assets and references an input names resolve as they do in the game.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/Scene.h"
#include "fuzz/ScratchEngine.h"

namespace fs = std::filesystem;

namespace {

fs::path g_root;

void write(const std::string& rel, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(g_root / rel, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

void readAsScene(const std::string& text) {
    const std::string file = (g_root / "Fuzz/Scene.json").string();
    auto j = engine::Resources::parseJson(text, file);
    if (!j || !j->is_object() || !j->contains("objects")) return;
    engine::Scene scene("Fuzz", -1);
    std::vector<engine::GameObject*> roots;
    if (!engine::ObjectBuilder::buildScene((*j)["objects"], file, &scene, roots)) return;
    for (engine::GameObject* go : roots) engine::ObjectLifecycle::deleteSilently(go);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_root = fuzzsupport::startScratchEngine([](const fs::path& root) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(SKIDLARK_CONTENT_ROOT, ec))
            if (entry.path().filename() != "Fuzz")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename(), ec);
        fs::create_directories(root / "Fuzz");
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    write("Fuzz/Input.json", data, size);
    engine::Resources::clear();
    (void)engine::Resources::loadAsset("Fuzz/Input", typeid(engine::Asset));
    (void)engine::Resources::loadTemplate("Fuzz/Input");
    engine::Resources::clear();
    readAsScene(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
