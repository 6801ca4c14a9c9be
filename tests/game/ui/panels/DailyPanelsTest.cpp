// The daily side on the game's own content: the events panel's rows by kind and state with the
// claim each sends, its countdown and its waiting view; the login bonus dialog's two forms; the
// login calendar's weeks, marks, messages and claim animation; and start-ups day after day with the
// wall clock set, the stand-in answering each day with new tasks.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/WallClock.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/net/PacketHandler.h"
#include "game/progression/LoginRewardAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Holder_LoginInfo.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/UI_Event_Holder.h"
#include "game/ui/panels/MenuCanvas_events.h"
#include "game/ui/panels/MenuCanvas_firsttimeloginbonus.h"
#include "game/ui/panels/MenuCanvas_login_calendar.h"
#include "tests/support/Harness.h"
#include "tests/support/MenuSession.h"
#include "tests/support/PanelPath.h"

namespace {

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;
using Kind = Gval::TaskType;
using G = Gval::GLOBALTYPE;
using Calendar = MenuCanvas_login_calendar;

// The expected reach equals the days played plus the days left in the week with today, counting
// Sunday as 0. Saturday with three days in gives 3 + 7 - 6 = 4, so the day at index 4 is crossed
// out. Sunday with none gives 7, past all five days.
TEST(DailyPanelFigures, CalendarReachAndCrossedDays) {
    struct Case {
        int dayOfWeek, daysPlayed, reach;
        const char* crossed;  // the current week's five days: x crossed out
    } cases[] = {
        {6, 3, 4, "....x"},  // Saturday with three days in: the fifth can no longer be reached
        {0, 0, 7, "....."},  // Sunday with none: the whole week is ahead
        {6, 0, 1, ".xxxx"},
        {5, 1, 3, "...xx"},
        {3, 0, 4, "....x"},
        {6, 5, 6, "....."},  // every day logged in: nothing to cross
    };
    for (const Case& c : cases) {
        const int r = Calendar::reach(c.dayOfWeek, c.daysPlayed);
        EXPECT_EQ(r, c.reach) << c.dayOfWeek << "/" << c.daysPlayed;
        std::string got;
        // A day is crossed when its index is at or past the reach. With a reach of 3 the indexes 3
        // and 4 are crossed, which reads "...xx".
        for (int i = 0; i < 5; ++i) got += Calendar::dayCrossed(i, c.daysPlayed, r) ? 'x' : '.';
        EXPECT_EQ(got, c.crossed) << c.dayOfWeek << "/" << c.daysPlayed;
    }
}

// The message depends on whether five days can still be completed. Two days in on Thursday (4)
// gives 2 + 7 - 4 = 5, just enough, so three more days are asked for. On Friday the same player
// reaches 4, and the message turns to the rewards still to be had.
TEST(DailyPanelFigures, BearMessagesByDaysPlayedAndDayOfWeek) {
    struct Case {
        int daysPlayed, dayOfWeek;
        Loc::ID id;
        int left;
    } cases[] = {
        {5, 6, Loc::ID::text_goodjobgettingrewards, 0},
        {4, 5, Loc::ID::text_onemoredaytocomplete, 1},
        {2, 4, Loc::ID::text_moredaystocomplete, 3},              // d - n is 2: still "more days"
        {2, 5, Loc::ID::text_therearestillsomenicerewardstocollect, 0},
        {0, 0, Loc::ID::text_moredaystocomplete, 5},
        {5, 0, Loc::ID::text_goodjobgettingrewards, 0},           // a full week wins over the rest
    };
    for (const Case& c : cases) {
        const auto m = Calendar::bearMessage(c.daysPlayed, c.dayOfWeek);
        EXPECT_EQ(m.id, c.id) << c.daysPlayed << "/" << c.dayOfWeek;
        // The number of days left is compared just for the message that shows it. In the other
        // rows the last column is not read.
        if (c.id == Loc::ID::text_moredaystocomplete) {
            EXPECT_EQ(m.daysLeft, c.left);
        }
    }
}

// An index past the end does not wrap round by remainder: 7 with three weeks shows week 0, where a
// remainder would give 1. A negative index also falls back to the first week.
TEST(DailyPanelFigures, WeekIndexesPastTheLastWeekShowTheFirst) {
    struct Case {
        int index, weeks, shown;
    } cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {7, 3, 0}, {-1, 3, 0}, {0, 1, 0}, {1, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(Calendar::weekIndex(c.index, c.weeks), c.shown) << c.index << "/" << c.weeks;
}

TEST(DailyPanelFigures, SnapshotRewardBoundsAndTreasureCounts) {
    struct Case {
        int max, perTask, koins;
    } rewards[] = {{3, 100, 500}, {5, 100, 500}, {6, 100, 600}, {3, 500, 1500}, {50, 500, 20000}, {40, 500, 20000}};
    // The reward is the maximum times the amount per task, held between 500 and 20000. So 3 x 100
    // = 300 is raised to 500, 6 x 100 stays 600, and 50 x 500 = 25000 is cut to 20000.
    for (const Case& c : rewards) EXPECT_EQ(MenuCanvas_events::snapshotReward(c.max, c.perTask), c.koins) << c.max;
    struct Treasures {
        int max, still, collected;
    } treasures[] = {{5, 5, 0}, {5, 2, 3}, {5, 0, 5},
                     {3, 5, 0},    // more opened during the day than were counted: never negative
                     {3, -2, 3}};  // never past the maximum
    // The count is the maximum less those still closed, held between 0 and the maximum: 5 - 2 = 3,
    // 3 - 5 becomes 0, and 3 + 2 = 5 becomes 3.
    for (const Treasures& c : treasures)
        EXPECT_EQ(MenuCanvas_events::treasuresCollected(c.max, c.still), c.collected) << c.max << "/" << c.still;
}

// Down to 3600 seconds the colour is plain white. From there green and blue fall together from 255
// to 120 while red stays full. Half an hour left gives 255 - 67.5 = 187.5, about 0.735 of full.
TEST(DailyPanelFigures, CountdownReddensInTheLastHour) {
    struct Case {
        int seconds;
        float g;
    } cases[] = {{7200, 1}, {3600, 1}, {1800, (0.5f * -135 + 255) / 255}, {0, 120.f / 255}};
    for (const Case& c : cases) {
        const engine::Color col = MenuCanvas_events::countdownColour(c.seconds);
        EXPECT_FLOAT_EQ(col.r, 1) << c.seconds;
        EXPECT_NEAR(col.g, c.g, 1e-5) << c.seconds;
        EXPECT_NEAR(col.b, c.g, 1e-5) << c.seconds;
    }
    EXPECT_NEAR(MenuCanvas_events::countdownColour(0).g, 0.47f, 0.005f);
    // Two kinds on either side of the rule for the calendar's shine: a legendary vehicle has it,
    // an epic vehicle part does not.
    EXPECT_TRUE(Main::ShowShineOnLoginCalendarIcon(G::Vehicle_LEGENDARY));
    EXPECT_FALSE(Main::ShowShineOnLoginCalendarIcon(G::VehiclePart_EPIC));
}

// The script compares its own output with the committed panels and answers through the exit
// status, so a panel edited by hand without the generator fails here.
TEST(DailyPanelsContent, TheGeneratorReproducesTheCommittedPanels) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_daily_panels.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_daily_panels.py and commit its output";
}

// ---- on the game's own content ----

class DailyPanelsSession : public ::testing::Test {
protected:
    // The game is brought to the home view once per test, and the pointers taken here stay good as
    // long as that harness lives. They are plain pointers, so nothing may use them after it.
    void SetUp() override {
        h = std::make_unique<testsupport::Harness>(testsupport::menuSession());
        ASSERT_TRUE(h->stepUntilRealTime(testsupport::atHomeView));
        main = Main::instance.get();
        ud = main->userData.get();
        // Minus one has all bits set, so whichever flag an explanation looks at counts as already
        // seen and none covers the panels.
        ud->setInt(IV::TutorialGeneralFlags, -1);  // the menu's explanations were seen
        // Three runs put the player past the first two, during which the calendar does not open by
        // itself.
        ud->setInt(IV::RunCount, 3);
        tasks = TaskHandler::instance.get();
    }
    // The clock setting is global to the process and would otherwise reach the next test. The
    // harness goes later, with the fixture itself.
    void TearDown() override { engine::WallClock::reset(); }

