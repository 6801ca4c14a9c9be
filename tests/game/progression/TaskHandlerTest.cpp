// Task progress: theme missions and events by kind and target, the completed-unclaimed marker
// and the HUD toasts it raises.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SdkCall.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/net/StringToLongPacker.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/NotificationLog.h"
#include "game/progression/PlayerAchievements.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/services/Analytics.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "tests/game/progression/EngagementReplies.h"
#include "tests/game/run/world/RunFixture.h"

using GT = Gval::GLOBALTYPE;
using TT = Gval::TaskType;
using IV = UserData::IntValues;
using Toast = MenuCanvas_game_characters::Toast;

namespace {

// Progress is written straight into the task after construction, so a test can begin part-way (8
// of 10) or already on a negative marker without the handler having taken it there. The completed
// flag is not set from progress here; tests that need it set it themselves.
std::shared_ptr<TaskBase::Task> task(TT kind, GT target, int max, int progress = 0) {
    auto t = std::make_shared<TaskBase::Task>(kind, target, max, false, false);
    t->progress = progress;
    return t;
}

// Offers two starting states. inRun gives a running game with an open HUD, for tests that count
// toasts and queued panels; inMenu only boots the game, for tests that look at the task lists
// alone. Both are called first in a test, since handler() dereferences the singleton without a
// check of its own.
class TaskHandlerTest : public runtest::RunFixture {
protected:
    TaskHandler& handler() { return *TaskHandler::instance; }
    // The panel is shown before it is looked up, so every call leaves the HUD open. The cast gives
    // null when the lookup yields no such panel, which inRun asserts against once. Tests call this
    // again for each check and rely on reaching the same toast list.
    MenuCanvas_game_characters* hud() {
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_game_characters);
        return dynamic_cast<MenuCanvas_game_characters*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_game_characters));
    }
    // In a run of the theme, with the HUD open and its toasts cleared.
    void inRun(Gval::THEME theme) {
        // The run has to exist before the lines below, which write to its fields through run.
        startRun(theme);
        ASSERT_TRUE(TaskHandler::instance);
        Main::gameState = Gval::GAMESTATE::Game;
        run->AddProgressToThemeMissions = true;
        // a mission's toast also feeds the run's fear; here the fear has already gone to the theme,
        // so the toasts and the panel queue are the missions' alone
        run->IncreaseFearFactorValue = false;
        // the panel hub and the menu hub come with the menu scene, which this run skipped
        if (!GUIPanels::instance) engine::GameObject::create("Panels")->addComponent<GUIPanels>();
        if (!MenuController::instance) engine::GameObject::create("Menu")->addComponent<MenuController>();
        ASSERT_TRUE(MenuController::instance);
        ASSERT_TRUE(hud());
        // Toasts left from starting the run or opening the panel would shift the exact counts and
        // the toasts[0] lookups in the tests.
        hud()->toasts.clear();
        handler().GamePlay_ThemeBasedTasksEnabled = true;
    }
    // Booted into the menu state, the theme selected.
    void inMenu(Gval::THEME theme) {
        // Only boots, so no run is started for these tests. Event progress does not need one:
        // tasks advance in the menu too, and only the toast and the queued panel depend on the
        // running state.
        boot();
        ASSERT_TRUE(TaskHandler::instance);
        if (!MenuController::instance) engine::GameObject::create("Menu")->addComponent<MenuController>();
        Main::gameState = Gval::GAMESTATE::MainMenu;
        // The handler reads the theme from the stored selection, and the mine blocks progress, so
        // each test names its theme rather than relying on what the boot left there.
        main->userData->setInt(IV::Selected_THEME, int(theme));
    }
};

// Pins the matching rule for missions: the kinds must be equal, and a mission without a target
// accepts any reported target, while a mission with one accepts only that one. The reverse does
// not hold: a report without a target does not reach a mission that has one. Events turn this rule
// round, as EventProgressByKindTargetAndIndex shows.
TEST_F(TaskHandlerTest, ThemeMissionProgressByKindAndTarget) {
    inRun(Gval::THEME::CITY);
    struct Row {
        TT kind;
        GT target;
        TT reported;
        GT reportedTarget;
        int amount, expected;
    };
    const Row rows[] = {
        {TT::DESTROYOBJECTS, GT::None, TT::DESTROYOBJECTS, GT::None, 1, 1},
        {TT::DESTROYOBJECTS, GT::None, TT::DESTROYOBJECTS, GT::Vehicle_FanBox, 2, 2},  // no target: any counts
        {TT::DESTROYOBJECTS, GT::Vehicle_FanBox, TT::DESTROYOBJECTS, GT::Vehicle_FanBox, 2, 2},
        {TT::DESTROYOBJECTS, GT::Vehicle_FanBox, TT::DESTROYOBJECTS, GT::None, 2, 0},  // only its own target
        {TT::DESTROYOBJECTS, GT::None, TT::COLLECTKOINS, GT::None, 3, 0},              // another kind
        {TT::COLLECTKOINS, GT::None, TT::COLLECTKOINS, GT::None, 0, 0},
        {TT::COLLECTKOINS, GT::None, TT::COLLECTKOINS, GT::None, -4, 0},
        {TT::COLLECTKOINS, GT::None, TT::COLLECTKOINS, GT::None, 500, 10},  // stops at the maximum
    };
    for (const Row& r : rows) {
        // A new task for each row keeps progress and the completed flag from carrying over. The
        // test holds its own shared pointer, so it can read the result after the handler has
        // worked on the list.
        auto t = task(r.kind, r.target, 10);
        handler().ThemeBasedTasks->tasks = {t};
        handler().tryUpdateTaskProgress(r.reported, r.reportedTarget, r.amount);
        EXPECT_EQ(t->progress, r.expected) << engine::enumName(r.kind) << "/" << engine::enumName(r.target) << " <- "
                                           << engine::enumName(r.reported) << "/" << engine::enumName(r.reportedTarget)
                                           << " " << r.amount;
        // The flag must follow the count exactly. With a maximum of 10, the row reporting 500 is
        // cut to 10 and completes; the rows ending at 0, 1 or 2 must stay open.
        EXPECT_EQ(t->completed, r.expected == 10);
    }
}

