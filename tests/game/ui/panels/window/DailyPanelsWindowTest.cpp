// The daily events list in a window at the phone size: its rows in progress, ready to claim and
// claimed, drawn on the panel's own background between the hub's bars, and the waiting view.
// With SKIDLARK_PICTURES=DIR they are written there (events.png, events-waiting.png).

#include <gtest/gtest.h>

#include <memory>

#include "game/frame/Main.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/panels/MenuCanvas_events.h"
#include "tests/game/ui/panels/ReturningPlayer.h"
#include "tests/support/HiddenWindow.h"

namespace {

using IV = UserData::IntValues;
using Kind = Gval::TaskType;
using G = Gval::GLOBALTYPE;

TEST(DailyPanelsWindowTest, TheEventsListDrawsItsRowsAndItsWaitingView) {
    testsupport::TempContent data;
    std::unique_ptr<testsupport::Harness> h;
    ASSERT_NO_FATAL_FAILURE(testsupport::startReturningPlayer(data, h));
    engine::Window* window = testsupport::openHiddenWindow(*h, 540, 960);
    ASSERT_TRUE(window);
    Main& main = *Main::instance;
    TaskHandler& tasks = *TaskHandler::instance;
    main.userData->setInt(IV::DailyRewardVehicle, int(main.currentVehicles.front()->globalType));
    tasks.DailyWord = "SKID";
    tasks.DailyRewardTheme = Gval::THEME::WOODS;
    tasks.dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
    auto add = [&](Kind kind, G target, int max, int progress, G reward = G::None) {
        auto task = std::make_shared<TaskBase::Task>(kind, target, max, false, false);
        task->progress = progress;
        task->targetRewardType = reward;
        tasks.dailyPlayerEventTasks->tasks.push_back(task);
    };
    add(Kind::COLLECTLETTERS, G::None, 4, 2, G::VehiclePart_RARE);
    add(Kind::DAILYTHEME, G::None, 3, -1);
    add(Kind::BONUSVEHICLERUN, main.currentVehicles.front()->globalType, 3, 1);
    add(Kind::COLLECTBOOSTTYPES, G::Boost_Magnet, 2, -2);
    add(Kind::COLLECTLETTERS, G::None, 4, -555);

    EventHandler::eventReceived(Loc::ID::button_show_MenuCanvas_events, "");
    h->step(30);
    ASSERT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_events));
    EXPECT_GT(testsupport::keepFrame(*h, window, "events.png"), 8u);

    tasks.dailyPlayerEventTasks->tasks.clear();
    tasks.RetryDDNAEngage = true;  // asked a moment ago: no new request
    GUIPanels::updateAllPanelsData("update_events");
    h->step(5);
    EXPECT_GT(testsupport::keepFrame(*h, window, "events-waiting.png"), 4u);
}

}  // namespace