    // Appends to the live list the events panel reads, making the list first if there is none. The
    // returned pointer shares the task with that list, so a test can change its progress later and
    // have a refresh pick it up.
    std::shared_ptr<TaskBase::Task> addTask(Kind kind, G target, int max, int progress, G reward = G::None) {
        if (!tasks->dailyPlayerEventTasks) tasks->dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
        auto task = std::make_shared<TaskBase::Task>(kind, target, max, false, false);
        task->progress = progress;
        task->targetRewardType = reward;
        tasks->dailyPlayerEventTasks->tasks.push_back(task);
        return task;
    }
    // Empties the list but keeps the object. If there is no list yet, none is made.
    void clearTasks() {
        if (tasks->dailyPlayerEventTasks) tasks->dailyPlayerEventTasks->tasks.clear();
    }
    // Null while the panel is not open, which the tests use to ask whether it is. Fetch it again
    // after anything that may close or replace the panel.
    MenuCanvas_events* events() { return dynamic_cast<MenuCanvas_events*>(GUIPanels::getInstance(Panel::MenuCanvas_events)); }
    Calendar* calendar() { return dynamic_cast<Calendar*>(GUIPanels::getInstance(Panel::MenuCanvas_login_calendar)); }
    // The full path begins with a separator that the harness does not expect, so the first
    // character is dropped. A null button gives false instead of a crash, and the caller's
    // assertion reports it.
    bool press(engine::GameObject* button) {
        return button && h->pressButton(Tools::getFullPath(button).substr(1));
    }
    // The shown view of row i.
    SliderDataFillerEvents* rowView(int i) {
        // A row carries one view for each kind, and the active one tells which kind it shows. The
        // search returns the first active view's filler, or null if the index is past the last row
        // or no view is active.
        engine::Transform* grid = events()->grid_selection.get();
        if (i >= grid->childCount()) return nullptr;
        auto* row = grid->getChild(i)->gameObject()->getComponent<UI_Event_Holder>();
        for (auto* v : {row->Vehicle_Event_UI.get(), row->Letters_Event_UI.get(), row->Daily_Theme_UI.get(),
                        row->CollectAllTreasures_UI.get()})
            if (v && v->gameObject()->activeSelf()) return v->gameObject()->getComponent<SliderDataFillerEvents>();
        return nullptr;
    }
    static bool claimOffered(const SliderDataFillerEvents* v) {
        return v->Button_claim_reward && v->Button_claim_reward->gameObject()->activeSelf();
    }
    static bool claimedLook(const SliderDataFillerEvents* v) {
        // Both signs are needed: the shine is on and the reward's header is hidden. A view with
        // just one of them is caught between two states and does not count.
        return v->Image_shine && v->Image_shine->activeSelf() && !v->Text_Reward_Header->gameObject()->activeSelf();
    }
    // The claim a view's button sends: its argument and the amount it carries.
    static std::pair<std::string, std::optional<int>> claimOf(const SliderDataFillerEvents* v) {
        // Presupposes a view that has its claim button, so callers ask claimOffered first. The
        // amount is optional because some claims carry none, and an absent amount must not be
        // mistaken for 0.
        auto* binding = v->Button_claim_reward->gameObject()->getComponent<MouseDownMethodCall>();
        EXPECT_EQ(binding->arg2, Loc::ID::button_claim_reward);
        return {binding->arg1, ClaimAmount::find(v->Button_claim_reward->transform())};
    }