TEST_F(TaskHandlerTest, ThemeMissionsCompleteWithToastsAndTheLastQueuesThePanel) {
    inRun(Gval::THEME::CITY);
    // Two missions are needed to tell finishing one from finishing all: after the coins are done
    // the smashing mission is still open, so no all-missions toast and no panel may come yet.
    auto koins = task(TT::COLLECTKOINS, GT::None, 5), smash = task(TT::DESTROYOBJECTS, GT::None, 2);
    handler().ThemeBasedTasks->tasks = {koins, smash};
    // Cleared first so that the later checks show what these reports queued, not a value from the
    // start-up.
    MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened = Gval::GUIPANEL::None;

    // Reports 7 against a maximum of 5: the surplus 2 is dropped, and the mission still completes
    // and raises its one toast.
    handler().tryUpdateTaskProgress(TT::COLLECTKOINS, GT::None, 7);
    EXPECT_EQ(koins->progress, 5);
    EXPECT_TRUE(koins->completed);
    ASSERT_EQ(hud()->toasts.size(), 1u);
    EXPECT_EQ(hud()->toasts[0].kind, Toast::Kind::Mission);
    EXPECT_EQ(hud()->toasts[0].mission, TT::COLLECTKOINS);
    EXPECT_EQ(MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened, Gval::GUIPANEL::None);

    // a completed mission keeps its count and raises nothing again
    handler().tryUpdateTaskProgress(TT::COLLECTKOINS, GT::None, 1);
    EXPECT_EQ(hud()->toasts.size(), 1u);

    // the last one: the all-missions toast first, then its own
    hud()->toasts.clear();
    handler().tryUpdateTaskProgress(TT::DESTROYOBJECTS, GT::None, 2);
    // Fatal on purpose: both entries are indexed below, and a shorter list would be read out of
    // range.
    ASSERT_EQ(hud()->toasts.size(), 2u);
    EXPECT_EQ(hud()->toasts[0].kind, Toast::Kind::AllMissions);
    EXPECT_EQ(hud()->toasts[1].mission, TT::DESTROYOBJECTS);
    EXPECT_EQ(MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened, Gval::GUIPANEL::MenuCanvas_themeinfo);
}

// Closes one gate at a time and opens it again before the next, with the same task throughout.
// Because the count is never reset, the final value of 1 also proves that the four refused reports
// were dropped and not saved up for later.
TEST_F(TaskHandlerTest, ThemeMissionsSkipTheMineTheSwitchesAndAKnockedOutVehicle) {
    inRun(Gval::THEME::CITY);
    auto t = task(TT::THROWHUNTERS, GT::None, 10);
    handler().ThemeBasedTasks->tasks = {t};
    auto report = [&] { handler().tryUpdateTaskProgress(TT::THROWHUNTERS, GT::None, 1); };

    // Only the stored selection changes here; the run itself was started in the city. That is
    // enough to stop the progress, so the handler goes by the selection and not by the theme the
    // run began with.
    main->userData->setInt(IV::Selected_THEME, int(Gval::THEME::MINE));
    report();
    EXPECT_EQ(t->progress, 0) << "the mine";
    main->userData->setInt(IV::Selected_THEME, int(Gval::THEME::CITY));

    handler().GamePlay_ThemeBasedTasksEnabled = false;
    report();
    EXPECT_EQ(t->progress, 0) << "theme missions off";
    handler().GamePlay_ThemeBasedTasksEnabled = true;

    run->AddProgressToThemeMissions = false;
    report();
    EXPECT_EQ(t->progress, 0) << "the run adds nothing";
    run->AddProgressToThemeMissions = true;

    // The run's main character may be missing, so the pointer is tested before its info is
    // fetched, and a missing info ends the test rather than crashing it at the write below.
    ObjectGlobalInfo* info = Gval::mainCharacterController ? Gval::mainCharacterController->myObjectGlobalInfo.get() : nullptr;
    ASSERT_TRUE(info);
    info->killed = true;
    report();
    EXPECT_EQ(t->progress, 0) << "knocked out";
    info->killed = false;
    // With every gate open again the same report counts, which shows that the zeros above came
    // from the gates and not from a report that could never match.
    report();
    EXPECT_EQ(t->progress, 1);
}

// Pins how a report finds its event. With index -1 the daily list is searched by kind and target;
// with index 0 that slot is addressed directly, but its kind and target must still fit. A reported
// target of None matches any event of the kind, while a reported real target needs an event with
// exactly that target, so an event without a target does not take it.
TEST_F(TaskHandlerTest, EventProgressByKindTargetAndIndex) {
    inMenu(Gval::THEME::CITY);
    struct Row {
        TT kind;
        GT target;
        int start;
        TT reported;
        GT reportedTarget;
        int directIndex, amount, expected;
    };
    // Each maximum is 10. Starting at 8, a report of 1 gives 9, while a report of 50 reaches the
    // maximum and leaves -1, not 10. Negative starting values are markers and not counts: adding 2
    // to -1 must not give 1, or a finished event would start over. Zero and negative amounts
    // change nothing.
    const Row rows[] = {
        {TT::COLLECTKOINS, GT::None, 0, TT::COLLECTKOINS, GT::None, -1, 3, 3},
        {TT::COLLECTBOOSTTYPES, GT::Boost_Jetpack, 0, TT::COLLECTBOOSTTYPES, GT::Boost_Jetpack, -1, 1, 1},
        {TT::COLLECTBOOSTTYPES, GT::Boost_Jetpack, 0, TT::COLLECTBOOSTTYPES, GT::None, -1, 1, 1},  // None: any target
        {TT::COLLECTBOOSTTYPES, GT::None, 0, TT::COLLECTBOOSTTYPES, GT::Boost_Jetpack, -1, 1, 0},  // exact target only
        {TT::COLLECTBOOSTTYPES, GT::Boost_Underground, 0, TT::COLLECTBOOSTTYPES, GT::Boost_Jetpack, -1, 1, 0},
        {TT::DRAWGACHA, GT::None, 0, TT::COLLECTKOINS, GT::None, -1, 1, 0},
        {TT::COLLECTLETTERS, GT::None, 2, TT::COLLECTLETTERS, GT::None, 0, 1, 3},  // by index
        {TT::DRAWGACHA, GT::None, 2, TT::COLLECTLETTERS, GT::None, 0, 1, 2},  // a letter needs a letters task there
        {TT::DRAWGACHA, GT::None, 2, TT::DRAWGACHA, GT::None, 0, 1, 3},
        {TT::COLLECTLETTERS, GT::Vehicle_FanBox, 2, TT::COLLECTLETTERS, GT::Boost_Jetpack, 0, 1, 2},
        {TT::COLLECTKOINS, GT::None, 4, TT::COLLECTKOINS, GT::None, -1, 0, 4},
        {TT::COLLECTKOINS, GT::None, 4, TT::COLLECTKOINS, GT::None, -1, -3, 4},
        {TT::COLLECTKOINS, GT::None, -1, TT::COLLECTKOINS, GT::None, -1, 2, -1},  // the marker holds
        {TT::COLLECTKOINS, GT::None, -2, TT::COLLECTKOINS, GT::None, 0, 2, -2},
        {TT::COLLECTKOINS, GT::None, 8, TT::COLLECTKOINS, GT::None, -1, 1, 9},
        {TT::COLLECTKOINS, GT::None, 8, TT::COLLECTKOINS, GT::None, -1, 50, -1},  // the maximum: the marker
    };
    for (const Row& r : rows) {
        auto t = task(r.kind, r.target, 10, r.start);
        handler().dailyPlayerEventTasks->tasks = {t};
        handler().tryUpdateEventProgress(r.reported, r.reportedTarget, r.amount, r.directIndex);
        EXPECT_EQ(t->progress, r.expected) << engine::enumName(r.kind) << "/" << engine::enumName(r.target) << " <- "
                                           << engine::enumName(r.reported) << "/" << engine::enumName(r.reportedTarget)
                                           << " at " << r.directIndex << " +" << r.amount;
    }

    // the mine takes no event progress
    main->userData->setInt(IV::Selected_THEME, int(Gval::THEME::MINE));
    auto t = task(TT::COLLECTKOINS, GT::None, 10);
    handler().dailyPlayerEventTasks->tasks = {t};
    // The searched and the indexed route are both tried, because the mine has to stop each of
    // them. The task is fresh and would match either way, so only the theme can hold it at 0.
    handler().tryUpdateEventProgress(TT::COLLECTKOINS, GT::None, 1, -1);
    handler().tryUpdateEventProgress(TT::COLLECTKOINS, GT::None, 1, 0);
    EXPECT_EQ(t->progress, 0);
}

