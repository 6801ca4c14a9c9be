// The quit question on the game's own template: it stands alone, "yes" asks to quit and "no"
// closes it.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/panels/MenuCanvas_confirm_quit.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

namespace {

using Panel = Gval::GUIPANEL;

// Gives null both when the path leads nowhere under the panel and when the object found there has
// no MouseDownMethodCall, so a test has to assert the pointer before it reads the arguments.
MouseDownMethodCall* button(engine::Transform* panel, const char* path) {
    engine::Transform* t = panel->find(path);
    return t ? t->gameObject()->getComponent<MouseDownMethodCall>() : nullptr;
}

TEST(MenuCanvasConfirmQuitTest, StandsAloneAndAnswersWithItsTwoButtons) {
    testsupport::Harness h;
    engine::GameObject::create("Panels")->addComponent<GUIPanels>();
    testsupport::CommandRecorder recorder;

    // Opened first so that the check after the quit question opens shows a dialog going away that
    // was really up.
    GUIPanels::showGUIPanel(Panel::MenuCanvas_continue);  // another dialog
    ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_continue));
    GUIPanels::showGUIPanel(Panel::MenuCanvas_confirm_quit);
    auto* quit = dynamic_cast<MenuCanvas_confirm_quit*>(GUIPanels::getInstance(Panel::MenuCanvas_confirm_quit));
    ASSERT_TRUE(quit);
    EXPECT_TRUE(quit->dialogPanel);
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_continue));

    MouseDownMethodCall* yes = button(quit->transform(), "Window/Button_yes");
    MouseDownMethodCall* no = button(quit->transform(), "Window/Button_no");
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->arg2, Loc::ID::button_quit_game);
    EXPECT_EQ(no->arg2, Loc::ID::button_close_panel_and_sender);
    EXPECT_EQ(no->arg1, "28");

    // The button's own command and argument go straight to the handler, without a simulated press,
    // so the test covers what the template stores on the button and how the handler answers it.
    EventHandler::eventReceivedTarget(no->arg2, no->arg1, no->transform());
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_confirm_quit));
    EXPECT_EQ(recorder.last(), Loc::ID::button_close_panel_and_sender);

    // "yes" quits the normal way: the frame loop ends and the engine's quit stores what it holds
    EXPECT_FALSE(h.engine().quitRequested());
    // The flag was still false just before, so the request can only come from this command and not
    // from the "no" handled earlier.
    EventHandler::eventReceivedTarget(yes->arg2, yes->arg1, yes->transform());
    EXPECT_TRUE(h.engine().quitRequested());
}

}  // namespace