    std::unique_ptr<testsupport::Harness> h;
    Main* main = nullptr;
    UserData* ud = nullptr;
    TaskHandler* tasks = nullptr;
};

// The first part reads the loaded prefabs themselves, before any panel is opened. The second opens
// the calendar to see what it builds out of them.
TEST_F(DailyPanelsSession, ShippedPanelsHaveAViewPerShownKindAndFiveDaysAWeek) {
    auto eventsPanel = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Menu_Panels/MenuCanvas_events");
    ASSERT_TRUE(eventsPanel);
    auto* panel = eventsPanel->getComponent<MenuCanvas_events>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->UI_Event_Holder);
    EXPECT_TRUE(panel->grid_selection && panel->Image_updating && panel->Text_Time);
    auto* row = panel->UI_Event_Holder->getComponent<UI_Event_Holder>();
    ASSERT_TRUE(row);
    for (auto* v : {row->Vehicle_Event_UI.get(), row->Letters_Event_UI.get(), row->Daily_Theme_UI.get(),
                    row->CollectAllTreasures_UI.get()}) {
        ASSERT_TRUE(v);
        auto* view = v->gameObject()->getComponent<SliderDataFillerEvents>();
        ASSERT_TRUE(view) << v->gameObject()->name();
        EXPECT_TRUE(view->Slider_playerEvent_Completion && view->Button_claim_reward && view->Image_target &&
                    view->Text_reward && view->Image_shine && view->Text_Reward_Header)
            << v->gameObject()->name();
    }
    auto bonus = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Menu_Panels/MenuCanvas_firsttimeloginbonus");
    ASSERT_TRUE(bonus && bonus->getComponent<MenuCanvas_firsttimeloginbonus>());
    EXPECT_TRUE(bonus->getComponent<MenuCanvas_firsttimeloginbonus>()->Button_claim_reward);
    auto cal = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Menu_Panels/MenuCanvas_login_calendar");
    ASSERT_TRUE(cal);
    auto* c = cal->getComponent<Calendar>();
    ASSERT_TRUE(c && c->Holder_LoginInfo && c->WeekLayoutHolder && c->ClaimDailyRewardHolder);
    EXPECT_TRUE(c->Holder_LoginInfo->getComponent<Holder_LoginInfo>());
    EXPECT_TRUE(c->ShineSprite && c->UI_Completed && c->UI_CrossedOver);
    const auto& weeks = ResLoad::instance->WeeklyLoginRewardAsset->LoginRewards;
    ASSERT_FALSE(weeks.empty());
    // The calendar indexes the rewards of a week from 0 to 4, so a shorter week in the asset would
    // be read past its end.
    for (const auto& w : weeks) EXPECT_GE(w.loginRewards.size(), 5u);

    // opened, each week block holds a day cell for each of its five days, numbered on across blocks
    ud->setInt(IV::LoginCalendarDaysPlayed, 0);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_login_calendar);
    ASSERT_TRUE(calendar());
    // The counter is set up outside the loop over the blocks, so the current week has to read "Day
    // 1" to "Day 5" and the next week to go on with "Day 6" to "Day 10".
    int day = 1;
    for (engine::Transform* block : {calendar()->gridLayoutCurrentWeek.get(), calendar()->gridLayoutWeeks.get()}) {
        ASSERT_EQ(block->childCount(), 1);
        // Two levels down: the block holds one week layout, whose first child is the grid with the
        // day cells.
        engine::Transform* grid = block->getChild(0)->getChild(0);
        ASSERT_EQ(grid->childCount(), 5);
        for (int i = 0; i < 5; ++i, ++day) {
            auto* cell = grid->getChild(i)->gameObject()->getComponent<Holder_LoginInfo>();
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->Text_Day->text(), "Day " + std::to_string(day));
        }
    }
}

// Every day of the shipped calendar has its picture: the prize-token and koin days their own, any
// other kind the picture of its name.
TEST_F(DailyPanelsSession, EveryShippedCalendarDayHasItsPicture) {
    struct Case {
        G kind;
        const char* path;
    } paths[] = {{G::Mystery_Box, "GeneralImages/Button_Gatcha"},
                 {G::Koin, "GeneralImages/IAP_Item_85"},
                 {G::Vehicle_EPIC, "GeneralImages/Vehicle_EPIC"},
                 {G::Item_Jump_Spring_01, "GeneralImages/Item_Jump_Spring_01"}};
    // These are the names of pictures alone. Whether a picture exists under the name is settled by
    // the loop below, which asks for the image of each shipped reward.
    for (const Case& c : paths) EXPECT_EQ(Holder_LoginInfo::dailyLoginBonusImagePath(c.kind), c.path);
    for (const auto& week : ResLoad::instance->WeeklyLoginRewardAsset->LoginRewards)
        for (const auto& day : week.loginRewards) EXPECT_TRUE(Main::GetDailyLoginBonusImage(day.GlobalType)) << engine::enumName(day.GlobalType);
}

// The events panel starts a stopped analytics service with the player's id.
TEST_F(DailyPanelsSession, TheEventsPanelStartsTheAnalyticsWithThePlayersId) {
    // The session may have started the service already, and then the panel would have nothing to
    // show. Stopping it first makes the start the panel's doing.
    engine::Sdk::analytics().stop();
    ASSERT_FALSE(engine::Sdk::analytics().hasStarted());
    const int64_t saved = PacketHandler::userId;
    PacketHandler::userId = 4711;
    GUIPanels::showGUIPanel(Panel::MenuCanvas_events);
    EXPECT_TRUE(engine::Sdk::analytics().hasStarted());
    EXPECT_EQ(engine::Sdk::analytics().userId(), "4711");
    // The id is static and shared with later tests. The checks above are EXPECTs, which do not
    // leave the function, so this line is reached even when one of them fails.
    PacketHandler::userId = saved;
}

