// The settings, highscore, nickname and small dialog templates as shipped: each loads with its
// panel class, and every command its buttons send is served.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

namespace {

using ID = Loc::ID;

// Walks the tree depth first, taking a node's own components before those of its children. It
// appends to out without clearing it, so the caller passes an empty list for each template.
void collect(engine::Transform* t, std::vector<MouseDownMethodCall*>& out) {
    for (auto* c : t->gameObject()->getComponents<MouseDownMethodCall>()) out.push_back(c);
    for (int i = 0; i < t->childCount(); ++i) collect(t->getChild(i), out);
}

TEST(SettingsPanelsContentTest, EachPanelLoadsWithItsClassAndItsCommandsAreServed) {
    testsupport::Harness h;
    testsupport::CommandRecorder recorder;  // makes the dispatcher with its table
    // No menu session is booted here, so the settings object and its feature switches are made by
    // hand before any button command runs.
    engine::GameObject::create("Settings")->addComponent<Settings>()->features = std::make_shared<FeatureOnOff>();
    // Each name is used as the prefab's path and also as the expected enum name of its panelType,
    // so the two must agree exactly.
    const char* names[] = {"MenuCanvas_settings", "MenuCanvas_highscores", "MenuCanvas_login",
                           "MenuCanvas_no_network_connection", "MenuCanvas_update_sw_or_server",
                           "MenuCanvas_continuetutorial", "MenuCanvas_start_menu", "MenuCanvas_TEST"};
    for (const char* name : names) {
        auto tmpl = engine::Resources::load<engine::GameObject>(std::string("Prefabs/Menu/Menu_Panels/") + name);
        if (!tmpl)
            for (const auto& line : h.logs()) ADD_FAILURE() << line.text;
        ASSERT_TRUE(tmpl) << name;
        const GUIPanelBase* panel = tmpl->getComponent<GUIPanelBase>();
        ASSERT_TRUE(panel) << name;
        EXPECT_EQ(engine::enumName(panel->panelType), name);
        std::vector<MouseDownMethodCall*> buttons;
        collect(tmpl->transform(), buttons);
        for (MouseDownMethodCall* b : buttons) {
            // Having a handler is not enough: the command is then really dispatched with the
            // button's own argument and transform, except for the run start.
            EXPECT_TRUE(EventHandler::haveHandler(b->arg2)) << name << ": " << engine::enumName(b->arg2);
            // a run start needs a whole menu; it has its own tests
            if (b->arg2 == ID::button_start) continue;
            EventHandler::eventReceivedTarget(b->arg2, b->arg1, b->transform());
        }
    }
    // Checked once after all panels, since a command can have a handler and still only log that it
    // does nothing.
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning, "not built yet"), 0);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Warning, "has no settings options"), 0);
    EXPECT_TRUE(engine::Resources::load<engine::GameObject>("Prefabs/Menu/Loading_Panel_Animation"));
}

// Runs the generator in check mode as a separate process, so python3 must be available; any exit
// status other than 0 fails the test.
TEST(SettingsPanelsContentTest, TheTemplatesAreWhatTheirGeneratorWrites) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_settings_panels.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_settings_panels.py and commit its output";
}

}  // namespace