// Separates what completion always does from what it does only in a run. The marker and the
// session count come in both states; the queued panel and the toast need the running game, and the
// toast is also withheld for the daily theme event.
TEST_F(TaskHandlerTest, EventCompletionMarksAndToastsOnlyInARun) {
    inRun(Gval::THEME::CITY);
    // The completion count is kept in a shared session object. A new one starts the count at zero,
    // which the comparison with the running total below depends on.
    Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
    struct Row {
        TT kind;
        GT target;
        bool toast;
        Gval::GUIPANEL panel;
    };
    const Row rows[] = {
        {TT::COLLECTKOINS, GT::None, true, Gval::GUIPANEL::MenuCanvas_events},
        {TT::COLLECTBOOSTTYPES, GT::Boost_Jetpack, true, Gval::GUIPANEL::MenuCanvas_events},
        {TT::DAILYTHEME, GT::None, false, Gval::GUIPANEL::MenuCanvas_events},
    };
    int completed = 0;
    for (const Row& r : rows) {
        hud()->toasts.clear();
        MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened = Gval::GUIPANEL::None;
        // One step short of the maximum of 2, so the single report of 1 completes the event.
        auto t = task(r.kind, r.target, 2, 1);
        handler().dailyPlayerEventTasks->tasks = {t};
        handler().tryUpdateEventProgress(r.kind, r.target, 1, -1);
        EXPECT_EQ(t->progress, int(TaskProgressMarker::COMPLETED_UNCLAIMED)) << engine::enumName(r.kind);
        EXPECT_TRUE(t->completed);
        // The session is not renewed between rows, so the expected count rises with each one: 1,
        // 2, 3. A completion counted twice would show at the row where it happened.
        EXPECT_EQ(Analytics::Analytics_Session->event_completed, ++completed);
        // The daily theme row expects no toast, yet its panel is still queued below. The two
        // effects are therefore checked apart, and toasts[0] is read only for rows that expect
        // one.
        ASSERT_EQ(hud()->toasts.size(), r.toast ? 1u : 0u) << engine::enumName(r.kind);
        if (r.toast) {
            EXPECT_EQ(hud()->toasts[0].kind, Toast::Kind::Event);
        }
        EXPECT_EQ(MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened, r.panel);
        // The unclaimed answer follows from the -1 marker just set in the daily list.
        EXPECT_TRUE(handler().IsDailyChallengeUnclaimed());
    }

    // outside a run: the marker and the count, but no toast and no panel
    Main::gameState = Gval::GAMESTATE::MainMenu;
    hud()->toasts.clear();
    MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened = Gval::GUIPANEL::None;
    // With a maximum of 1 a single draw completes the event, so its marker and count can be
    // compared with those reached in the run.
    auto draw = task(TT::DRAWGACHA, GT::None, 1);
    handler().dailyPlayerEventTasks->tasks = {draw};
    handler().tryUpdateEventProgress(TT::DRAWGACHA, GT::None, 1, -1);
    EXPECT_EQ(draw->progress, -1);
    EXPECT_EQ(Analytics::Analytics_Session->event_completed, completed + 1);
    EXPECT_TRUE(hud()->toasts.empty());
    EXPECT_EQ(MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened, Gval::GUIPANEL::None);
    // The session is static and would outlive this test, so it is dropped here.
    Analytics::Analytics_Session.reset();
}