// One task for each combination of kind and progress goes into the list, and the panel is opened
// with the hub's own button. The rows must then come in the order of the tasks.
TEST_F(DailyPanelsSession, RowsByKindAndStateWithTheClaimsTheySend) {
    clearTasks();
    const int perTask = ResLoad::instance->generalConfigsAsset->SnapShotDailyReward;
    // The 4 is the maximum that the loop below gives to all the tasks, so the text and the claim
    // are expected to carry this same sum.
    const int koins = MenuCanvas_events::snapshotReward(4, perTask);
    ud->setInt(IV::DailyRewardVehicle, int(main->currentVehicles.front()->globalType));
    tasks->DailyWord = "SKID";
    // Progress from 0 up is a running task, -1 a reward waiting and -2 a claimed one; the letters
    // row shows -555 as claimed too. The reward decides the letters claim: a rare vehicle part
    // sends "getpart" with 2, no reward sends "unlocktheme" with no amount.
    struct Case {
        Kind kind;
        G target, reward;
        int progress;
        bool claim, claimed;
        std::string arg;
        std::optional<int> amount;
    } cases[] = {
        {Kind::DAILYTHEME, G::None, G::None, 0, false, false, "", {}},
        {Kind::DAILYTHEME, G::None, G::None, 2, false, false, "", {}},
        {Kind::DAILYTHEME, G::None, G::None, -1, true, false, "dailysnapshots", koins},
        {Kind::DAILYTHEME, G::None, G::None, -2, false, true, "", {}},
        {Kind::COLLECTBOOSTTYPES, G::Boost_Magnet, G::None, -1, true, false, "dailysnapshots", koins},
        {Kind::COLLECTALLTREASURES, G::None, G::None, 1, false, false, "", {}},
        {Kind::COLLECTALLTREASURES, G::None, G::None, -1, true, false, "alltreasurescol", 1},
        {Kind::COLLECTALLTREASURES, G::None, G::None, -2, false, true, "", {}},
        {Kind::COLLECTLETTERS, G::None, G::VehiclePart_RARE, 2, false, false, "", {}},
        {Kind::COLLECTLETTERS, G::None, G::VehiclePart_RARE, -1, true, false, "getpart", 2},
        {Kind::COLLECTLETTERS, G::None, G::None, -1, true, false, "unlocktheme", {}},
        {Kind::COLLECTLETTERS, G::None, G::None, -555, false, true, "", {}},
        {Kind::BONUSVEHICLERUN, main->currentVehicles.front()->globalType, G::None, 1, false, false, "", {}},
        {Kind::BONUSVEHICLERUN, main->currentVehicles.front()->globalType, G::None, -2, false, true, "", {}},
        {Kind::REACHDISTANCE, G::None, G::None, 0, false, false, "", {}},  // not shown: no row
    };
    for (const Case& c : cases) addTask(c.kind, c.target, 4, c.progress, c.reward);
    ASSERT_TRUE(press(MenuController::instance->Events.get()));
    ASSERT_TRUE(events());
    h->step(1);
    // The last case is of a kind that gets no row, hence one row fewer than cases. It has to stay
    // last, or the row index would no longer match the case index in the loop below.
    ASSERT_EQ(events()->grid_selection->childCount(), int(std::size(cases)) - 1);
    EXPECT_FALSE(events()->Image_updating->activeSelf());
    for (int i = 0; i + 1 < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(engine::enumName(c.kind) + " at " + std::to_string(c.progress));
        SliderDataFillerEvents* v = rowView(i);
        ASSERT_TRUE(v);
        // Offered and claimed are checked apart, because a running task must show neither.
        EXPECT_EQ(claimOffered(v), c.claim);
        EXPECT_EQ(claimedLook(v), c.claimed);
        if (c.claim) {
            const auto [arg, amount] = claimOf(v);
            if (!c.arg.empty()) {
                EXPECT_EQ(arg, c.arg);
            }
            EXPECT_EQ(amount, c.amount);
        }
    }
    EXPECT_EQ(rowView(0)->Text_reward->text(), "+" + std::to_string(koins));
    // five claimed rows: the header says when the next challenges come
    EXPECT_EQ(events()->Text_Events->text(), Loc::getString(Loc::ID::text_newchallengesin));
}

// The test plays the claim's effect by hand: it marks the task and sends the refresh, without
// pressing the button. What is checked is how the open panel follows.
TEST_F(DailyPanelsSession, AClaimThroughItsCommandUpdatesTheRowAndThreeClaimedSwitchTheHeader) {
    clearTasks();
    // The pointer is kept because this one task changes its state later, while the other two are
    // claimed from the beginning.
    auto task = addTask(Kind::DAILYTHEME, G::None, 4, -1);
    addTask(Kind::DAILYTHEME, G::None, 4, -2);
    addTask(Kind::COLLECTALLTREASURES, G::None, 4, -2);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_events);
    h->step(1);
    // Two claimed tasks out of three do not switch the header yet. The third one below does.
    EXPECT_NE(events()->Text_Events->text(), Loc::getString(Loc::ID::text_newchallengesin));
    // the claim marks the task and the panels are refreshed
    task->progress = -2;
    GUIPanels::updateAllPanelsData("update_events");
    h->step(1);
    ASSERT_TRUE(events());
    EXPECT_TRUE(claimedLook(rowView(0)));
    EXPECT_FALSE(claimOffered(rowView(0)));
    EXPECT_EQ(events()->Text_Events->text(), Loc::getString(Loc::ID::text_newchallengesin));
}

// RetryDDNAEngage stands for an open request and daily_events_null_count for how often an empty
// list led to one. The test follows the two through a first opening, a refresh too early and a
// refresh after the wait.
TEST_F(DailyPanelsSession, AnEmptyListWaitsAndAsksAgainAtMostOncePerFiveSeconds) {
    clearTasks();
    // Fresh statistics start the count at 0, so that the 1 expected below comes from this opening
    // alone.
    Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
    tasks->RetryDDNAEngage = false;
    GUIPanels::showGUIPanel(Panel::MenuCanvas_events);
    ASSERT_TRUE(events());
    EXPECT_TRUE(events()->Image_updating->activeSelf());
    EXPECT_EQ(events()->grid_selection->childCount(), 0);
    EXPECT_TRUE(tasks->RetryDDNAEngage);
    EXPECT_EQ(Analytics::Analytics_Session->daily_events_null_count, 1);
    events()->updateUI("update_events");  // at once again: no second request
    EXPECT_EQ(Analytics::Analytics_Session->daily_events_null_count, 1);
    clearTasks();
    // The flag falling shows that the request was taken up. The limit of 420 frames is seven
    // seconds at 60 a second, which leaves room beyond the wait of five.
    ASSERT_TRUE(h->stepUntil([&] { return !tasks->RetryDDNAEngage; }, 60 * 7));
    clearTasks();  // the stand-in's answer may have filled the list meanwhile
    // The flag is lowered by hand once more so that finding it raised below can be credited to the
    // refresh.
    tasks->RetryDDNAEngage = false;
    // Read just before the refresh, since the frames stepped through above may have raised the
    // count themselves.
    const int before = Analytics::Analytics_Session->daily_events_null_count;
    events()->updateUI("update_events");
    EXPECT_EQ(Analytics::Analytics_Session->daily_events_null_count, before + 1);
    EXPECT_TRUE(tasks->RetryDDNAEngage);
    // The new request has also wound the wait back up to its full five seconds.
    EXPECT_FLOAT_EQ(tasks->WaitRetryDDNAEngageTime, 5);
}

