/*
 * Boots the game from a temporary content folder with one scene and one panel template, then
 * drives the menu framework through its static calls. Panels are found through GUIPanels, commands
 * go in through EventHandler, and tutorial progress ends up as bits in the user data of
 * Main::instance. The fixture writes the content before it boots the harness, so each test starts
 * from a fresh game.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "game/frame/Main.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

namespace {

class MenuFrameworkTest : public ::testing::Test {
protected:
    // The files have to be on disk before the harness is made, because booting reads them from
    // contentRoot. eventsBlockedTime is static and would carry a block from one test into the
    // next.
    void SetUp() override {
        content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
        content.write("Scenes/Start.json", R"({"objects": [
            {"name": "Main", "components": [{"$type": "Main"}]},
            {"name": "Panels", "components": [{"$type": "GUIPanels"}]}]})");
        content.write("Prefabs/Menu/Menu_Panels/MenuCanvas_settings.json",
                      R"({"name": "MenuCanvas_settings", "components": [{"$type": "GUIPanelBase"}]})");
        testsupport::Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        EventHandler::eventsBlockedTime = 0;
    }
    // Declared before the harness, so it is destroyed after it and the folder outlives the running
    // game.
    testsupport::TempContent content;
    std::unique_ptr<testsupport::Harness> h;
};

TEST_F(MenuFrameworkTest, PanelsOpenOnceAndCloseFromTheirTemplates) {
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_settings));
    GUIPanels::showGUIPanel(Panel::MenuCanvas_settings);
    GUIPanelBase* p = GUIPanels::getInstance(Panel::MenuCanvas_settings);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->panelType, Panel::MenuCanvas_settings);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_settings);  // already open: the same panel
    EXPECT_EQ(GUIPanels::getInstance(Panel::MenuCanvas_settings), p);
    // The holder's children are counted too, since a second copy of the panel could hide behind an
    // unchanged getInstance.
    EXPECT_EQ(GUIPanels::instance->transform()->childCount(), 1);

    GUIPanels::closePanel(Panel::MenuCanvas_settings);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_settings));
    // The panel stops being active at once, while its object is expected to have left the holder
    // only after a frame.
    h->step();
    EXPECT_EQ(GUIPanels::instance->transform()->childCount(), 0);
    GUIPanels::closePanel(Panel::MenuCanvas_settings);  // closed: nothing

    // a panel without a template stays closed, with a warning
    GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_shop));
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "Prefabs/Menu/Menu_Panels/MenuCanvas_shop"), 1);
}

TEST_F(MenuFrameworkTest, CommandsRunTheirHandlersUnlessBlocked) {
    testsupport::CommandRecorder recorder(false);
    EventHandler::eventReceived(Loc::ID::button_debug, "x");
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].arg, "x");
    EXPECT_EQ(recorder.last(), Loc::ID::button_debug);
    // A time above zero drops the command, so the recorder still holds just "x" afterwards.
    EventHandler::eventsBlockedTime = 1;
    EventHandler::eventReceived(Loc::ID::button_debug, "y");
    EventHandler::eventsBlockedTime = 0;
    EXPECT_EQ(recorder.seen.size(), 1u);
}

TEST_F(MenuFrameworkTest, TutorialStepsAreBitsOfTheirPositions) {
    auto menu = std::make_shared<TutorialAsset>();
    menu->myTutorialEvents.resize(2);
    menu->myTutorialEvents[0].tuto_id = Loc::ID::Tuto_NewItem;
    menu->myTutorialEvents[1].tuto_id = Loc::ID::Tuto_ExplainFearFactor;
    auto* ts = engine::GameObject::create("tutorials")->addComponent<TutorialSettings>();
    ts->tutorialAssets = {menu};
    UserData& ud = *Main::instance->userData;

    EXPECT_FALSE(TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainFearFactor));
    TutorialSettings::SetTutorialCompleted(Loc::ID::Tuto_ExplainFearFactor);
    // The step at index 1 owns bit 1, so the slot reads 1 << 1 = 2. Index 0 would add 1 and stays
    // clear.
    EXPECT_EQ(ud.getInt(IV::TutorialGeneralFlags), 2);
    EXPECT_TRUE(TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainFearFactor));
    EXPECT_FALSE(TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewItem));

    // an id that no step has sets no bit, but the slot is still written; it counts as done
    ud.clearSaveDataChangesCounters();
    TutorialSettings::SetTutorialCompleted(Loc::ID::Tuto_GoToHome);
    EXPECT_EQ(ud.getInt(IV::TutorialGeneralFlags), 2);
    // The slot keeps its value of 2, so only the change counter can show that the write took
    // place.
    EXPECT_EQ(ud.totalSaveChanges, 1);
    EXPECT_TRUE(TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_GoToHome));

    // The flag overrides the bits: bit 0 is still clear, yet its step now counts as completed.
    ts->AllMenututorialsCompleted = true;
    EXPECT_TRUE(TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewItem));
}

TEST_F(MenuFrameworkTest, LeaguesPassEveryDividerStrictly) {
    // Pairs of a value and its league. A value equal to a divider stays below it: 10000 gives 0
    // and 10001 gives 1.
    const int cases[][2] = {{0, 0}, {10000, 0}, {10001, 1}, {30000, 1}, {30001, 2}, {50000, 2}, {50001, 3}};
    for (const auto& c : cases) EXPECT_EQ(GUIPanelActions::ReturnLeague(c[0]), c[1]) << c[0];
}

}  // namespace
