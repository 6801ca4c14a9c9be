// The shipped content with one file damaged, one case a row: the game names the file and field in
// its log, reaches the menu, and a run from the start button (or the tutorial's first run of a new
// player) either plays with the damaged element left out or is refused with its one line while the
// game stays in the menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Panel = Gval::GUIPANEL;

// A copy of the shipped content, removed with the fixture.
class DamagedContent {
public:
    // The whole tree is copied, so a row can damage or delete a file without touching the shipped
    // content that other tests read.
    DamagedContent() : root_(testsupport::makeTempDir("damaged-content")) {
        fs::copy(testsupport::gameContent(), root_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // The error_code overload reports a failed removal instead of throwing it; an exception
    // leaving a destructor would end the whole test program.
    ~DamagedContent() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const std::string& root() const { return root_; }
    std::string path(const std::string& rel) const { return root_ + "/" + rel; }

    // Binary mode hands the bytes over unchanged. A file that cannot be opened gives an empty
    // string, which edit() then turns into a parse exception and so into a failed test.
    std::string read(const std::string& rel) const {
        std::ifstream in(path(rel), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the whole file and checks nothing, so a row can also store text that is not JSON.
    void write(const std::string& rel, const std::string& text) const {
        std::ofstream out(path(rel), std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Parses, changes the tree in place and writes it back whole. Object keys come back sorted by
    // name but arrays keep their order, so paths such as children[0] in the expected lines still
    // fit.
    void edit(const std::string& rel, const std::function<void(Json&)>& change) const {
        Json j = Json::parse(read(rel));
        change(j);
        write(rel, j.dump(1));
    }

private:
    std::string root_;
};

// Chooses the half of the test body a row goes through: Plays drives the run for 240 frames,
// Refused waits 120 frames and expects no LevelController.
enum class Run { Plays, Refused };

// The last two fields have defaults, so a row that leaves out no chunk and needs no tutorial ends
// after its run value.
struct Damage {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    // Runs on the copy before the game is started on it.
    std::function<void(const DamagedContent&)> apply;
    // A fragment of the line is enough, but it must be peculiar to that line: one shared by two
    // error lines counts 2 and fails the row.
    std::vector<std::string> said;  // each in one error line, once
    Run run;
    // Compared with the start of the laid objects' names; empty switches the check off.
    const char* leftOut = "";       // a chunk no run lays
    bool tutorial = false;          // a new player, whose first run the tutorial starts from the menu
};

const char* kBlocks = "Prefabs/Level/Level_Blocks.json";

// Returns a reference into the document, so an assignment through it changes what edit() writes
// back. An unknown name throws, because a row that damaged nothing would otherwise run on sound
// content.
Json& chunk(Json& blocks, const char* name) {
    for (Json& c : blocks["children"])
        if (c["name"] == name) return c;
    throw std::runtime_error(std::string("no chunk ") + name);
}

// Takes a chunk from chunk() and finds its script by type, not by position, so the order of the
// components does not matter.
Json& script(Json& c) {
    for (Json& comp : c["components"])
        if (comp["$type"] == "ChunkScript") return comp;
    throw std::runtime_error("no ChunkScript");
}

// The table is built on the first call and lives until the program ends, so the suite's
// instantiation can ask for its size and the tests can keep references to its rows.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> table = {
        {"ChunkLengthZero",
         [](const DamagedContent& c) { c.edit(kBlocks, [](Json& j) { script(chunk(j, "Chunk_STATIC_01"))["chunkLength"] = 0; }); },
         {"Prefabs/Level/Level_Blocks: Chunk_STATIC_01: field chunkLength: 0 is not above 0 and at most 2000"},
         Run::Plays,
         "Chunk_STATIC_01"},
        {"ChunkLengthHuge",
         [](const DamagedContent& c) { c.edit(kBlocks, [](Json& j) { script(chunk(j, "Chunk_STATIC_02"))["chunkLength"] = 1e30; }); },
         {"Chunk_STATIC_02: field chunkLength"},
         Run::Plays,
         "Chunk_STATIC_02"},
        {"BlockerFarAway",
         [](const DamagedContent& c) {
             // 1e308 is still a finite double and so valid JSON, but far above the largest float
             // (about 3.4e38); the number's range is what gets the chunk left out, not its syntax.
             c.edit(kBlocks, [](Json& j) { script(chunk(j, "Chunk_STATIC_01"))["blockersInfoArray"][0]["localPosition"][2] = 1e308; });
         },
         {"Level_Blocks.json: field children[0].components[0].blockersInfoArray[0].localPosition[2]: expected a number between",
          "Level_Blocks.json: field children[0]: 'Chunk_STATIC_01' cannot be built and is left out"},
         Run::Plays,
         "Chunk_STATIC_01"},
        {"MissingPropTemplate",
         [](const DamagedContent& c) {
             c.edit(kBlocks, [](Json& j) {
                 // Only the first child made from a template is redirected. The break keeps it to
                 // one bad reference, as the expected line must come exactly once.
                 for (Json& kid : chunk(j, "Chunk_STATIC_03")["children"])
                     if (kid.contains("$template")) {
                         kid["$template"] = "Prefabs/Objects/Props/Prop_NotThere";
                         break;
                     }
             });
         },
         {"no template at Prefabs/Objects/Props/Prop_NotThere", "'Chunk_STATIC_03' cannot be built and is left out"},
         Run::Plays,
         "Chunk_STATIC_03"},
        {"BadFeatureSwitch",
         [](const DamagedContent& c) {
             // Two faults in one file: each field gets its own line, and the closing line counts
             // both. The run still plays, since the other switches are used.
             c.edit("XFiles/Configs/FeatureOnOff.json", [](Json& j) {
                 j["NoSuchSwitch"] = true;
                 j["ForceFPS"] = "fast";
             });
         },
         {"FeatureOnOff.json: field NoSuchSwitch: unknown field of FeatureOnOff", "FeatureOnOff.json: field ForceFPS",
          "FeatureOnOff.json: the 2 fields above keep their defaults; the others are used"},
         Run::Plays},
        {"NoRoadTemplate", [](const DamagedContent& c) { fs::remove(c.path(kBlocks)); },
         {"The run cannot start: no road template"},
         Run::Refused},
        {"ThemeTableDeleted", [](const DamagedContent& c) { fs::remove(c.path("XFiles/Themes/ThemeAssetObjects.json")); },
         {"The run cannot start: no theme table (XFiles/Themes/ThemeAssetObjects); the game stays in the menu"},
         Run::Refused},
        {"ThemeTableEmptied",
         [](const DamagedContent& c) {
             // The file stays valid and the table exists but is empty, so the refusal speaks of an
             // entry, not of the table as in the row before. Its text is matched in two pieces,
             // leaving open which theme is named between them.
             c.edit("XFiles/Themes/ThemeAssetObjects.json", [](Json& j) { j["themeObjectDefinitions"] = Json::array(); });
         },
         {"The run cannot start: the theme table has no entry for ", "(XFiles/Themes/ThemeAssetObjects); the game stays in the menu"},
         Run::Refused},
        {"NoTutorialRoad", [](const DamagedContent& c) { fs::remove(c.path("Prefabs/Level/Tutorial_Level.json")); },
         {"The run cannot start: no road template (Prefabs/Level/Tutorial_Level); the game stays in the menu"},
         Run::Refused,
         "",
         true},
        {"VehicleRecordUnparsable",
         [](const DamagedContent& c) {
             // Half of the text, say 500 of 1000 bytes, leaves the outer object unclosed. This
             // goes through write() because edit() can only produce valid JSON.
             const std::string text = c.read("XFiles/Vehicles/Vehicle_FanBox.json");
             c.write("XFiles/Vehicles/Vehicle_FanBox.json", text.substr(0, text.size() / 2));
         },
         {"Vehicle_FanBox.json: not valid JSON", "The run cannot start: no vehicle record (XFiles/Vehicles)"},
         Run::Refused},
    };
    return table;
}

// The parameter is an index into damages(), which prints as a plain number where a Damage with its
// function would not.
class DamagedContentTest : public ::testing::TestWithParam<size_t> {};

// The scene's name alone is not enough: while a Loading instance exists the menu does not count as
// reached. The scene pointer is tested before its name is read.
bool inMenu() {
    return !Loading::instance && engine::SceneManager::activeScene() &&
           engine::SceneManager::activeScene()->name() == "MainMenu";
}

// Walks from the panel up to the root and puts each parent's name in front: a panel P under Canvas
// gives Canvas/P/Button_Start. Empty when the panel has no instance yet.
std::string startButton() {
    GUIPanelBase* panel = GUIPanels::getInstance(Panel::MenuCanvas_game_targets);
    if (!panel) return "";
    std::string path = panel->gameObject()->name();
    for (engine::Transform* t = panel->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path + "/Button_Start";
}

TEST_P(DamagedContentTest, TheDamageIsNamedTheMenuIsReachedAndTheRunPlaysWithoutItOrIsRefused) {
    const Damage& d = damages()[GetParam()];
    // Declared before the harness and therefore destroyed after it: the game is gone before its
    // content is deleted.
    DamagedContent content;
    d.apply(content);
    testsupport::Harness::Options o;
    o.contentRoot = content.root();
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}};
    // Without this switch a new player's first run is the tutorial, which starts by itself; the
    // tutorial row relies on that and presses no button below.
    if (!d.tutorial) o.switches.push_back({"DisableTutorial_GamePlay", "true"});
    testsupport::Harness h(o);
    ASSERT_TRUE(h.stepUntilRealTime(inMenu, 60)) << "the menu is reached";
    if (!d.tutorial) {
        ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 120)) << "the home view";
        h.step(5);
        ASSERT_TRUE(h.pressButton(startButton()));
    }

    if (d.run == Run::Plays) {
        ASSERT_TRUE(h.stepUntil([] { return LevelController::instance && LevelController::instance->runStarted; }, 900));
        LevelController* run = LevelController::instance.get();
        MainCharacterController* vehicle = Gval::mainCharacterController.get();
        ASSERT_TRUE(vehicle);
        const float startZ = vehicle->transform()->position().z;
        // 24 rounds of 10 frames. Looking during the drive catches a chunk that is laid and
        // removed again before the end.
        for (int f = 0; f < 240; f += 10) {
            h.step(10);
            if (!*d.leftOut || !run->TEMP_LevelPeaces) continue;
            // rfind with position 0 gives 0 only if the name begins with leftOut, so a laid copy
            // with something added to its name is caught too.
            for (engine::Transform* t : run->TEMP_LevelPeaces->transform()->children())
                ASSERT_NE(t->gameObject()->name().rfind(d.leftOut, 0), 0u) << "a left-out chunk was laid";
        }
        EXPECT_GT(vehicle->transform()->position().z - startZ, 50.0f) << "the run drives on its road";
        EXPECT_GT(run->TEMP_LevelPeaces->transform()->childCount(), 1) << "chunks are laid";
    } else {
        // The 120 frames give a run that starts late, in spite of the refusal, time to show
        // itself.
        h.step(120);
        EXPECT_TRUE(inMenu()) << "the game stays in the menu";
        EXPECT_FALSE(LevelController::instance);
        // Counts the beginning common to the refusals, so a second one with another reason fails
        // the row as well.
        EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "The run cannot start:"), 1) << "one line";
    }
    // every damage is told, each line once
    std::string errors;
    // Gathered only for the failure message, so that a changed wording can be read from the test's
    // output.
    for (const testsupport::LogLine& l : h.logs())
        if (l.level == engine::LogLevel::Error) errors += "\n  " + l.text;
    for (const std::string& line : d.said) EXPECT_EQ(h.countLogs(engine::LogLevel::Error, line), 1) << line << "; the errors:" << errors;
}

// The range follows the table's size: a row added to damages() becomes a test of its own without a
// change here.
INSTANTIATE_TEST_SUITE_P(Shipped, DamagedContentTest, ::testing::Range(size_t(0), damages().size()),
                         [](const auto& info) { return std::string(damages()[info.param].name); });

}  // namespace