// A daily event finished in a run badges the hub's menu button and sends the progress report;
// one finished in the menu does neither.
TEST_F(TaskHandlerTest, AnEventFinishedInARunBadgesTheMenuButtonAndReportsProgress) {
    inRun(Gval::THEME::CITY);
    // The report is observed as a recorded analytics call, so the service is started unless
    // something earlier already did so.
    if (!engine::Sdk::analytics().hasStarted()) engine::Sdk::analytics().start(engine::AnalyticsSettings{});
    NotificationEventDispatcher::NotificationEventsList.clear();
    // Counts by label because the shared list can also hold notices of other kinds. Empty entries
    // are skipped before their type is read.
    auto badges = [] {
        return std::count_if(NotificationEventDispatcher::NotificationEventsList.begin(),
                             NotificationEventDispatcher::NotificationEventsList.end(),
                             [](const auto& e) { return e && e->Notification_Event_Type == Loc::ID::button_menu; });
    };
    // Gives the running total of progress reports recorded so far, including any from before this
    // test. The checks therefore compare with a starting value and not with zero.
    auto reports = [] {
        size_t n = 0;
        for (const auto& c : engine::Sdk::calls().of("analytics", "recordEvent")) n += c.args["name"] == "progressData";
        return n;
    };
    const size_t before = reports();
    auto koins = task(TT::COLLECTKOINS, GT::None, 3, 2);
    handler().dailyPlayerEventTasks->tasks = {koins};
    // Lets frames pass with the event at 2 of 3, to show that an unfinished event raises no badge
    // however long the run goes on.
    h->step(5);
    EXPECT_EQ(badges(), 0);
    handler().tryUpdateEventProgress(TT::COLLECTKOINS, GT::None, 1, -1);
    // The frame comes between the report and the checks, so effects that arrive on the next update
    // are seen as well.
    h->step();
    EXPECT_EQ(koins->progress, -1);
    EXPECT_EQ(badges(), 1);
    EXPECT_EQ(reports(), before + 1);

    // in the menu: marked, but no badge and no report
    NotificationEventDispatcher::NotificationEventsList.clear();
    Main::gameState = Gval::GAMESTATE::MainMenu;
    auto draw = task(TT::DRAWGACHA, GT::None, 1);
    handler().dailyPlayerEventTasks->tasks = {draw};
    handler().tryUpdateEventProgress(TT::DRAWGACHA, GT::None, 1, -1);
    h->step();
    EXPECT_EQ(draw->progress, -1);
    EXPECT_EQ(badges(), 0);
    EXPECT_EQ(reports(), before + 1);
}

TEST_F(TaskHandlerTest, MapPiecesCountOnTheWeeklyHuntWithAToastEach) {
    inRun(Gval::THEME::CITY);
    // The weekly task has a target, yet the reports below come without one and still reach it:
    // None in a report matches any target, as with the daily events.
    auto hunt = task(TT::COLLECTMAPPEACES, GT::Enemy_Explorer, 2);
    handler().weeklyPlayerEventTasks->tasks = {hunt};
    // Same kind as the hunt and with room to spare, so if pieces were also counted on the daily
    // list this task would move from 0.
    auto daily = task(TT::COLLECTMAPPEACES, GT::None, 5);
    handler().dailyPlayerEventTasks->tasks = {daily};

    handler().tryUpdateEventProgress(TT::COLLECTMAPPEACES, GT::None, 1, -1);
    EXPECT_EQ(hunt->progress, 1);
    // The weekly count lives in two places, the task and the player's stored value, and they must
    // agree after each piece: first 1 and 1, then the marker -1 and -1.
    EXPECT_EQ(main->userData->getInt(IV::Progress_Weekly_Map_Peace_Collect), 1);
    EXPECT_EQ(hud()->toasts.size(), 1u);
    EXPECT_EQ(daily->progress, 0);  // only the weekly hunt takes pieces

    // the last piece: the completion toast, then the hunt's own
    hud()->toasts.clear();
    // The second piece makes 2 of 2, so both places turn to -1 and two toasts are raised instead
    // of one. The completion also queues the weekly missions panel, not the events panel that
    // daily events use.
    handler().tryUpdateEventProgress(TT::COLLECTMAPPEACES, GT::None, 1, -1);
    EXPECT_EQ(hunt->progress, -1);
    EXPECT_EQ(main->userData->getInt(IV::Progress_Weekly_Map_Peace_Collect), -1);
    EXPECT_EQ(hud()->toasts.size(), 2u);
    EXPECT_EQ(MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened, Gval::GUIPANEL::MenuCanvas_weekly_missions);

    // a marker ends it: no slot write, no toast
    hud()->toasts.clear();
    // The stored value is given a different marker from the task's own -1. If the report wrote to
    // the slot at all, -2 would be overwritten, so finding it unchanged proves that no write took
    // place.
    main->userData->setInt(IV::Progress_Weekly_Map_Peace_Collect, -2);
    handler().tryUpdateEventProgress(TT::COLLECTMAPPEACES, GT::None, 1, -1);
    EXPECT_EQ(main->userData->getInt(IV::Progress_Weekly_Map_Peace_Collect), -2);
    EXPECT_TRUE(hud()->toasts.empty());
}

// The tasks reach the run, the HUD and the menu through hooks those sides install: each is
// installed, and the run's answers and the menu's panels follow the tasks.
TEST_F(TaskHandlerTest, TheRunTheHudAndTheMenuHearTheTasks) {
    inRun(Gval::THEME::CITY);
    // The hooks are static members of the handler, so they are read through the class and not
    // through its instance. An empty hook would make the expressions below false and so show which
    // side failed to install its part.
    const TaskRunHooks& run_ = TaskHandler::runHooks;
    const TaskHudHooks& hud_ = TaskHandler::hudHooks;
    const TaskMenuHooks& menu = TaskHandler::menuHooks;
    EXPECT_TRUE(run_.running && run_.addsToThemeMissions && run_.preloadedSprite);
    EXPECT_TRUE(hud_.allMissionsCompleted && hud_.missionCompleted && hud_.eventCompleted);
    EXPECT_TRUE(menu.queueHomeViewPanel && menu.updateShownPanel && menu.badgeMenuButton && menu.huntEnemyWithdrawn &&
                menu.showLoginCalendar && menu.offerDailyEventShopItem);
    EXPECT_TRUE(NotificationLog::removeFromHubList);

    // a map piece's toast shows the run's preloaded picture of the weekly hunt
    PreloadedRuntimeResources* preloaded = run->PreloadedRuntimeResourcesScript.get();
    ASSERT_TRUE(preloaded);
    const auto picture = preloaded->GetPreloadedSprite(ResLoad::PreloadedGameResourceId::Icon_Weekly_Hunts);
    ASSERT_TRUE(picture);
    // One piece out of 3 does not complete the hunt, so the only toast is the one for the piece,
    // and toasts[0] is sure to be the one carrying the picture.
    handler().weeklyPlayerEventTasks->tasks = {task(TT::COLLECTMAPPEACES, GT::Enemy_Explorer, 3)};
    handler().tryUpdateEventProgress(TT::COLLECTMAPPEACES, GT::None, 1, -1);
    ASSERT_EQ(hud()->toasts.size(), 1u);
    EXPECT_EQ(hud()->toasts[0].picture, picture);

    // a mission skipped in a run counts on the run's list, not on the stored progress
    auto skipped = task(TT::DESTROYOBJECTS, GT::None, 4);
    handler().ThemeBasedTasks->tasks = {skipped};
    EXPECT_TRUE(handler().skipMissionTask(skipped));
    EXPECT_EQ(skipped->progress, 4);

    // in the menu: an unreadable weekly reply takes the hunt enemy's picture off the home view
    Main::gameState = Gval::GAMESTATE::MainMenu;
    MenuController::instance->Image_explorer = engine::GameObject::create("Explorer");
    handler().EngagementHandlerWeeklyMissions(progressiontest::engagementReply({{"COLLECTMAPPEACES", "None", "Koin", 2.5, 7}}));
    EXPECT_FALSE(MenuController::instance->Image_explorer->activeSelf());

    // a new day past the first runs shows the login calendar
    GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_login_calendar);
    h->step();
    main->userData->setInt(IV::LoginCalendarDaysPlayed, 0);
    auto today = task(TT::COLLECTKOINS, GT::None, 5);
    // The id is one above the stored one, so it differs from the last day's whatever value the
    // save holds, and the handler takes the list for a new day.
    today->taskid = main->userData->getInt(IV::Daily_PlayerEvent_01_ID) + 1;
    handler().dailyPlayerEventTasks->tasks = {today};
    handler().SetDailyTasks();
    EXPECT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_login_calendar));
}

