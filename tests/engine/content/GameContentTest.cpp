#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

// Every file of the game's content loads without an error line.
TEST(GameContentTest, EveryContentFileLoads) {
    testsupport::Harness h;
    std::string root = testsupport::gameContent();
    for (auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), root).generic_string();
        std::string path = rel.substr(0, rel.size() - 5);
        if (rel.rfind("Scenes/", 0) == 0 || rel.rfind("ProjectSettings/", 0) == 0) continue;
        if (e.path().stem().extension() == ".png") continue;  // a picture's slicing border, read with it
        auto text = Resources::readFile(e.path().string());
        auto j = Resources::parseJson(*text, rel);
        ASSERT_TRUE(j) << rel;
        if (j->is_object() && j->contains("$type")) EXPECT_TRUE(Resources::loadAsset(path, typeid(Asset))) << rel;
        else EXPECT_TRUE(Resources::loadTemplate(path)) << rel;
    }
    // every scene of the build list loads
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        ASSERT_TRUE(SceneManager::loadScene(i));
        h.step();
        EXPECT_EQ(SceneManager::activeScene()->buildIndex(), i);
    }
    // Loaded bare, without the start-up's records, the menu's first-run start finds no vehicle and
    // is refused with its line: that line is the only error.
    const int refusals = h.countLogs(LogLevel::Error, "The run cannot start: no vehicle record (XFiles/Vehicles)");
    EXPECT_LE(refusals, 1);
    EXPECT_EQ(h.countLogs(LogLevel::Error) - refusals, 0) << (h.logs().empty() ? "" : h.logs()[0].text);
}

// A mesh without a material of its own draws in the default white: every shipped mesh names one.
TEST(GameContentTest, EveryShippedMeshNamesItsMaterial) {
    testsupport::Harness h;
    const std::string root = testsupport::gameContent();
    std::vector<std::string> bare;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& n, const std::string& file) {
        if (n.is_object()) {
            if (n.value("$type", "") == "MeshRenderer" && !n.contains("material") && !n.contains("materials"))
                bare.push_back(file);
            for (const auto& [key, value] : n.items()) walk(value, file);
        } else if (n.is_array()) {
            for (const auto& value : n) walk(value, file);
        }
    };
    for (auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const std::string rel = fs::relative(e.path(), root).generic_string();
        auto j = Resources::parseJson(*Resources::readFile(e.path().string()), rel);
        ASSERT_TRUE(j) << rel;
        walk(*j, rel);
    }
    EXPECT_TRUE(bare.empty()) << bare.size() << " meshes without a material, the first in " << bare.front();
}