// The dialog opens in its daily form, and SetValuesAndDescriptions switches it to the first login
// form. The text, the claim's argument and the amount on the button have to change together, or
// the player would be paid something other than what is shown.
TEST_F(DailyPanelsSession, TheLoginBonusDialogKeepsItsFirstLoginForm) {
    const auto* g = ResLoad::instance->generalConfigsAsset.get();
    GUIPanels::showGUIPanel(Panel::MenuCanvas_firsttimeloginbonus);
    auto* dialog = dynamic_cast<MenuCanvas_firsttimeloginbonus*>(GUIPanels::getInstance(Panel::MenuCanvas_firsttimeloginbonus));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Text_bonusvalue->text(), std::to_string(g->DailyLoginBonus));
    EXPECT_EQ(dialog->Button_claim_reward->arg1, "bonus_firsttimedailylogin");
    EXPECT_EQ(ClaimAmount::find(dialog->Button_claim_reward->transform()), g->DailyLoginBonus);
    dialog->SetValuesAndDescriptions(Gval::BONUSTYPES::FIRSTLOGINBONUS);
    // An ordinary refresh comes after the switch. It must keep the chosen form and not fall back
    // to the daily one it opened with.
    dialog->updateUI("com_upd_call");
    EXPECT_EQ(dialog->Text_bonusvalue->text(), std::to_string(g->FirstTimeLoginBonus));
    EXPECT_EQ(dialog->Button_claim_reward->arg1, "bonus_firstlogin");
    EXPECT_EQ(ClaimAmount::find(dialog->Button_claim_reward->transform()), g->FirstTimeLoginBonus);
    EXPECT_EQ(dialog->Text_loginbonus->text(), "NEW PLAYER LOGIN BONUS!");
}

TEST_F(DailyPanelsSession, TheCalendarOffersTheDayAndAnimatesItsClaim) {
    // Two days played make the second day the one on offer. Days count from 1 and the rewards from
    // 0, so the expected reward is the one at index 1.
    ud->setInt(IV::LoginCalendarDaysPlayed, 2);
    ud->setInt(IV::LoginCalendarWeekNumber, 0);
    main->PlayStateValuesInfo->DailyLoginRewardIsAvailable = true;
    ASSERT_TRUE(press(MenuController::instance->Button_login_calendar.get()));
    Calendar* cal = calendar();
    ASSERT_TRUE(cal);
    const auto& week = ResLoad::instance->WeeklyLoginRewardAsset->LoginRewards[0].loginRewards;
    EXPECT_EQ(cal->GlobalTypeRewardClaim, week[1].GlobalType);  // week number 0 shows the first week
    EXPECT_EQ(cal->GainAmountRewardClaim, week[1].GainAmount);
    // While a reward waits, the close button is disabled and the bear stays hidden, which leaves
    // the claim as the way on.
    EXPECT_FALSE(cal->closeButton->enabled());
    EXPECT_TRUE(cal->ClaimDailyRewardHolder->activeSelf());
    EXPECT_FALSE(cal->Image_Bear->activeSelf());
    EXPECT_EQ(ClaimAmount::find(cal->ClaimDailyRewardHolder->transform()), week[1].GainAmount);
    engine::Transform* claimButton = cal->ClaimDailyRewardHolder->transform()->find("Button_claim_reward");
    ASSERT_TRUE(claimButton);
    EXPECT_EQ(claimButton->gameObject()->getComponent<MouseDownMethodCall>()->arg1, "bonus_dailycalendarloginbonus");

    // the reward sits on its day for 1.1 s, the done mark pops in, then it flies to its place
    auto* target = cal->StartTargetClaimRewardPosition.get();
    ASSERT_TRUE(target && target->CrossedOverOrCompletedIcon);
    // The mark is fetched now because the calendar lets go of its start target as soon as the
    // reward leaves the day, and the mark could no longer be reached through it.
    engine::GameObject* mark = target->CrossedOverOrCompletedIcon.get();
    h->step(2);
    EXPECT_TRUE(cal->MoveClaimRewardToPosition);
    // At the start of the animation the mark exists but has no size; it grows to full size later.
    EXPECT_FLOAT_EQ(mark->transform()->localScale().x, 0);
    // First stage: the start target is cleared when the reward takes off. At 60 frames a second
    // the 1.1 s are 66 frames, well inside the limit of 120.
    ASSERT_TRUE(h->stepUntil([&] { return !cal->StartTargetClaimRewardPosition; }, 120));
    // Second stage: the moving flag falls when the reward arrives, and the position is compared
    // after that.
    ASSERT_TRUE(h->stepUntil([&] { return !cal->MoveClaimRewardToPosition; }, 600));
    EXPECT_NEAR(engine::Vector3::Distance(cal->ClaimDailyRewardHolder->transform()->position(), cal->EndClaimPosition), 0, 1e-4);
    h->step(30);
    EXPECT_NEAR(mark->transform()->localScale().x, 1, 1e-3);

    // closing clears the waiting reward
    GUIPanels::closePanel(Panel::MenuCanvas_login_calendar);
    // The closing takes some frames to run, and the flag is looked at after them.
    h->step(60);
    EXPECT_FALSE(main->PlayStateValuesInfo->DailyLoginRewardIsAvailable);
}

// Day n pays the reward at index n - 1, so with 0 days there is none to offer. The calendar has to
// notice this itself, drop the waiting flag, and open as it does on a day without a claim.
TEST_F(DailyPanelsSession, AClaimableCalendarWithoutALoggedInDayOffersNoClaim) {
    ud->setInt(IV::LoginCalendarDaysPlayed, 0);
    main->PlayStateValuesInfo->DailyLoginRewardIsAvailable = true;
    GUIPanels::showGUIPanel(Panel::MenuCanvas_login_calendar);
    Calendar* cal = calendar();
    ASSERT_TRUE(cal);
    // The panel has cleared the flag on opening, with no claim and no closing in between.
    EXPECT_FALSE(main->PlayStateValuesInfo->DailyLoginRewardIsAvailable);
    EXPECT_TRUE(cal->closeButton->enabled());
    EXPECT_TRUE(cal->Image_Bear->activeSelf());
    EXPECT_FALSE(cal->ClaimDailyRewardHolder->activeSelf());
    EXPECT_FALSE(cal->StartTargetClaimRewardPosition);
}