TEST_F(TaskHandlerTest, ListQuestions) {
    inMenu(Gval::THEME::CITY);
    using Tasks = std::vector<std::shared_ptr<TaskBase::Task>>;
    auto done = task(TT::COLLECTKOINS, GT::None, 1);
    done->completed = true;
    // The static question answers false for an empty list, while the daily question further down
    // answers true for one. They also differ on empty entries: the static one passes over them,
    // but a single one makes the daily answer false. They cannot stand in for each other.
    EXPECT_FALSE(TaskHandler::areAllTasksCompleted({}));
    EXPECT_TRUE(TaskHandler::areAllTasksCompleted(Tasks{nullptr, nullptr}));
    EXPECT_TRUE(TaskHandler::areAllTasksCompleted(Tasks{done, nullptr}));
    EXPECT_FALSE(TaskHandler::areAllTasksCompleted(Tasks{done, task(TT::COLLECTKOINS, GT::None, 1)}));
    // Only finished tasks are counted, so the empty entry adds nothing and three entries give 2.
    EXPECT_EQ(TaskHandler::getHowManyTasksAreCompleted(Tasks{done, nullptr, done}), 2);

    auto& daily = handler().dailyPlayerEventTasks->tasks;
    daily.clear();
    EXPECT_TRUE(handler().AreAllDailyChallengesCompleted());
    EXPECT_FALSE(handler().IsDailyChallengeUnclaimed());
    EXPECT_EQ(handler().GetDailyLetterProgress(), 0);
    // The letters event stands at 3 of 5 and is what keeps the day open; the coin event at -2
    // already counts as finished. The letter progress is found by kind, not by position or by the
    // coin event's value.
    daily = {task(TT::COLLECTLETTERS, GT::None, 5, 3), task(TT::COLLECTKOINS, GT::None, 5, -2)};
    EXPECT_EQ(handler().GetDailyLetterProgress(), 3);
    EXPECT_FALSE(handler().AreAllDailyChallengesCompleted());
    // Now both are negative, -1 and -2, so the day is complete. It is also unclaimed, because of
    // the -1.
    daily[0]->progress = -1;
    EXPECT_TRUE(handler().AreAllDailyChallengesCompleted());
    EXPECT_TRUE(handler().IsDailyChallengeUnclaimed());
    daily.push_back(nullptr);
    EXPECT_FALSE(handler().AreAllDailyChallengesCompleted());  // an empty entry is no finished task

    // an empty entry takes the next task; a full list grows
    PlayerTasks list;
    auto a = task(TT::GETSCORE, GT::None, 1), b = task(TT::GETSCORE, GT::None, 2);
    list.AddTask(a);
    list.tasks.push_back(nullptr);
    list.tasks.push_back(a);
    // The list is a, empty, a at this point, so the new task lands in the middle slot and the
    // order of the others is kept.
    list.AddTask(b);
    EXPECT_EQ(list.tasks, (Tasks{a, b, a}));
    // No gap is left, so the task is appended and the size goes from 3 to 4. It is already in the
    // list, which shows that duplicates are accepted.
    list.AddTask(b);
    EXPECT_EQ(list.tasks.size(), 4u);
}

// The status needs two things together: the vehicle is the target of the daily bonus run event,
// and the player owns it. Only then does the event's progress choose between runs left and runs
// completed.
TEST_F(TaskHandlerTest, BonusRunStatusOnlyForTheDailyVehicle) {
    inMenu(Gval::THEME::CITY);
    auto& daily = handler().dailyPlayerEventTasks->tasks;
    daily = {task(TT::BONUSVEHICLERUN, GT::Vehicle_FanBox, 3)};
    ASSERT_EQ(handler().GetDailyVehicleTask(), daily[0]);
    // The player's vehicles are emptied so that ownership is the only thing missing; the daily
    // event already names this vehicle.
    main->currentVehicles.clear();
    EXPECT_EQ(handler().GetBonusRunStatus(GT::Vehicle_FanBox), Gval::BONUSRUNSTATUS::NONE);  // not owned
    main->currentVehicles = {std::make_shared<CharacterData>(GT::Vehicle_FanBox)};
    EXPECT_EQ(handler().GetBonusRunStatus(GT::Vehicle_FanBox), Gval::BONUSRUNSTATUS::BONUSRUNSLEFT);
    // The -1 marker, not a count equal to the maximum of 3, is what turns the answer to completed.
    daily[0]->progress = -1;
    EXPECT_EQ(handler().GetBonusRunStatus(GT::Vehicle_FanBox), Gval::BONUSRUNSTATUS::BONUSRUNSCOMPLETED);
    EXPECT_EQ(handler().GetBonusRunStatus(GT::Character_Bear), Gval::BONUSRUNSTATUS::NONE);
}

} // namespace

