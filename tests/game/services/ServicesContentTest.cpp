/*
 * Checks shipped content and not game logic. One test walks the JSON content files and requires
 * each button that asks for an ad to show whether one is ready. Another loads the highscore row
 * templates, makes an object of each and fills it with data. The last one feeds the sample SDK
 * configuration from the docs to the real parser, so the sample can't drift away from what the
 * code accepts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/sdk/Sdk.h"
#include "game/services/Holder_record.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;
using testsupport::Harness;

namespace {

// Walks a template or scene and calls visit with each object's path and JSON.
template <class F>
void walk(const nlohmann::json& o, const std::string& path, const F& visit) {
    // Arrays, texts and numbers are passed over, so a caller may hand in any element of a list.
    if (!o.is_object()) return;
    const std::string here = path + "/" + o.value("name", std::string("?"));
    visit(here, o);
    // Depth first, with the parent visited before its children. The path grows by one name per
    // level and ends up in the failure message.
    if (auto it = o.find("children"); it != o.end() && it->is_array())
        for (const auto& child : *it) walk(child, here, visit);
}

TEST(ServicesContentTest, EveryShippedAdButtonShowsWhetherAnAdIsReady) {
    // These texts are matched against arg2 of a MouseDownMethodCall. A new button that asks for an
    // ad is only checked once its text is added here.
    const std::set<std::string> askForAnAd = {"button_watch_ad",         "button_open_gatch_box",
                                              "button_remove_item",      "button_remove_ability",
                                              "button_skip_mission_task", "button_demolishforparts",
                                              "button_purchase_item_by_ad"};
    int adButtons = 0;
    for (const auto& entry : fs::recursive_directory_iterator(testsupport::gameContent())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off a broken file gives a discarded value, so the loop can go on
        // with the next file.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) continue;  // the content test names broken files
        auto check = [&](const std::string& path, const nlohmann::json& o) {
            // Both flags are gathered over all components of one object before they are judged, so
            // the order of the components doesn't matter. A ButtonAvailability on a parent or
            // child does not count.
            bool asks = false, shows = false;
            for (const auto& c : o.value("components", nlohmann::json::array())) {
                const std::string type = c.value("$type", std::string());
                if (type == "MouseDownMethodCall" && askForAnAd.count(c.value("arg2", std::string()))) asks = true;
                if (type == "ButtonAvailability") shows = true;
            }
            if (!asks) return;
            ++adButtons;
            EXPECT_TRUE(shows) << entry.path().string() << ": " << path << " asks for an ad without a ButtonAvailability";
        };
        // A template is itself the root object, while a scene keeps its roots in "objects". Both
        // forms are tried on each file.
        walk(doc, "", check);
        for (const auto& root : doc.value("objects", nlohmann::json::array())) walk(root, "", check);
    }
    // Keeps the test from passing on nothing: if the content moved or the texts changed, no button
    // would match and no check above would run.
    EXPECT_GE(adButtons, 3);  // the hub's and the results panel's two
}

TEST(ServicesContentTest, HighscoreRowsAndTheNoAdTextLoad) {
    Harness h;
    ASSERT_TRUE(engine::Resources::load<engine::GameObject>("Prefabs/Menu/Text_No_Ad_Available"));
    for (const char* path :
         {"Prefabs/Menu/Holder_record_global", "Prefabs/Menu/Holder_record_friends", "Prefabs/Menu/Holder_record_leagues"}) {
        SCOPED_TRACE(path);
        auto tmpl = engine::Resources::load<engine::GameObject>(path);
        ASSERT_TRUE(tmpl);
        // The data goes into an instance, so the loaded template is not the object being filled.
        engine::GameObject* row = engine::instantiate(tmpl);
        auto* record = row->getComponent<Holder_record>();
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->Text_ranking && record->Text_name && record->Text_points && record->Image_picture);
        // No picture is given here; the row must still become active and show its texts.
        record->setData(nullptr, "7", "ANN", "1200", engine::Color(0.6f, 0.6f, 1, 1));
        EXPECT_TRUE(row->activeSelf());
        EXPECT_EQ(record->Text_name->text(), "ANN");
        ASSERT_TRUE(record->background());
        EXPECT_FLOAT_EQ(record->background()->color().r, 0.6f);
    }
    // Loading and filling must also log no error, which would catch a problem that none of the
    // checks above looks at.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
}

}  // namespace

namespace {

TEST(ServicesContentTest, TheSampleStandInConfigurationIsAccepted) {
    Harness h;
    std::ifstream in(testsupport::sourceDir() + "/docs/sdk-standins.sample.json");
    ASSERT_TRUE(in) << "docs/sdk-standins.sample.json";
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of reading the file.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(engine::Sdk::configureFromText(text, "docs/sdk-standins.sample.json"));
    EXPECT_TRUE(engine::Sdk::configuration().contains("ads"));
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0);
}

}  // namespace
