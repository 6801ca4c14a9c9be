// The shipped tutorial content: the menu list keeps within its 32 bits and holds every id the game
// asks about, no asset names a step twice, no step both chains and sends a follow-up command (the
// chained step's block would drop it), a tutorial shown by distance (it pauses the run) is one whose
// panel can be closed, the menu panel holds one explanation per listed id in list order, and every
// zone of the tutorial level starts a step of the first run. The generator reproduces the files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Harness.h"

namespace {

using Json = nlohmann::json;

Json readJson(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in, nullptr, false);
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The ids game code asks the menu tutorial about.
const std::vector<std::string> kAskedIds = {
    "Tuto_NewMysteryBox", "Tuto_NewItem", "Tuto_NewPart", "Tuto_ExplainGacha", "Tuto_NewVehicle", "Tuto_ExplainVehicle",
    "Tuto_NewCharacter", "Tuto_ExplainCharacter", "Tuto_GoToVehicles", "Tuto_GoToCharacters", "Tuto_ExplainItems",
    "Tuto_ExplainFearFactor", "Tuto_ExplainDailyChallenges", "Tuto_ExplainWeeklyChallenges", "Tuto_BonusRunVehicle",
    "Tuto_ExplainDailyTasksCompletionBonus", "Tuto_UnlockedDailyTasksCompletionBonus", "Tuto_HomeExplain_01",
    "Tuto_NewMysteryBoxFreeKoins", "Tuto_DestroyVehicle", "Tuto_ExplainEndScore", "Tuto_CompletedFirstTreasureTasks",
    "Tuto_ExplainThemeTreasures", "Tuto_SelectTheme", "Tuto_ClaimLoginCalendarReward", "Tuto_ExplainSpecialVehicleBox",
    "Tuto_ExplainBossAppear", "Tuto_ExplainCrashTotem"};
// The explanations whose in-run panel a tap closes.
const std::set<std::string> kClosable = {"Tuto_ExplainJetPack", "Tuto_ExplainBoss_Throw_Enemies"};

std::string field(const Json& step, const char* name) {
    return step.contains(name) && step[name].is_string() ? step[name].get<std::string>() : "";
}
bool set(const std::string& id) { return !id.empty() && id != "loc_none"; }

// What is wrong with a tutorial asset, one line per fault.
std::vector<std::string> assetFaults(const Json& asset, bool menuList) {
    std::vector<std::string> faults;
    const Json& steps = asset.value("myTutorialEvents", Json::array());
    if (menuList && steps.size() > 32) faults.push_back("more than 32 menu ids");
    std::set<std::string> seen;
    for (const Json& s : steps) {
        const std::string id = field(s, "tuto_id");
        if (!seen.insert(id).second) faults.push_back(id + " twice");
        if (set(field(s, "triggerEventOnDone")) && set(field(s, "trigger_plain_event_OnDone")))
            faults.push_back(id + " chains and sends a follow-up");
    }
    if (menuList)
        for (const std::string& id : kAskedIds)
            if (!seen.count(id)) faults.push_back(id + " missing");
    return faults;
}

// Every object of a template or scene, depth first.
void forEachObject(const Json& object, const std::function<void(const Json&)>& visit) {
    visit(object);
    for (const Json& child : object.value("children", Json::array())) forEachObject(child, visit);
    for (const Json& child : object.value("objects", Json::array())) forEachObject(child, visit);
}

std::vector<Json> componentsOfType(const Json& root, const std::string& type) {
    std::vector<Json> out;
    forEachObject(root, [&](const Json& o) {
        for (const Json& c : o.value("components", Json::array()))
            if (c.value("$type", "") == type) out.push_back(c);
    });
    return out;
}

TEST(TutorialContentTest, TheChecksCatchEachFault) {
    Json asked = Json::array();
    for (const std::string& id : kAskedIds) asked.push_back({{"tuto_id", id}});
    struct Row {
        const char* why;
        std::function<void(Json&)> spoil;
        std::string fault;
    };
    const Row rows[] = {
        {"as shipped", [](Json&) {}, ""},
        {"33 ids", [](Json& a) { for (int i = 0; i < 5; ++i) a.push_back({{"tuto_id", "x" + std::to_string(i)}}); },
         "more than 32 menu ids"},
        {"an asked id missing", [](Json& a) { a.erase(a.begin() + 3); }, "Tuto_ExplainGacha missing"},
        {"a step twice", [](Json& a) { a.push_back(a[0]); }, "Tuto_NewMysteryBox twice"},
        {"chain and follow-up",
         [](Json& a) { a[1]["triggerEventOnDone"] = "Tuto_NewPart"; a[1]["trigger_plain_event_OnDone"] = "button_menu"; },
         "Tuto_NewItem chains and sends a follow-up"},
    };
    for (const Row& r : rows) {
        Json steps = asked;
        r.spoil(steps);
        const auto faults = assetFaults({{"myTutorialEvents", steps}}, true);
        if (r.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << r.why;
        } else {
            ASSERT_EQ(faults.size(), 1u) << r.why;
            EXPECT_EQ(faults[0], r.fault) << r.why;
        }
    }
}

TEST(TutorialContentTest, TheShippedTutorialsHoldTogether) {
    const std::string content = testsupport::gameContent();
    const Json menu = readJson(content + "/XFiles/Tutorials/Tutorial_Menu.json");
    const Json run = readJson(content + "/XFiles/Tutorials/Tutorial_FirstGameplay.json");
    ASSERT_FALSE(menu.is_discarded());
    ASSERT_FALSE(run.is_discarded());
    for (const std::string& f : assetFaults(menu, true)) ADD_FAILURE() << "menu list: " << f;
    for (const std::string& f : assetFaults(run, false)) ADD_FAILURE() << "first run: " << f;

    // one explanation element per menu id, in list order
    const Json panel = readJson(content + "/Prefabs/Menu/Menu_Panels/MenuCanvas_tutorial_menu.json");
    std::vector<std::string> elements, ids;
    forEachObject(panel, [&](const Json& o) {
        if (o.value("name", "") == "TutorialUIElements_KEEPORDER")
            for (const Json& child : o.value("children", Json::array())) elements.push_back(child.value("name", ""));
    });
    for (const Json& s : menu["myTutorialEvents"]) ids.push_back(field(s, "tuto_id"));
    EXPECT_EQ(elements, ids);

    // every zone starts a step of the first run, and every step of the first run has a way to start
    std::set<std::string> steps, started;
    for (const Json& s : run["myTutorialEvents"]) steps.insert(field(s, "tuto_id"));
    for (const Json& s : run["myTutorialEvents"])
        if (set(field(s, "triggerEventOnDone"))) started.insert(field(s, "triggerEventOnDone"));
    const Json level = readJson(content + "/Prefabs/Level/Tutorial_Level.json");
    const auto zones = componentsOfType(level, "SendTutorialEvent_Gameplay");
    EXPECT_GE(zones.size(), 4u);
    for (const Json& z : zones) {
        EXPECT_TRUE(steps.count(z.value("tutorialEvent", ""))) << z.value("tutorialEvent", "");
        started.insert(z.value("tutorialEvent", ""));
    }
    started.insert("tuto_no_worries");  // the vehicle's hits start it
    for (const std::string& s : steps) EXPECT_TRUE(started.count(s)) << s << " never starts";
    EXPECT_TRUE(started.count("tuto_gameplay_end"));

    // the indicators a step names exist
    for (const Json& s : run["myTutorialEvents"]) {
        const std::string name = field(s, "tutorial_indicator");
        if (name.empty()) continue;
        EXPECT_TRUE(std::filesystem::exists(content + "/Prefabs/General/Tutorial/" + name + ".json")) << name;
    }
}

TEST(TutorialContentTest, ADistanceTutorialIsOneWhosePanelCanBeClosed) {
    // in the content
    const std::string content = testsupport::gameContent();
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = readText(entry.path().string());
        if (text.find("ShowTutorialBasedOnDistanceToPlayer") == std::string::npos) continue;
        for (const Json& c : componentsOfType(Json::parse(text, nullptr, false), "ShowTutorialBasedOnDistanceToPlayer")) {
            ++found;
            EXPECT_TRUE(kClosable.count(c.value("TutorialId", ""))) << entry.path();
        }
    }
    // and where game code adds one
    const std::regex id(R"(TutorialId\s*=\s*Loc::ID::(\w+))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourceDir() + "/game")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = readText(entry.path().string());
        for (auto m = std::sregex_iterator(text.begin(), text.end(), id); m != std::sregex_iterator(); ++m) {
            ++found;
            EXPECT_TRUE(kClosable.count((*m)[1].str())) << entry.path() << ": " << (*m)[1].str();
        }
    }
    EXPECT_GE(found, 1);
}

TEST(TutorialContentTest, TheGeneratorReproducesTheCommittedFiles) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_tutorial.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_tutorial.py and commit its output";
}

}  // namespace