namespace {

// Achievements go to the platform only as a rising percentage of a loaded, open achievement.
class AchievementReportTest : public runtest::RunFixture {
protected:
    using Info = TaskHandler::PlayerAchievementInfo;
    void SetUp() override {
        boot();
        ASSERT_TRUE(TaskHandler::instance);
    }
    // The platform's record of an achievement as loaded.
    void loaded(Loc::ID id, const std::string& serviceId, double percent, bool completed = false) {
        // Puts a record straight into the handler's list in the form a platform load would leave,
        // so the reporting rules can be tested without signing in. It appends, so a test that
        // wants a single known record clears the list first.
        TaskHandler::Achievement a;
        a.id = serviceId;
        a.percentCompleted = percent;
        a.completed = completed;
        TaskHandler::instance->PlayerAchievementsList.push_back(std::make_shared<Info>(a, id));
    }
    // Returns all progress reports recorded so far, not just the latest. Tests take the size
    // before an action and compare afterwards, or read the last entry.
    std::vector<engine::SdkCall> reports() const { return h->standInCalls("gameServices", "reportAchievementProgress"); }
};

TEST_F(AchievementReportTest, OnlyARisingProgressOfAnOpenLoadedAchievementIsSent) {
    // Two conditions must both hold for a report to go out: the new percentage is above the kept
    // one, and the achievement is not completed. From 50, 60 is sent and becomes the kept value,
    // while 50 and 40 are not. The completed case at 20 refuses 90, although that is a rise, and
    // keeps its 20.
    struct Case { const char* what; double kept; bool completed; bool inList; double progress; bool sent; double keptAfter; };
    const Case cases[] = {
        {"lower", 50, false, true, 40, false, 50},     {"higher", 50, false, true, 60, true, 60},
        {"the same", 50, false, true, 50, false, 50},  {"completed", 100, true, true, 100, false, 100},
        {"completed, lower kept", 20, true, true, 90, false, 20},
        {"not loaded", 0, false, false, 60, false, 0},
    };
    TaskHandler& t = *TaskHandler::instance;
    const Loc::ID id = Loc::ID::achi_crashxtimes;
    const std::string serviceId = ResLoad::instance->PlayerAchievements->GetSocialPlatformAchiId(id);
    // "none" is the answer for an achievement without a platform id. Such an id would make every
    // case fail to send, so the test stops here instead.
    ASSERT_NE(serviceId, "none");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.PlayerAchievementsList.clear();
        if (c.inList) loaded(id, serviceId, c.kept, c.completed);
        const size_t before = reports().size();
        t.TryUpdateProgressPlayerAchievementToSocialPlatform(id, c.progress);
        const auto sent = reports();
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(sent.back().args["id"], serviceId);
            EXPECT_EQ(sent.back().args["percent"], c.progress);
        }
        if (c.inList) {
            // Index 0 exists only when the case loaded a record. The kept value is checked even
            // when nothing was sent, since a refused report must not move it.
            EXPECT_EQ(t.PlayerAchievementsList[0]->Achi.percentCompleted, c.keptAfter);
        }
    }

    // an achievement without a platform id is never sent, though its kept percentage rises
    t.PlayerAchievementsList.clear();
    // Loaded at 10 and then raised to 70: the rise passes the comparison and is kept, but with no
    // platform id there is nothing to address a report to.
    loaded(Loc::ID::loc_none, "unknown", 10);
    const size_t before = reports().size();
    t.TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::loc_none, 70);
    EXPECT_EQ(reports().size(), before);
    EXPECT_EQ(t.PlayerAchievementsList[0]->Achi.percentCompleted, 70);
}

// Unlocking a vehicle reports the share of vehicles unlocked to the all-vehicles achievement.
TEST_F(AchievementReportTest, AVehicleUnlockReportsTheShareOfVehiclesUnlocked) {
    const std::string serviceId =
        ResLoad::instance->PlayerAchievements->GetSocialPlatformAchiId(Loc::ID::achi_unlockallvehicles);
    loaded(Loc::ID::achi_unlockallvehicles, serviceId, 0);
    // The share is taken over all current vehicles, so those from the boot are removed first.
    // Otherwise the total would not be the 40 built below.
    main->currentVehicles.clear();
    main->dictVehicles.clear();
    for (int i = 0; i < 40; ++i) {
        auto d = std::make_shared<CharacterData>(GT::Vehicle_FanBox);
        auto item = std::make_shared<ItemAsset>();
        item->globalType = GT::Vehicle_FanBox;
        // An item with database values counts as unlocked. The first 11 vehicles get them, and
        // index 20 stays locked until the test unlocks it: 12 of 40 is 12 * 100 / 40 = 30 percent.
        if (i < 11) item->databaseValues = std::make_shared<Jobs::ItemStats>(GT::Vehicle_FanBox, 1, 0);
        d->inventory->equip(item);
        d->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
        main->currentVehicles.push_back(d);
    }
    // All 40 share one type, so the dictionary entry decides which of them a lookup by type finds.
    // It has to be the one that is unlocked below.
    main->dictVehicles[GT::Vehicle_FanBox] = main->currentVehicles[20];
    const size_t before = reports().size();
    CharacterData::setUnlocked(main->currentVehicles[20]);
    const auto sent = reports();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().args["id"], serviceId);
    EXPECT_EQ(sent.back().args["percent"], 30.0) << "12 of 40";

    // a rider's unlock reports nothing
    auto rider = std::make_shared<CharacterData>(GT::Character_Fox);
    rider->inventory->equip(std::make_shared<ItemAsset>());
    rider->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
    rider->characterInfoAsset->Playable_Character = true;
    CharacterData::setUnlocked(rider);
    EXPECT_EQ(reports().size(), before + 1);
}