TEST_F(DailyPanelsSession, NextWeeksBlockIsDimAndAPastTheLastWeekShowsTheFirst) {
    const auto& weeks = ResLoad::instance->WeeklyLoginRewardAsset->LoginRewards;
    // Week numbers count from 1. With three weeks the number 3 means index 2, and the week after
    // it would be index 3, which falls back to the first.
    ud->setInt(IV::LoginCalendarWeekNumber, int(weeks.size()));  // the last week is current
    ud->setInt(IV::LoginCalendarDaysPlayed, 1);
    main->PlayStateValuesInfo->DailyLoginRewardIsAvailable = false;
    GUIPanels::showGUIPanel(Panel::MenuCanvas_login_calendar);
    Calendar* cal = calendar();
    ASSERT_TRUE(cal);
    engine::Transform* current = cal->gridLayoutCurrentWeek->getChild(0)->getChild(0);
    engine::Transform* next = cal->gridLayoutWeeks->getChild(0)->getChild(0);
    for (int i = 0; i < 5; ++i) {
        auto* now = current->getChild(i)->gameObject()->getComponent<Holder_LoginInfo>();
        auto* later = next->getChild(i)->gameObject()->getComponent<Holder_LoginInfo>();
        EXPECT_EQ(now->GlobalType, weeks.back().loginRewards[size_t(i)].GlobalType) << i;
        EXPECT_EQ(later->GlobalType, weeks.front().loginRewards[size_t(i)].GlobalType) << i;
        // The dim block tells what will come but not how much, so its amounts stay hidden.
        EXPECT_FALSE(later->Text_Amount->gameObject()->activeSelf()) << i;
    }
    // the logged-in day is done, and the bear speaks
    EXPECT_TRUE(current->getChild(0)->gameObject()->getComponent<Holder_LoginInfo>()->CrossedOverOrCompletedIcon);
    // With no reward waiting the bear takes the place of the claim, and it must have something to
    // say.
    EXPECT_TRUE(cal->Image_Bear->activeSelf());
    EXPECT_FALSE(cal->Text_Bear->text().empty());
}

TEST_F(DailyPanelsSession, TheNewWeekNoteShowsByNameAndARefreshHidesIt) {
    ud->setInt(IV::LoginCalendarDaysPlayed, 1);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_login_calendar);
    ASSERT_TRUE(calendar());
    EXPECT_FALSE(calendar()->NewWeekHolder->activeSelf());
    // the new-day rule reaches the note through the method registry
    engine::MethodArg on;
    // The method is found by name, so its one argument is passed with its kind stated. The kind
    // and the value have to be set together.
    on.kind = engine::MethodArg::Kind::Bool;
    on.boolValue = true;
    // The result of 1 says that one component on the panel's object took the call. A renamed or
    // unregistered method would show up here as a different number.
    EXPECT_EQ(engine::callMethod(*calendar()->gameObject(), "ShowNewWeek", on), 1);
    EXPECT_TRUE(calendar()->NewWeekHolder->activeSelf());
    // The note belongs to the moment the new week begins, so an ordinary refresh takes it away
    // again.
    calendar()->updateUI("logincal_upd_call");
    EXPECT_FALSE(calendar()->NewWeekHolder->activeSelf());
}

// ---- day after day: start-ups with the wall clock on successive days ----

// The stand-in's replies of a day: the day's task ids are new each day, the week's each week.
nlohmann::json repliesOf(int day, int week) {
    // Three daily tasks of different kinds, which is why the events panel is expected to have
    // three rows. None of them is a vehicle run.
    auto daily = nlohmann::json::parse(R"({"eventParams": {"responseEngagementName": "days"}, "parameters": {
        "playerEventTaskType1": "COLLECTLETTERS", "playerEventTargetType1": "SKID",
        "playerEventRewardType1": "Bonus_Score_Increase_01", "playerEventCompletionMax1": 4,
        "playerEventTaskType2": "DAILYTHEME", "playerEventTargetType2": "WOODS",
        "playerEventRewardType2": "Bonus_Koin_Increase_01", "playerEventCompletionMax2": 1,
        "playerEventTaskType3": "COLLECTBOOSTTYPES", "playerEventTargetType3": "Boost_Magnet",
        "playerEventRewardType3": "Bonus_Koin_Increase_01", "playerEventCompletionMax3": 2}})");
    // The ids of two days do not overlap: day 1 gets 1011 to 1013 and day 2 gets 1021 to 1023. New
    // ids are what let the game tell a new day's tasks from yesterday's.
    for (int i = 1; i <= 3; ++i) daily["parameters"]["playerEventId" + std::to_string(i)] = 1000 + 10 * day + i;
    auto weekly = nlohmann::json::parse(R"({"eventParams": {"responseEngagementName": "days"}, "parameters": {
        "playerEventTaskType1": "COLLECTMAPPEACES", "playerEventTargetType1": "Enemy_Explorer",
        "playerEventRewardType1": "Koin", "playerEventCompletionMax1": 3}})");
    // The weekly id changes with the week alone, so start-ups within one week are answered with
    // the same mission.
    weekly["parameters"]["playerEventId1"] = 500 + week;
    // The json library reads a braced list as an object when all its elements are pairs that begin
    // with a string, so these braces nest objects and not arrays.
    return {{"analytics", {{"engagements", {{"DailyEvent", daily}, {"WeeklyMissions", weekly}}}}}};
}

// Each start-up builds a whole new game on the same data folder, so what one day saved is what the
// next day finds. Apart from that folder, a test carries over just what it keeps in its own
// variables.
class DailyPanelsDays : public ::testing::Test {
protected:
    // Monday 2027-03-01 10:00 UTC, local time UTC
    const std::chrono::system_clock::time_point monday{std::chrono::seconds(1803895200)};

    // With no offset the local day changes at midnight UTC, so a fixed 10:00 lies well inside its
    // day whatever the time zone of the machine.
    void SetUp() override { engine::WallClock::setUtcOffset(std::chrono::seconds(0)); }
    void TearDown() override {
        engine::WallClock::reset();
        engine::Screen::reset();
    }

