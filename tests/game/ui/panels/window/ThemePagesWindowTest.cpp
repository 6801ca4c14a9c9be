// The theme page and the achievements screen in a window: each draws its view over the stage.
// With SKIDLARK_PICTURES=DIR they are written there (theme-page.png, achievements.png).

#include <gtest/gtest.h>

#include <memory>

#include "game/frame/Main.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "tests/game/ui/panels/ReturningPlayer.h"
#include "tests/support/HiddenWindow.h"

namespace {

using IV = UserData::IntValues;

TEST(ThemePagesWindowTest, TheThemePageAndTheAchievementsDrawTheirViews) {
    // Declared before the harness, so it is destroyed after it and the temporary content folder is
    // still there while the engine shuts down.
    testsupport::TempContent data;
    std::unique_ptr<testsupport::Harness> h;
    // A fatal assertion inside the helper returns only from the helper; this wrapper ends the test
    // as well, before h is dereferenced.
    ASSERT_NO_FATAL_FAILURE(testsupport::startReturningPlayer(data, h));
    engine::Window* window = testsupport::openHiddenWindow(*h, 540, 960);
    ASSERT_TRUE(window);
    UserData& ud = *Main::instance->userData;
    ud.setInt(IV::Selected_THEME, int(Gval::THEME::WOODS));
    ud.setInt(IV::Progress_THEME_WOODS, 1);
    // Ten less than the server's present time, so the stored moment has already passed when the
    // page opens.
    ud.setInt(IV::Next_TreasureAvailable_WOODS, NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() - 10);
    ud.setInt(IV::TaskProgress1WOODS, 1);
    ud.setInt(IV::PowerTotem_WOODS, 1);
    ud.setInt(IV::PowerTotem_CITY, 3);

    EventHandler::eventReceived(Loc::ID::button_missions_view, "");
    h->step(30);
    ASSERT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_themeinfo));
    // More than eight distinct colours are required, so a blank or single-coloured frame fails.
    EXPECT_GT(testsupport::keepFrame(*h, window, "theme-page.png"), 8u);

    EventHandler::eventReceived(Loc::ID::button_achievements, "ti");
    h->step(30);
    ASSERT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_achievements));
    EXPECT_GT(testsupport::keepFrame(*h, window, "achievements.png"), 8u);
}

}  // namespace