// Signed in to the game services, the achievements come from the platform in its order, each with
// the game's own id for it; a failed sign-in keeps what was kept.
TEST_F(AchievementReportTest, ActivationLoadsThePlayersAchievements) {
    const PlayerAchievements& authored = *ResLoad::instance->PlayerAchievements;
    const std::string crash = authored.GetSocialPlatformAchiId(Loc::ID::achi_crashxtimes);
    const std::string boss = authored.GetSocialPlatformAchiId(Loc::ID::achi_defeataboss);
    // Scripts the replies in advance: the sign-in succeeds, and three states come back, one under
    // an id the game has no achievement for and one already completed. Between them they cover the
    // mapping, the fallback and the refusal to report.
    ASSERT_TRUE(h->scriptStandIns({{"gameServices",
                                    {{"signIn", true},
                                     {"achievements", true},
                                     {"achievementStates",
                                      {{{"id", crash}, {"percent", 35.0}},
                                       {{"id", "someone.elses"}, {"percent", 10.0}},
                                       {{"id", boss}, {"percent", 100.0}, {"completed", true}}}}}}}));
    engine::GameObject* social = engine::GameObject::create("Social");
    // The boot may already have made the manager or its game services part, so each is added only
    // when missing. That keeps a second one from appearing beside the singleton.
    SocialMediaManager* manager = SocialMediaManager::instance.get();
    if (!manager) manager = social->addComponent<SocialMediaManager>();
    if (!manager->gplay) manager->gplay = social->addComponent<SocialMediaGooglePlay>();
    TaskHandler& t = *TaskHandler::instance;

    // not logged in to the game services: nothing is asked
    SocialMediaGooglePlay::_loggedIn = false;
    // Earlier calls are forgotten so that the empty check on sign-ins speaks for this activation
    // alone.
    engine::Sdk::clearCalls();
    t.ActivateGooglePlayGamesSocialPlatform();
    h->step(3);
    EXPECT_TRUE(h->standInCalls("gameServices", "signIn").empty());
    EXPECT_TRUE(t.PlayerAchievementsList.empty());

    SocialMediaGooglePlay::_loggedIn = true;
    t.ActivateGooglePlayGamesSocialPlatform();
    // The sign-in and the load answer over several frames, so the list is looked at only after a
    // few steps.
    h->step(3);
    EXPECT_EQ(h->standInCalls("gameServices", "activate").size(), 1u);
    ASSERT_EQ(t.PlayerAchievementsList.size(), 3u);
    EXPECT_EQ(t.PlayerAchievementsList[0]->LocId, Loc::ID::achi_crashxtimes);
    EXPECT_EQ(t.PlayerAchievementsList[0]->Achi.percentCompleted, 35);
    EXPECT_EQ(t.PlayerAchievementsList[1]->LocId, Loc::ID::loc_none) << "an id the game does not know";
    EXPECT_EQ(t.PlayerAchievementsList[2]->LocId, Loc::ID::achi_defeataboss);
    EXPECT_TRUE(t.PlayerAchievementsList[2]->Achi.completed);

    // reports now reach the platform: a rise of the crash count, never the completed boss
    t.TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_crashxtimes, 50);
    t.TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_defeataboss, 100);
    // Exactly one of the two reports goes out: 50 is above the loaded 35, but the boss is
    // completed and therefore refused.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].args["id"], crash);
    h->step(2);

    // a later activation reloads: the platform remembers the 50
    t.ActivateGooglePlayGamesSocialPlatform();
    h->step(3);
    // Still three entries, so a reload replaces the list and does not append to it. The 50 cannot
    // come from the scripted reply, which said 35; it is the value reported above.
    ASSERT_EQ(t.PlayerAchievementsList.size(), 3u);
    EXPECT_EQ(t.PlayerAchievementsList[0]->Achi.percentCompleted, 50);

    // a failed sign-in keeps the list as it was
    ASSERT_TRUE(h->scriptStandIns({{"gameServices", {{"signIn", false}}}}));
    t.ActivateGooglePlayGamesSocialPlatform();
    h->step(3);
    EXPECT_EQ(t.PlayerAchievementsList.size(), 3u);
    // The login flag is static, so it is put back for whatever test runs next.
    SocialMediaGooglePlay::_loggedIn = false;
}

// The lifetime travel distance grows by each run's distance; the million-unit achievement follows
// it in whole percent.
TEST_F(AchievementReportTest, TravelDistanceReportsWholePercentsOfAMillion) {
    const std::string serviceId =
        ResLoad::instance->PlayerAchievements->GetSocialPlatformAchiId(Loc::ID::achi_runmillionmeters);
    // Loaded once, outside the loop, so the kept percentage carries over from row to row. The
    // cases depend on their order: 19000 sends nothing only because 15000 has already raised the
    // kept value to 1.
    loaded(Loc::ID::achi_runmillionmeters, serviceId, 0);
    // The percentage is the total over a million, cut to a whole number: 15000 gives 1.5 and sends
    // 1, 19000 gives 1.9 and is still 1. The stored distance grows in every case, whether or not a
    // report goes out.
    struct Case { int before, run, total; double sent; };  // sent < 0: nothing is sent
    const Case cases[] = {
        {0, 9999, 9999, -1},            // 0 % is not above the kept 0
        {9999, 5001, 15000, 1},
        {15000, 4000, 19000, -1},       // still 1 %
        {19000, 981000, 1000000, 100},
        {1000000, 5000000, 6000000, -1},  // 100 completed it: never sent again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        ASSERT_EQ(TaskHandler::instance->PlayerAchievementsList.size(), 1u);
        main->userData->setInt(IV::TravelDistance, c.before);
        const size_t before = reports().size();
        TaskHandler::instance->UpdateTravelDistanceAchievement(c.run);
        EXPECT_EQ(main->userData->getInt(IV::TravelDistance), c.total);
        if (c.sent < 0) {
            EXPECT_EQ(reports().size(), before);
        } else {
            ASSERT_EQ(reports().size(), before + 1);
            EXPECT_EQ(reports().back().args["percent"], c.sent);
        }
    }
}

TEST_F(AchievementReportTest, PlatformIdsBothWays) {
    const PlayerAchievements& authored = *ResLoad::instance->PlayerAchievements;
    // every achievement of the game has one platform id, and it leads back
    const Loc::ID ids[] = {Loc::ID::achi_unlockcommonvehicle, Loc::ID::achi_unlockrarevehicle,
                           Loc::ID::achi_unlockepicvehicle,   Loc::ID::achi_unlocklegendaryvehicle,
                           Loc::ID::achi_runmillionmeters,    Loc::ID::achi_unlockallvehicles,
                           Loc::ID::achi_defeataboss,         Loc::ID::achi_achievegoldenleague,
                           Loc::ID::achi_jumpxtimes,          Loc::ID::achi_runintoenemies,
                           Loc::ID::achi_crashxtimes,         Loc::ID::achi_takepictures,
                           Loc::ID::achi_collectkoins,        Loc::ID::achi_buildalltotems,
                           Loc::ID::achi_buildonetotem,       Loc::ID::achi_openprizes};
    // Ties the authored list to the ids above, so an achievement added to the asset has to be
    // added here too. The loop alone would not notice an extra one.
    EXPECT_EQ(authored.PlayerAchievementInfos.size(), std::size(ids));
    for (Loc::ID id : ids) {
        const std::string serviceId = authored.GetSocialPlatformAchiId(id);
        EXPECT_NE(serviceId, "none") << engine::enumName(id);
        // The way back must give the same id. This also shows that no two of these achievements
        // share a platform id, since a shared one could lead back to only one of them.
        EXPECT_EQ(authored.GetSocialPlatformLocId(serviceId), id);
    }
    EXPECT_EQ(authored.GetSocialPlatformAchiId(Loc::ID::button_gameservices), "none");
    EXPECT_EQ(authored.GetSocialPlatformLocId("skidlark.nothing"), Loc::ID::loc_none);
}