    // A start-up on day `day` after the first Monday, the stand-in answering with that day's and
    // that week's replies.
    std::unique_ptr<testsupport::Harness> startOn(int day, int week) {
        // Counted from a Monday, day 5 is the Saturday of that week and day 7 the next Monday. The
        // clock and the replies have to be in place before the harness is built, because the
        // start-up already uses them.
        engine::WallClock::setFixed(monday + std::chrono::hours(24 * day));
        // The temporary stream is destroyed at the end of this statement, which closes the file,
        // so the start-up reads it complete.
        std::ofstream(data.root() + "/sdk-standins.json") << repliesOf(day, week).dump();
        // The same root as on the other days: this carries the player's progress from one start-up
        // to the next.
        auto o = testsupport::menuSession(data.root());
        o.switches.push_back({"analytics", "true"});
        auto h = std::make_unique<testsupport::Harness>(o);
        engine::Screen::setSize(540, 960);  // the phone, as the menu is laid out
        // An EXPECT, since gtest's fatal assertions cannot be used in a function that returns a
        // value. The harness is handed back even if the home view did not come.
        EXPECT_TRUE(h->stepUntilRealTime(testsupport::atHomeView));
        h->step(5);
        return h;
    }
    // Reaches into the running game, so it may be called just while a harness from startOn is
    // alive. Keep values, not the reference, across two start-ups.
    static UserData& ud() { return *Main::instance->userData; }
    static Calendar* calendar() { return dynamic_cast<Calendar*>(GUIPanels::getInstance(Panel::MenuCanvas_login_calendar)); }
    static MenuCanvas_events* events() {
        return dynamic_cast<MenuCanvas_events*>(GUIPanels::getInstance(Panel::MenuCanvas_events));
    }
    // The way down is block, week layout, grid, day cell. Nothing on it is checked for null, so
    // the calendar has to be open and built.
    static Holder_LoginInfo* cell(engine::Transform* block, int i) {
        return block->getChild(0)->getChild(0)->getChild(i)->gameObject()->getComponent<Holder_LoginInfo>();
    }
    static bool press(testsupport::Harness& h, engine::GameObject* button) {
        return button && h.pressButton(Tools::getFullPath(button).substr(1));
    }
    // The defaulted comparison covers both balances, so comparing two wallets also notices a
    // payment that went to the wrong currency.
    struct Wallet {
        int koins, boxes;
        bool operator==(const Wallet&) const = default;
    };
    static Wallet wallet() { return {ud().getInt(IV::Currency), ud().getInt(IV::Currency_Mystery_Box)}; }

    // The open calendar offers day n (1 to 5) of the current calendar week: its cell is the claim,
    // the days before it are done, and none is crossed out early in the week.
    void expectOffered(int n) {
        Calendar* cal = calendar();
        ASSERT_TRUE(cal) << "the new day opens the calendar";
        const auto& weeks = ResLoad::instance->WeeklyLoginRewardAsset->LoginRewards;
        // Week number 0, from before the first week is counted, and week number 1 both lead to
        // index 0. Later numbers lead to the one below them, and a number past the last week to
        // the first.
        const int index = Calendar::weekIndex(std::max(ud().getInt(IV::LoginCalendarWeekNumber), 1) - 1, int(weeks.size()));
        const auto& week = weeks.at(size_t(index)).loginRewards;
        EXPECT_TRUE(Main::instance->PlayStateValuesInfo->DailyLoginRewardIsAvailable);
        EXPECT_EQ(cal->GlobalTypeRewardClaim, week[size_t(n - 1)].GlobalType);
        EXPECT_EQ(cal->GainAmountRewardClaim, week[size_t(n - 1)].GainAmount);
        EXPECT_TRUE(cal->ClaimDailyRewardHolder->activeSelf());
        EXPECT_FALSE(cal->Image_Bear->activeSelf());
        EXPECT_FALSE(cal->closeButton->enabled()) << "no closing before the claim";
        for (int i = 0; i < 5; ++i) {
            Holder_LoginInfo* day = cell(cal->gridLayoutCurrentWeek.get(), i);
            EXPECT_EQ(day->GlobalType, week[size_t(i)].GlobalType) << i;
            // Today's cell is marked as well, although its reward is still to be claimed. With n =
            // 2 the cells 0 and 1 carry a mark, and the amounts stay on the cells 2 to 4.
            EXPECT_EQ(bool(day->CrossedOverOrCompletedIcon), i < n) << "done up to today: " << i;
            EXPECT_EQ(day->Text_Amount->gameObject()->activeSelf(), i >= n) << i;
        }
    }

    // Claims the offered day with the calendar's button; the reward panel grants it once it closes.
    void claimTheDay(testsupport::Harness& h) {
        Calendar* cal = calendar();
        ASSERT_TRUE(cal);
        // Copied now, because the reward panel replaces the calendar after the press and its
        // fields can no longer be read.
        const Gval::GLOBALTYPE kind = cal->GlobalTypeRewardClaim;
        const int amount = cal->GainAmountRewardClaim;
        h.step(120);  // the reward has flown to its place
        const Wallet before = wallet();
        // Kinds whose name begins with "Item" are looked up as a stock slot of the same name, so
        // Item_Jump_Spring_01 is counted in the slot Item_Jump_Spring_01. For other kinds, or when
        // no such slot exists, None switches the stock check off.
        const IV stock = engine::enumName(kind).rfind("Item", 0) == 0
                             ? UserData::findIntSlot(engine::enumName(kind)).value_or(IV::None)
                             : IV::None;
        const bool item = stock != IV::None;
        const int stockBefore = item ? ud().getInt(stock) : 0;
        const std::string button = testsupport::inPanel(Panel::MenuCanvas_login_calendar, "Window/ClaimDailyRewardHolder/Button_claim_reward");
        engine::Vector2 at;
        // Asked for first so that a failure names the button's path and the point where it was
        // looked for.
        ASSERT_TRUE(h.buttonScreenPoint(button, at)) << button << " " << at.x << "," << at.y;
        ASSERT_TRUE(h.pressButton(button));
        h.step(2);
        EXPECT_FALSE(Main::instance->PlayStateValuesInfo->DailyLoginRewardIsAvailable);
        ASSERT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_reward_claim)) << "the reward is presented";
        EXPECT_FALSE(calendar()) << "the reward panel takes the calendar's place";
        // The grant comes with the closing of the reward panel, so comparing the wallet before
        // this line would find nothing paid.
        GUIPanels::closePanel(Panel::MenuCanvas_reward_claim);
        h.step(60);
        // koins and prize tokens to the wallet, an item day's items to the stock (the reward panel
        // shows items in place of the day's koins)
        Wallet expected = before;
        // At most one of the two balances is raised. On an item day neither is, so the wallet must
        // come out exactly as it was.
        if (kind == G::Koin) expected.koins += amount;
        if (kind == G::Mystery_Box) expected.boxes += amount;
        if (item) {
            EXPECT_EQ(ud().getInt(stock), stockBefore + amount) << engine::enumName(kind);
        }
        // A kind that is neither currency nor a stocked item, such as a vehicle, is left out of
        // the comparison.
        if (kind == G::Koin || kind == G::Mystery_Box || item) {
            EXPECT_EQ(wallet(), expected) << engine::enumName(kind);
        }
        // the day pays once: its claim again is refused
        EventHandler::eventReceived(Loc::ID::button_claim_reward, "bonus_dailycalendarloginbonus");
        // The second claim went straight to the event handler, since the calendar's button is gone
        // by now. The refusal must therefore come from the claim's own handling and not from a
        // hidden button.
        h.step(2);
        EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_reward_claim));
    }

    // The events panel from the hub's button: the day's header and a fresh row for every task.
    void expectTheDaysEvents(testsupport::Harness& h, int daysPlayed) {
        ASSERT_TRUE(press(h, MenuController::instance->Events.get()));
        h.step(1);
        MenuCanvas_events* panel = events();
        ASSERT_TRUE(panel);
        // The header's placeholder is filled with the total of days played, so on the second day
        // the expected text carries a 2.
        EXPECT_EQ(panel->Text_Events->text(), Tools::stringFormat(Loc::getString(Loc::ID::text_daychallenges),
                                                                  std::vector<std::string>{std::to_string(daysPlayed)}));
        EXPECT_FALSE(panel->Image_updating->activeSelf());
        engine::Transform* grid = panel->grid_selection.get();
        ASSERT_EQ(grid->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* row = grid->getChild(i)->gameObject()->getComponent<UI_Event_Holder>();
            ASSERT_TRUE(row);
            // The vehicle view is left out, as the replies hold no vehicle task. The inactive
            // views in a row are skipped, because what they contain says nothing about the task.
            for (auto* v : {row->Letters_Event_UI.get(), row->Daily_Theme_UI.get(), row->CollectAllTreasures_UI.get()}) {
                if (!v->gameObject()->activeSelf()) continue;
                auto* view = v->gameObject()->getComponent<SliderDataFillerEvents>();
                EXPECT_FALSE(view->Button_claim_reward->gameObject()->activeSelf()) << "a new day's task starts again";
                EXPECT_FALSE(view->Image_shine->activeSelf());
            }
        }
    }

    // Declared in the fixture, so the folder lasts through all the start-ups of one test and the
    // next test begins with a new player.
    testsupport::TempContent data;
};

