#include <gtest/gtest.h>

#include <filesystem>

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