// The developer operations put fixed test tasks in place of the day's and the week's.
TEST_F(AchievementReportTest, DeveloperTaskSetters) {
    TaskHandler& t = *TaskHandler::instance;
    // Values other than zero are stored first, so that the zeros checked below prove a reset and
    // not just an untouched save.
    main->userData->setInt(IV::Daily_PlayerEvent_02, 77);
    main->userData->setInt(IV::Progress_Weekly_Map_Peace_Collect, 2);
    t.TESTING_setNewDailyTasks();
    EXPECT_EQ(t.DailyWord.size(), 8u);
    // The word is kept twice, as text in the handler and packed into a stored long, and the two
    // must match. Its 8 letters equal the maximum of the letters task in the first row.
    EXPECT_EQ(Network::StringToLongPacker::pack(t.DailyWord), main->userData->getLong(UserData::LongValues::DailyWord));
    struct Row { TT kind; GT target; int max; IV slot; GT reward; };
    const Row rows[] = {
        {TT::COLLECTLETTERS, GT::None, 8, IV::Daily_PlayerEvent_01, GT::Bonus_Score_Increase_01},
        {TT::COLLECTKOINS, GT::Vehicle_Formula, 200, IV::Daily_PlayerEvent_02, GT::Bonus_Koin_Increase_01},
        {TT::COLLECTPOWERUPS, GT::Vehicle_Donut, 300, IV::Daily_PlayerEvent_03, GT::Bonus_Powerup_Increase_01},
    };
    const auto& daily = t.dailyPlayerEventTasks->tasks;
    // Fatal because the loop indexes rows by the position in the daily list; a longer list would
    // read past the end of the table.
    ASSERT_EQ(daily.size(), std::size(rows));
    for (size_t i = 0; i < daily.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(daily[i]->taskType, rows[i].kind);
        EXPECT_EQ(daily[i]->targetGType, rows[i].target);
        EXPECT_EQ(daily[i]->completionMax, rows[i].max);
        EXPECT_EQ(daily[i]->userDataType, rows[i].slot);
        EXPECT_EQ(daily[i]->targetRewardType, rows[i].reward);
        EXPECT_EQ(daily[i]->progress, 0);
        // The stored slot is reset together with the task. A slot left at 77 would disagree with
        // the new task's progress of 0.
        EXPECT_EQ(main->userData->getInt(rows[i].slot), 0);
    }

    t.TESTING_setNewWeeklyTasks();
    ASSERT_FALSE(t.weeklyPlayerEventTasks->tasks.empty());
    const auto& hunt = t.weeklyPlayerEventTasks->tasks[0];
    EXPECT_EQ(hunt->taskType, TT::COLLECTMAPPEACES);
    EXPECT_EQ(hunt->completionMax, 3);
    EXPECT_EQ(hunt->userDataType, IV::Progress_Weekly_Map_Peace_Collect);
    EXPECT_EQ(hunt->targetRewardType, GT::Treasure_GoldenTrophy);
    EXPECT_EQ(main->userData->getInt(IV::Progress_Weekly_Map_Peace_Collect), 0);
}

// The notification log: the test notices are built, never added; removal goes by id.
TEST(NotificationLogTest, TestNoticesAndRemovalById) {
    NotificationLog log;
    EXPECT_TRUE(log.listNotifications.empty());
    EXPECT_EQ(log.randomNames.size(), 13u);

    const auto friendRequest = log.TEST_addNotification_FriendRequest();
    EXPECT_EQ(friendRequest.type, NotificationLog::NotificationType::FriendRequest);
    EXPECT_EQ(friendRequest.title, "Friend invite");
    const std::string suffix = " added you as a friend.";
    // Ensures that the text is longer than the suffix before the sizes are subtracted. They are
    // unsigned, so a shorter text would wrap round to a huge length.
    ASSERT_GT(friendRequest.fullText.size(), suffix.size());
    const std::string name = friendRequest.fullText.substr(0, friendRequest.fullText.size() - suffix.size());
    EXPECT_EQ(friendRequest.fullText.substr(name.size()), suffix);
    // The name is drawn from the log's list and may differ from call to call, so the test checks
    // that it belongs to the list instead of expecting a fixed text.
    EXPECT_NE(std::find(log.randomNames.begin(), log.randomNames.end(), name), log.randomNames.end());
    const auto server = log.TEST_addNotification_ServerNotification();
    EXPECT_EQ(server.type, NotificationLog::NotificationType::ServerNotification);
    EXPECT_EQ(server.title, "Notification");
    EXPECT_EQ(server.fullText, "Server room is running bit hot.");
    EXPECT_TRUE(log.listNotifications.empty());
    log.addNotificationToList(server);
    EXPECT_TRUE(log.listNotifications.empty());

    // Two of the three share id 2 and differ in title, so the title shows which of them was
    // removed.
    NotificationLog::Notification a, b, c;
    a.id = 1;
    b.id = 2;
    c.id = 2;
    c.title = "second with id 2";
    log.listNotifications = {a, b, c};
    log.activeNotification = b;
    // The first match goes and the search ends there: a, b, c becomes a, c. The removed notice was
    // also the active one, so the active notice is emptied with it.
    log.removeNotificationFromList(b);
    ASSERT_EQ(log.listNotifications.size(), 2u);
    EXPECT_EQ(log.listNotifications[1].title, "second with id 2");  // only the first with the id goes
    EXPECT_FALSE(log.activeNotification);
    NotificationLog::Notification missing;
    missing.id = 9;
    // An id that is not in the list is no error; the list stays as it was.
    log.removeNotificationFromList(missing);
    EXPECT_EQ(log.listNotifications.size(), 2u);
}

}  // namespace