// A week of start-ups, one a day: each new day the calendar counts the day, opens on it, pays it
// once and marks it done; the events list starts again with the day's header; a restart on the
// same day offers nothing; the sixth day of a week adds no calendar day; a new week shows the
// next calendar week from its first day.
TEST_F(DailyPanelsDays, EachNewDayTheCalendarOffersItsDayOnceAndTheEventsStartAgain) {
    // Kept outside the block because the user data is gone once that start-up's harness is
    // destroyed.
    int ud0week = 0;
    {
        auto h = startOn(0, 0);
        // a new player's first start counts the day; the calendar waits for a player past two runs
        EXPECT_EQ(ud().getInt(IV::Days_Played), 1);
        EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 1);
        EXPECT_FALSE(calendar());
        // Written after the checks of the first day, and saved with the player. From day 1 on the
        // calendar may then open by itself, which expectOffered relies on.
        ud().setInt(IV::TutorialGeneralFlags, -1);
        ud().setInt(IV::RunCount, 3);
        ud0week = ud().getInt(IV::LoginCalendarWeekNumber);
    }
    const int firstWeek = ud0week;
    for (int day = 1; day <= 4; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // Lives outside the inner block so that the balance after the claim can be compared with
        // the one a restart loads.
        Wallet claimed{};
        {
            // The inner block ends this game before the same day is started again below. Two
            // harnesses at once would share the static instances.
            auto h = startOn(day, 0);
            EXPECT_EQ(ud().getInt(IV::Days_Played), day + 1);
            EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), day + 1);
            EXPECT_EQ(ud().getInt(IV::LoginCalendarWeekNumber), firstWeek) << "the same week";
            // Day 0 already counted as the first calendar day without being offered, so start-up
            // day 1 offers the second, and day 4 the fifth and last.
            expectOffered(day + 1);
            claimTheDay(*h);
            claimed = wallet();
            expectTheDaysEvents(*h, day + 1);
            if (day == 1) {
                // a claim today: tomorrow the task starts again (checked by expectTheDaysEvents)
                auto& task = TaskHandler::instance->dailyPlayerEventTasks->tasks.at(0);
                // Without a slot of its own the claimed state could not be saved, and the check on
                // the next day would prove nothing.
                ASSERT_NE(task->userDataType, IV::None);
                task->progress = -2;
                // The task in memory ends with this start-up. The saved slot is what could carry
                // the -2 into tomorrow, where the new task must not take it over.
                ud().setInt(task->userDataType, -2);
            }
        }
        // the same day again: nothing more to claim, nothing counted twice
        auto h = startOn(day, 0);
        // The day was counted and paid in the start-up before, so the calendar does not open again
        // and no reward waits.
        EXPECT_FALSE(calendar());
        EXPECT_FALSE(Main::instance->PlayStateValuesInfo->DailyLoginRewardIsAvailable);
        EXPECT_EQ(ud().getInt(IV::Days_Played), day + 1);
        EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), day + 1);
        if (day != 1) {  // (day 1's theme task was claimed after the wallet was read)
            EXPECT_EQ(wallet(), claimed);
        }
    }
    {
        // Saturday, the week's sixth day: every calendar day is done and the bear says so
        auto h = startOn(5, 0);
        EXPECT_EQ(ud().getInt(IV::Days_Played), 6);
        // The total of days goes on to 6 while the calendar stays at its five, so the two counters
        // part here for the first time.
        EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 5);
        EXPECT_FALSE(calendar());
        // With nothing to claim the calendar does not open on its own, so the hub's button has to
        // open it.
        ASSERT_TRUE(press(*h, MenuController::instance->Button_login_calendar.get()));
        Calendar* cal = calendar();
        ASSERT_TRUE(cal);
        EXPECT_TRUE(cal->Image_Bear->activeSelf());
        EXPECT_EQ(cal->Text_Bear->text(), Loc::getString(Loc::ID::text_goodjobgettingrewards));
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(cell(cal->gridLayoutCurrentWeek.get(), i)->CrossedOverOrCompletedIcon) << i;
    }
    {
        // the next Monday brings a new week: the next calendar week, from its first day
        auto h = startOn(7, 1);
        // No start-up took place on the Sunday. The new week still begins with its own first day,
        // so the count falls from 5 back to 1 while the week number goes up by one.
        EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 1);
        EXPECT_EQ(ud().getInt(IV::LoginCalendarWeekNumber), firstWeek + 1);
        expectOffered(1);
        EXPECT_TRUE(calendar()->NewWeekHolder->activeSelf()) << "the calendar says the week is new";
        // The first day of the new week pays like the others and, by the check at the end of the
        // claim, just once.
        claimTheDay(*h);
    }
}

}  // namespace
