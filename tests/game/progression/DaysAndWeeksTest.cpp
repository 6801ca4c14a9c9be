// The day's and the week's replies: how a reply becomes task records, the new-day and new-week rules
// on the player's slots, the hunt steps and the hunt enemy, the deadlines and the weekly bosses and
// totem bonuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/WallClock.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/net/PacketHandler.h"
#include "game/net/StringToLongPacker.h"
#include "game/progression/EngagementTaskList.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/LoginRewardAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/SkillAsset.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/MenuController.h"
#include "tests/game/progression/EngagementReplies.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using GT = Gval::GLOBALTYPE;
using TT = Gval::TaskType;
using T = Gval::THEME;
using IV = UserData::IntValues;
using Outcome = EngagementTaskList::Outcome;
using json = nlohmann::json;

using Entry = progressiontest::ReplyTask;

// An Entry holds kind, target, reward, maximum and id in that order. The fields take numbers, text
// or flags, which lets the cases below send a value of the wrong JSON type.
json reply(const std::vector<Entry>& tasks) { return progressiontest::engagementReply(tasks); }

// A well-formed task that the cases use as a base to damage, or set beside a bad task. Its id 7
// lies outside the id ranges the other replies use, so a reply that starts with it counts as a new
// day.
const Entry koins{"COLLECTKOINS", "None", "Bonus_Koin_Increase_01", 300, 7};

// Each row sends one reply through the reader and names one of three outcomes. Ignored means the
// reply is not one for this event at all. Unreadable means it is one, but a value in it cannot be
// used. Read means its tasks were built. The handlers treat the first two differently, so a change
// that moves a row from one to the other changes what the player's slots go through.
TEST(EngagementTaskListTest, ReplyParsing) {
    struct Case {
        const char* what;
        json reply;
        bool daily;
        Outcome outcome;
        // Left out in the rows that are ignored or unreadable, so those also check that no
        // half-built task list comes back.
        size_t count = 0;
    };
    // Two tasks of five entries each and one stray entry make 11, and 11 / 5 gives two tasks with
    // one entry over. The second task sends its maximum and id as text, so both number forms pass
    // in one reply.
    json eleven = reply({koins, {"COLLECTPOWERUPS", "Boost_Magnet", "Bonus_Score_Increase_01", "4", "8"}});
    eleven["parameters"]["stray"] = 1;
    // Made from a valid reply, so the lack of eventParams alone decides the outcome although the
    // task itself could be read.
    json noEvent = reply({koins});
    noEvent.erase("eventParams");
    json emptyEvent = reply({koins});
    emptyEvent["eventParams"] = json::object();
    // The removed id is made up for by another entry, so the reply still has enough entries to
    // count as one task. The reader therefore gets as far as looking up the id and fails there,
    // which gives Unreadable and not Ignored.
    json noId = reply({koins});
    noId["parameters"].erase("playerEventId1");
    noId["parameters"]["other"] = 1;
    // Numbers pass as integers, as fractions with nothing after the point (300.0) or as plain
    // decimal text, where a minus is allowed and a plus or a space is not. 3000000000 is refused
    // because the largest int is 2147483647. DAILYTHEME with PARK fails for the weekly reader
    // because there the target is looked up among the global types. In the word outside ASCII the
    // literal is split before B, since B is a hex digit and would otherwise be taken into the
    // escape.
    const Case cases[] = {
        {"11 entries: two tasks, the rest unread", eleven, true, Outcome::Read, 2},
        {"no eventParams", noEvent, true, Outcome::Ignored},
        {"empty eventParams", emptyEvent, true, Outcome::Ignored},
        {"no parameters", json{{"eventParams", {{"a", 1}}}}, true, Outcome::Ignored},
        {"parameters not a dictionary", json{{"eventParams", {{"a", 1}}}, {"parameters", "x"}}, true, Outcome::Ignored},
        {"not a dictionary", json::array(), false, Outcome::Ignored},
        {"a missing key", noId, true, Outcome::Unreadable},
        {"an integral number", reply({{"COLLECTKOINS", "None", "Koin", 300.0, 7.0}}), true, Outcome::Read, 1},
        {"decimal text", reply({{"COLLECTKOINS", "None", "Koin", "300", "-7"}}), true, Outcome::Read, 1},
        {"a fraction", reply({{"COLLECTKOINS", "None", "Koin", 2.5, 7}}), true, Outcome::Unreadable},
        {"text with a space", reply({{"COLLECTKOINS", "None", "Koin", " 3", 7}}), true, Outcome::Unreadable},
        {"text with a sign", reply({{"COLLECTKOINS", "None", "Koin", "+3", 7}}), true, Outcome::Unreadable},
        {"beyond int", reply({{"COLLECTKOINS", "None", "Koin", 300, 3000000000LL}}), true, Outcome::Unreadable},
        {"a flag for a number", reply({{"COLLECTKOINS", "None", "Koin", true, 7}}), true, Outcome::Unreadable},
        {"maximum 0", reply({{"COLLECTKOINS", "None", "Koin", 0, 7}}), true, Outcome::Unreadable},
        {"maximum below 0", reply({{"COLLECTKOINS", "None", "Koin", -1, 7}}), false, Outcome::Unreadable},
        {"a kind in the wrong case", reply({{"collectkoins", "None", "Koin", 3, 7}}), true, Outcome::Unreadable},
        {"a kind that is a number", reply({{4, "None", "Koin", 3, 7}}), true, Outcome::Unreadable},
        {"a target that is no member", reply({{"COLLECTKOINS", "Vehicle_Moon", "Koin", 3, 7}}), true, Outcome::Unreadable},
        {"a reward that is no member", reply({{"COLLECTKOINS", "None", "Gold", 3, 7}}), true, Outcome::Unreadable},
        {"theme LAST", reply({{"DAILYTHEME", "LAST", "Koin", 1, 7}}), true, Outcome::Unreadable},
        {"a theme read as a global type weekly", reply({{"DAILYTHEME", "PARK", "Koin", 1, 7}}), false, Outcome::Unreadable},
        {"a word of 9 letters", reply({{"COLLECTLETTERS", "SKIDLARKS", "Koin", 1, 7}}), true, Outcome::Unreadable},
        {"an empty word", reply({{"COLLECTLETTERS", "", "Koin", 1, 7}}), true, Outcome::Unreadable},
        {"a word with a digit", reply({{"COLLECTLETTERS", "SK1D", "Koin", 1, 7}}), true, Outcome::Unreadable},
        {"a word with markup", reply({{"COLLECTLETTERS", "<b>A", "Koin", 1, 7}}), true, Outcome::Unreadable},
        {"a word outside ASCII", reply({{"COLLECTLETTERS", "\xc3\x84" "B", "Koin", 1, 7}}), true, Outcome::Unreadable},
        {"a word's maximum is not read", reply({{"COLLECTLETTERS", "SKID", "Koin", "many", 7}}), true, Outcome::Unreadable},
    };
    // The row's text goes into the trace, because the expectations below are shared by all rows
    // and a failure would not say which reply caused it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EngagementTaskList::Result r = EngagementTaskList::read(c.reply, c.daily);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.tasks.size(), c.count);
        // The error text is filled exactly when the outcome is Unreadable; an ignored reply is no
        // error and leaves it empty.
        EXPECT_EQ(r.error.empty(), c.outcome != Outcome::Unreadable);
    }
}

// The kind decides where a task's target ends up: a vehicle stays in the task record, while a word
// or a theme is handed back beside the list and the record's target stays None.
TEST(EngagementTaskListTest, KindsTargetsTheWordAndTheTheme) {
    // The letters task sends 99 as its maximum on purpose: the number has to be readable, but the
    // length of the word replaces it. The theme's id is sent as text among numeric ones.
    const EngagementTaskList::Result r = EngagementTaskList::read(
        reply({{"COLLECTLETTERS", "Skid", "Bonus_Score_Increase_01", 99, 1},
               {"DAILYTHEME", "PARK", "Bonus_Koin_Increase_01", 1, "2"},
               {"BONUSVEHICLERUN", "Vehicle_Formula", "Bonus_Powerup_Increase_01", 3, 3},
               koins}),
        true);
    // Asserted and not just expected, since the loop below indexes the list by row and would read
    // past its end if a task were missing.
    ASSERT_EQ(r.outcome, Outcome::Read);
    ASSERT_EQ(r.tasks.size(), 4u);
    struct Row { TT kind; GT target; GT reward; int max, id; };
    // The rows stand in the order of the reply, which the reader has to keep: the first three
    // positions decide which player slot a daily task is tied to.
    const Row rows[] = {
        {TT::COLLECTLETTERS, GT::None, GT::Bonus_Score_Increase_01, 4, 1},  // the word's length
        {TT::DAILYTHEME, GT::None, GT::Bonus_Koin_Increase_01, 1, 2},
        {TT::BONUSVEHICLERUN, GT::Vehicle_Formula, GT::Bonus_Powerup_Increase_01, 3, 3},
        {TT::COLLECTKOINS, GT::None, GT::Bonus_Koin_Increase_01, 300, 7},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const auto& t = *r.tasks[i];
        EXPECT_EQ(t.taskType, rows[i].kind);
        EXPECT_EQ(t.targetGType, rows[i].target);
        EXPECT_EQ(t.targetRewardType, rows[i].reward);
        EXPECT_EQ(t.completionMax, rows[i].max);
        EXPECT_EQ(t.taskid, rows[i].id);
        EXPECT_EQ(t.progress, 0);
    }
    // The word comes back with its letters in the case they were sent, "Skid" and not "SKID".
    EXPECT_EQ(r.word, std::optional<std::string>("Skid"));
    EXPECT_EQ(r.theme, std::optional<T>(T::PARK));
}

// ---------------------------------------------------------------------------------------------
// the rules on a booted game

const std::chrono::system_clock::time_point kMonday =  // Monday 2027-03-01 10:00 UTC
    std::chrono::system_clock::time_point(std::chrono::seconds(1803895200));

// Boots a game at a fixed Monday and feeds replies straight into the task handler. The slots that
// SetUp fills are the starting point the expected values rest on, so a change there shifts the
// results of many tests below.
class DaysAndWeeksTest : public runtest::RunFixture {
protected:
    // The clock is set before the boot, so that what the boot itself derives from the time already
    // belongs to the fixed Monday.
    void SetUp() override {
        engine::WallClock::setUtcOffset(std::chrono::seconds(0));
        engine::WallClock::setFixed(kMonday);
        boot();
        ASSERT_TRUE(TaskHandler::instance);
        // WOODS and CITY open, every other theme locked, no treasure due today
        for (T theme : {T::WOODS, T::CITY, T::PARK, T::WASTELAND, T::MINE, T::FILMSET}) {
            // A progress of 0 means open and -1 locked. The comparison relies on WOODS and CITY
            // coming before the other four themes in the enum. The slot is used without a check,
            // so a theme added to this list needs a progress slot.
            ud().setInt(*UserData::findIntSlot("Progress_THEME_" + engine::enumName(theme)), theme <= T::CITY ? 0 : -1);
            // Checked first because a theme may have no treasure slot, as MINE has none. INT_MAX
            // puts the due time out of reach, so no daily task is swapped for the
            // collect-all-treasures task unless a test asks for it.
            if (auto s = UserData::findIntSlot("Next_TreasureAvailable_" + engine::enumName(theme))) ud().setInt(*s, INT_MAX);
        }
        // Three runs lie past the limits the rules look at: the calendar is offered after more
        // than two runs, and the hunt enemy moves on with a new week after more than one.
        ud().setInt(IV::RunCount, 3);
        // In this state the calendar's day is counted but not offered, so a test that wants the
        // offer sets another state itself.
        Main::gameState = Gval::GAMESTATE::Init;
        // Cleared after the boot so that a test can tell whether its own reply set it.
        PacketHandler::DDNAResponseReceived = false;
    }
    // The base is torn down while the clock still stands at the test's time. The clock and the
    // reply flag are static and outlive the fixture, so they are put back here or the next test
    // would start with them.
    void TearDown() override {
        RunFixture::TearDown();
        engine::WallClock::reset();
        PacketHandler::DDNAResponseReceived = false;
    }
    UserData& ud() { return *main->userData; }
    TaskHandler& tasks() { return *TaskHandler::instance; }
    // Looked up anew on each call and returned by reference, so a check made after a reply sees
    // the current list, and a test can also put tasks of its own in it.
    std::vector<std::shared_ptr<TaskBase::Task>>& daily() { return tasks().dailyPlayerEventTasks->tasks; }
    std::vector<std::shared_ptr<TaskBase::Task>>& weekly() { return tasks().weeklyPlayerEventTasks->tasks; }
    // Always the fixed Monday, not the clock's present value. A test that moves the clock has to
    // work out its own time, as the deadlines test does.
    int now() const { return int(std::chrono::duration_cast<std::chrono::seconds>(kMonday.time_since_epoch()).count()); }
    // Ids run from firstId to firstId + 3. Only the first three tasks have player slots, so the
    // fourth shows what happens past them. The theme asked for is PARK, which SetUp leaves locked.
    json dailyReply(int firstId) {
        return reply({{"COLLECTLETTERS", "SKID", "Bonus_Score_Increase_01", 4, firstId},
                      {"DAILYTHEME", "PARK", "Bonus_Koin_Increase_01", 1, firstId + 1},
                      {"COLLECTKOINS", "None", "Bonus_Koin_Increase_01", 300, firstId + 2},
                      {"COLLECTBOOSTTYPES", "Boost_Magnet", "Bonus_Koin_Increase_01", 2, firstId + 3}});
    }
    // A maximum of 0 turns this into an unreadable reply with otherwise good values.
    json weeklyReply(int id, int max = 3) { return reply({{"COLLECTMAPPEACES", "Enemy_Explorer", "Koin", max, id}}); }
    // Series 0 step `step` of the shipped hunt series.
    void atHuntStep(int step) {
        // The shipped series has three steps: 0 is the map-piece week, 1 the boss week and 2 the
        // gacha week. Both slots are needed, since a step counts only within its series.
        ud().setInt(IV::WeeklyHuntsProgressAssetIndex, 0);
        ud().setInt(IV::WeeklyHuntsProgressIndex, step);
    }
};

// Follows a good, an ignored and an unreadable reply in turn on the same game, so each part starts
// from what the one before left.
TEST_F(DaysAndWeeksTest, TheDailyReplyBuildsTheListAndABadOneChangesNoSlot) {
    tasks().EngagementHandlerDailyEvents(dailyReply(10));
    ASSERT_EQ(daily().size(), 4u);
    EXPECT_EQ(tasks().DailyWord, "SKID");
    // The word is also kept in a player slot, packed into a long. Unpacking it must give the same
    // text, or a later start could not restore the word.
    EXPECT_EQ(Network::StringToLongPacker::unpack(ud().getLong(UserData::LongValues::DailyWord)), "SKID");
    EXPECT_EQ(tasks().DailyDDNAReceivedTheme, T::PARK);
    EXPECT_TRUE(PacketHandler::DDNAResponseReceived);
    // The ids of the first three tasks go to slots of their own. They are what the next reply is
    // compared with to tell a new day from the same one.
    EXPECT_EQ(ud().getInt(IV::Daily_PlayerEvent_01_ID), 10);
    EXPECT_EQ(daily()[0]->userDataType, IV::Daily_PlayerEvent_01);
    EXPECT_EQ(daily()[3]->userDataType, IV::None);  // the fourth is not kept

    // an ignored reply keeps the list; an unreadable one empties it and runs no rule
    tasks().EngagementHandlerDailyEvents(json{{"parameters", {{"a", 1}}}});
    // All four tasks are still there: an ignored reply must not cost the player the day's list.
    EXPECT_EQ(daily().size(), 4u);
    // The good reply above set this flag, so it is cleared to show that the unreadable one does
    // not set it again.
    PacketHandler::DDNAResponseReceived = false;
    const int days = ud().getInt(IV::Days_Played);
    // One bad task spoils the whole reply: the word has 11 letters, and the good koins task beside
    // it is dropped too. The list is emptied, but the word, the stored ids and the day count stay,
    // so a good reply later is still compared with the right day.
    tasks().EngagementHandlerDailyEvents(reply({{"COLLECTLETTERS", "TOOLONGWORD", "Koin", 1, 50}, koins}));
    EXPECT_TRUE(daily().empty());
    EXPECT_EQ(tasks().DailyWord, "SKID");
    EXPECT_EQ(ud().getInt(IV::Daily_PlayerEvent_01_ID), 10);
    EXPECT_EQ(ud().getInt(IV::Days_Played), days);
    EXPECT_FALSE(PacketHandler::DDNAResponseReceived);
}

// Three weekly replies in turn: ignored, unreadable and good. The hunt enemy goes away with the
// second, and only the third ends the wait for the request.
TEST_F(DaysAndWeeksTest, AnUnreadableWeeklyReplyTakesTheHuntEnemyAwayAndKeepsTheWait) {
    ud().setInt(IV::WeeklyHuntEnemy_Available, 1);
    ud().setInt(IV::WeeklyHuntEnemy_Available_Theme, int(T::WOODS));
    Main::WaitingDDNARequest = true;
    tasks().EngagementHandlerWeeklyMissions(json::object());  // ignored
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 1);
    // The maximum 0 makes the reply unreadable. Without a weekly task there is nothing to hunt
    // for, so the enemy is withdrawn and its theme goes back to the configured default.
    tasks().EngagementHandlerWeeklyMissions(weeklyReply(5, 0));
    EXPECT_TRUE(weekly().empty());
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 0);
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available_Theme), int(ResLoad::instance->generalConfigsAsset->DefaultTheme));
    EXPECT_TRUE(Main::WaitingDDNARequest);
    // The same id with the default maximum of 3 can be read. That clears the waiting flag and
    // fills the list again.
    tasks().EngagementHandlerWeeklyMissions(weeklyReply(5));
    EXPECT_FALSE(Main::WaitingDDNARequest);
    EXPECT_EQ(weekly().size(), 1u);
}

// A day is new when the stored ids differ from the reply's or when a new week has begun. A new day
// clears the three progress slots, counts the day and asks for the gacha reset; the same day must
// leave all of this alone.
TEST_F(DaysAndWeeksTest, TheDayRule) {
    struct Case {
        const char* what;
        int storedFirstId;    // the id slots hold this, this + 1, this + 2
        bool newWeek;
        int calendarDays;     // before
        bool treasureDue;     // WOODS' treasure may be collected now
        int replacedKind;     // AllTreasuresCollectedReplacedDailyEventId before
        // after
        bool newDay;
        int calendarAfter;
        bool calendarOffered;
    };
    // The reply's ids start at 20. Stored ids 20, 21, 22 are the same day, 17, 18, 19 an earlier
    // one, and 0 means none stored. In the new-week row the ids match and the day is new all the
    // same, so the calendar goes from 0 to 1. In the sixth-day row it stays at 5 and nothing is
    // offered, since a calendar week has five days.
    const Case cases[] = {
        {"first start", 0, false, 0, false, -1, true, 1, true},
        {"same day keeps every marker", 20, false, 2, false, -1, false, 2, false},
        {"same day keeps the collect-all-treasures task", 20, false, 2, false, int(TT::COLLECTKOINS), false, 2, false},
        {"new day", 17, false, 2, false, -1, true, 3, true},
        {"new week with the same ids", 20, true, 0, false, -1, true, 1, true},
        {"sixth day of the calendar week", 17, false, 5, false, -1, true, 5, false},
        {"new day with a treasure due", 17, false, 1, true, -1, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IV ids[] = {IV::Daily_PlayerEvent_01_ID, IV::Daily_PlayerEvent_02_ID, IV::Daily_PlayerEvent_03_ID};
        const IV slots[] = {IV::Daily_PlayerEvent_01, IV::Daily_PlayerEvent_02, IV::Daily_PlayerEvent_03};
        // Negative values, unlike any count a new day would write. On the same day they must come
        // back unchanged in the slots and in the task records; on a new day they must give way to
        // 0.
        const int markers[] = {-1, -2, -555};
        for (int j = 0; j < 3; ++j) {
            ud().setInt(ids[j], c.storedFirstId == 0 ? 0 : c.storedFirstId + j);
            ud().setInt(slots[j], markers[j]);
        }
        ud().setInt(IV::LoginCalendarDaysPlayed, c.calendarDays);
        // The slot holds the kind of the task that was replaced, despite the Id in its name, and
        // -1 means that none was.
        ud().setInt(IV::AllTreasuresCollectedReplacedDailyEventId, c.replacedKind);
        // Differs from the koins task's own maximum of 300, so that the check further down can
        // tell that the restored task takes its maximum from this slot.
        ud().setInt(IV::AllTreasuresCollectedDailyEventMaxValue, 2);
        // 0 lies in the past and makes the treasure due now. WOODS is the only theme changed here,
        // so a new collect-all-treasures task counts one treasure.
        ud().setInt(IV::Next_TreasureAvailable_WOODS, c.treasureDue ? 0 : INT_MAX);
        ud().setInt(IV::Days_Played, 4);
        ud().setInt(IV::DailyTheme, int(T::CITY));
        ud().setInt(IV::Reset_Gacha_Yard, 0);
        main->PlayStateValuesInfo->DailyLoginRewardIsAvailable = false;
        // In the menu the offer is made at once, so the calendar column of the table can be read
        // from the flag right after the reply.
        Main::gameState = Gval::GAMESTATE::MainMenu;
        // Set by hand in place of a weekly reply, which would normally raise it before the day's
        // reply comes in.
        tasks().NewWeekStarted = c.newWeek;

        tasks().EngagementHandlerDailyEvents(dailyReply(20));
        ASSERT_EQ(daily().size(), 4u);
        for (int j = 0; j < 3; ++j) {
            // The ids stay those of the reply even where a task was swapped for the
            // collect-all-treasures task. Otherwise the next reply of the same day would look like
            // a new day and wipe the progress.
            EXPECT_EQ(ud().getInt(ids[j]), 20 + j);
            EXPECT_EQ(ud().getInt(slots[j]), c.newDay ? 0 : markers[j]);
            EXPECT_EQ(daily()[size_t(j)]->progress, c.newDay ? 0 : markers[j]);
        }
        EXPECT_EQ(ud().getInt(IV::Days_Played), c.newDay ? 5 : 4);
        EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), c.calendarAfter);
        EXPECT_EQ(main->PlayStateValuesInfo->DailyLoginRewardIsAvailable, c.calendarOffered);
        EXPECT_EQ(ud().getInt(IV::Reset_Gacha_Yard), c.newDay ? 1 : 0);
        // The day rule uses the flag up whether it was set or not. If it stayed set, the next
        // reply with the same ids would start a new day again.
        EXPECT_FALSE(tasks().NewWeekStarted);
        // the theme of the day: PARK is locked, so the last open theme (CITY); a same day keeps it
        EXPECT_EQ(ud().getInt(IV::DailyTheme), int(T::CITY));
        EXPECT_EQ(tasks().DailyRewardTheme, T::CITY);

        // Searched by kind, because a new swap may fall on a position the test cannot foresee.
        int replacedIndex = -1;
        for (size_t j = 0; j < daily().size(); ++j)
            if (daily()[j]->taskType == TT::COLLECTALLTREASURES) replacedIndex = int(j);
        // The stored kind was the koins task, third in the reply, so the swap is made again at
        // index 2 with the stored maximum 2 in place of 300.
        if (c.replacedKind == int(TT::COLLECTKOINS)) {
            EXPECT_EQ(replacedIndex, 2);
            EXPECT_EQ(daily()[2]->completionMax, 2);
        } else if (c.treasureDue) {
            // Any position will do here. What matters is that the swap took place and that its
            // maximum and the replaced kind were stored, since a restart on the same day rebuilds
            // the task from these two slots.
            ASSERT_GE(replacedIndex, 0);
            EXPECT_EQ(daily()[size_t(replacedIndex)]->completionMax, 1);
            EXPECT_EQ(ud().getInt(IV::AllTreasuresCollectedDailyEventMaxValue), 1);
            EXPECT_NE(ud().getInt(IV::AllTreasuresCollectedReplacedDailyEventId), -1);
        } else {
            EXPECT_EQ(replacedIndex, -1);
            // A new day without a due treasure also clears the swap of the day before, or the next
            // start would bring back a task the day never had.
            if (c.newDay) {
                EXPECT_EQ(ud().getInt(IV::AllTreasuresCollectedReplacedDailyEventId), -1);
            }
        }
    }
}

// The calendar's day is offered by the game state: in the menu at once, in a run on the home view's
// queue, and only to players past their first two runs.
TEST_F(DaysAndWeeksTest, TheCalendarsDayIsOfferedByTheGameState) {
    // The checks below read the queued panel from the controller, so one is made if the boot has
    // not.
    if (!MenuController::instance) engine::GameObject::create("Menu")->addComponent<MenuController>();
    using S = Gval::GAMESTATE;
    using P = Gval::GUIPANEL;
    struct Case { S state; int runCount; bool offered; bool queued; };
    const Case cases[] = {
        {S::MainMenu, 3, true, false}, {S::LoadingScreen, 3, true, true}, {S::Game, 3, true, true},
        {S::Init, 3, false, false},    {S::Game, 2, false, false},
    };
    // Raised by 10 before each reply (80, 90 and so on), so each case brings ids not seen before
    // and is a new day. With repeated ids the day rule would not count the calendar's day.
    int id = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.state) + " " + std::to_string(c.runCount));
        ud().setInt(IV::RunCount, c.runCount);
        ud().setInt(IV::LoginCalendarDaysPlayed, 0);
        main->PlayStateValuesInfo->DailyLoginRewardIsAvailable = false;
        // Cleared for each case, or a panel queued by the one before would pass for this one's.
        MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened = P::None;
        Main::gameState = c.state;
        tasks().EngagementHandlerDailyEvents(dailyReply(id += 10));
        // The day is counted in all cases, also where it is not offered: counting and offering are
        // separate steps.
        EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), 1);
        EXPECT_EQ(main->PlayStateValuesInfo->DailyLoginRewardIsAvailable, c.offered);
        EXPECT_EQ(MenuController::instance->OpenThisGUIPanelIfHomeViewIsOpened == P::MenuCanvas_login_calendar, c.queued);
    }
}

// PARK is opened against SetUp's lock, so the reply's theme is taken as it is. In the day rule
// test the same reply meets a locked PARK and falls back to CITY.
TEST_F(DaysAndWeeksTest, TheThemeOfTheDayIsTheRepliedOneWhenItIsOpen) {
    ud().setInt(IV::Progress_THEME_PARK, 0);
    tasks().EngagementHandlerDailyEvents(dailyReply(30));
    EXPECT_EQ(tasks().DailyRewardTheme, T::PARK);
    EXPECT_EQ(ud().getInt(IV::DailyTheme), int(T::PARK));
}

// The stored week id is compared with the reply's. A new week moves the hunt step on, counts the
// week, clears the bosses and the calendar's days and raises NewWeekStarted; the same week only
// brings the map-piece task back from its slot.
TEST_F(DaysAndWeeksTest, TheWeekRule) {
    struct Case {
        const char* what;
        int storedWeek;  // Week_Currently_In_Progress before; the reply's id is 40
        int step;        // the shipped series' step before
        int progress;    // the map-piece slot before
        int runCount;
        // after
        int stepAfter, progressAfter, available;
        bool completed;
    };
    // The map-piece goal is 3. In the same week a progress of 3, -1 (waiting for its claim) or -2
    // (claimed) completes the task and keeps the enemy away. A new week that is not a map-piece
    // week sets the slot to -2, so the task counts as done. The rows with 0 and 1 runs keep their
    // step, while step 2 with 3 runs goes back to 0 and opens the pieces again.
    const Case cases[] = {
        {"same week, pieces to go", 40, 0, 1, 3, 0, 1, 1, false},
        {"same week, the goal reached", 40, 0, 3, 3, 0, 3, 0, true},
        {"same week, done and unclaimed", 40, 0, -1, 3, 0, -1, 0, true},
        {"same week, claimed", 40, 0, -2, 3, 0, -2, 0, true},
        {"a new player's first week", 0, 0, 0, 0, 0, 0, 1, false},
        {"new week: the boss week", 39, 0, -2, 3, 1, -2, 1, true},
        {"new week: the gacha week", 39, 1, -2, 3, 2, -2, 1, true},
        {"new week: the series starts again", 39, 2, -2, 3, 0, 0, 1, false},
        {"new week in the first runs: a boss step keeps the enemy away", 39, 1, 0, 1, 1, -2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ud().setInt(IV::Week_Currently_In_Progress, c.storedWeek);
        atHuntStep(c.step);
        ud().setInt(IV::Progress_Weekly_Map_Peace_Collect, c.progress);
        ud().setInt(IV::RunCount, c.runCount);
        // Two boss bits, 2 and 4. They stay for the same week and go to 0 with a new one.
        ud().setInt(IV::Defeated_WeeklyBosses, 6);
        ud().setInt(IV::Weeks_Played, 2);
        ud().setInt(IV::LoginCalendarDaysPlayed, 4);
        ud().setInt(IV::WeeklyHuntEnemy_Available_Theme, int(T::WOODS));
        ud().setInt(IV::Next_WeeklyHuntEnemy_Available_Time, 0);
        // No daily reply is sent in this test, so nothing uses the flag up before it is checked.
        tasks().NewWeekStarted = false;
        const bool same = c.storedWeek == 40;

        tasks().EngagementHandlerWeeklyMissions(weeklyReply(40));
        ASSERT_EQ(weekly().size(), 1u);
        const auto& hunt = *weekly()[0];
        EXPECT_EQ(hunt.userDataType, IV::Progress_Weekly_Map_Peace_Collect);
        // The reply asks for "Koin", but the weekly task ends up with this reward.
        EXPECT_EQ(hunt.targetRewardType, GT::Bonus_Koin_Increase_02);
        EXPECT_EQ(hunt.progress, c.progressAfter);
        EXPECT_EQ(hunt.completed, c.completed);
        EXPECT_EQ(ud().getInt(IV::Progress_Weekly_Map_Peace_Collect), c.progressAfter);
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), c.available);
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntsProgressIndex), c.stepAfter);
        EXPECT_EQ(ud().getInt(IV::Week_Currently_In_Progress), 40);
        EXPECT_EQ(tasks().NewWeekStarted, !same);
        EXPECT_EQ(ud().getInt(IV::Defeated_WeeklyBosses), same ? 6 : 0);
        EXPECT_EQ(ud().getInt(IV::Weeks_Played), same ? 2 : 3);
        EXPECT_EQ(ud().getInt(IV::LoginCalendarDaysPlayed), same ? 4 : 0);
        // past the first runs a new week moves the hunt enemy on (CITY is the next open theme)
        const bool moved = !same && c.runCount > 1;
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available_Theme), int(moved ? T::CITY : T::WOODS));
        EXPECT_EQ(ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time),
                  moved ? now() + ResLoad::instance->generalConfigsAsset->WeeklyHuntAvailableAfterTimeInSeconds : 0);
    }
}

// The restored marker holds across a restart of the same week: the reply is read again.
TEST_F(DaysAndWeeksTest, AClaimableMarkerStaysClaimableInTheSameWeek) {
    // With the stored week at 0 the reply starts a new week, and the step after 2 is 0. The
    // map-piece task is therefore open and can be filled below.
    atHuntStep(2);  // the new week starts the series again: map pieces
    ud().setInt(IV::Selected_THEME, int(T::CITY));
    ud().setInt(IV::Week_Currently_In_Progress, 0);
    tasks().EngagementHandlerWeeklyMissions(weeklyReply(41, 2));
    // Two pieces meet the goal of 2 at once, so the slot does not keep the count but turns to -1,
    // the mark for a hunt waiting to be claimed.
    tasks().tryUpdateEventProgress(TT::COLLECTMAPPEACES, GT::None, 2, -1);
    ASSERT_EQ(ud().getInt(IV::Progress_Weekly_Map_Peace_Collect), -1);
    // Done twice, because the second reading starts from what the first one restored. A rule that
    // altered the marker while restoring it would show only there.
    for (int restart = 0; restart < 2; ++restart) {
        tasks().EngagementHandlerWeeklyMissions(weeklyReply(41, 2));
        EXPECT_EQ(weekly()[0]->progress, -1);
        EXPECT_TRUE(weekly()[0]->completed);
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 0);
        EXPECT_TRUE(tasks().IsWeeklyHuntUnclaimed());
    }
}

// Each reply has an id of its own (100, 101 and so on), so each one is a new week and moves the
// calendar on by one.
TEST_F(DaysAndWeeksTest, TheCalendarWeekRunsThroughTheAuthoredWeeksAndBack) {
    const LoginRewardAsset& calendar = *ResLoad::instance->WeeklyLoginRewardAsset;
    // The expected numbers below hold for three authored weeks; with another count the asset and
    // the table have to change together.
    ASSERT_EQ(calendar.LoginRewards.size(), 3u);
    ud().setInt(IV::LoginCalendarWeekNumber, 0);
    // The number rises to 3, the count of authored weeks, before it returns to 0, so a full round
    // takes four replies.
    const int expected[] = {1, 2, 3, 0, 1, 2, 3, 0};
    for (int w = 0; w < int(std::size(expected)); ++w) {
        tasks().EngagementHandlerWeeklyMissions(weeklyReply(100 + w));
        EXPECT_EQ(ud().getInt(IV::LoginCalendarWeekNumber), expected[w]) << "week " << w;
    }
}

TEST_F(DaysAndWeeksTest, HuntStepAndSeries) {
    // two series of three and two steps
    auto series = [](int steps) {
        // Only the number of steps matters to the rule under test, so the steps themselves are
        // left at their defaults.
        auto p = std::make_shared<ProgressAsset>();
        p->progressTargets.resize(size_t(steps));
        return p;
    };
    // A reference into the loaded assets: the assignment below changes what the handler sees. The
    // copy is put back after the loop.
    auto& hunts = ResLoad::instance->WeeklyHuntsProgress;
    const auto shipped = hunts;
    hunts = {series(3), series(2)};
    struct Case { int series, step, seriesAfter, stepAfter; bool flagsCleared; };
    // From 0/2 the next step would be 3, the size of series 0, so the rule goes to series 1 at
    // step 0. From 1/1 the last series ends and it returns to series 0. A negative step means the
    // hunt has not started: it begins at 0/0 and, unlike the end of a series, leaves the completed
    // flags as they are.
    const Case cases[] = {
        {0, -1, 0, 0, false},  // not started
        {1, -5, 0, 0, false},
        {0, 0, 0, 1, false},
        {0, 2, 1, 0, true},    // the series ends
        {1, 1, 0, 0, true},    // the last series wraps
        {7, 0, 0, 0, true},    // a series that is not there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.series) + "/" + std::to_string(c.step));
        ud().setInt(IV::WeeklyHuntsProgressAssetIndex, c.series);
        ud().setInt(IV::WeeklyHuntsProgressIndex, c.step);
        // Set before each case so that clearing can be seen.
        for (IV f : {IV::WeeklyHuntCompleted_1, IV::WeeklyHuntCompleted_2, IV::WeeklyHuntCompleted_3}) ud().setInt(f, 1);
        tasks().UpdateWeeklyProgressIndex();
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntsProgressAssetIndex), c.seriesAfter);
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntsProgressIndex), c.stepAfter);
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntCompleted_2), c.flagsCleared ? 0 : 1);
    }
    hunts = shipped;

    // step flags: 0 to 2 only
    struct Flag { int index; IV slot; };
    // The index counts from 0 and the slots from 1: index 0 is the first flag and index 2 the
    // third.
    for (const Flag& f : {Flag{0, IV::WeeklyHuntCompleted_1}, Flag{2, IV::WeeklyHuntCompleted_3}}) {
        ud().setInt(f.slot, 0);
        EXPECT_FALSE(tasks().IsWeeklyHuntCompleted(f.index));
        tasks().SetWeeklyHuntCompleted(f.index);
        EXPECT_EQ(ud().getInt(f.slot), 1);
        EXPECT_TRUE(tasks().IsWeeklyHuntCompleted(f.index));
    }
    // An index outside the three steps must be ignored when setting and read as not completed.
    tasks().SetWeeklyHuntCompleted(3);
    tasks().SetWeeklyHuntCompleted(-1);
    EXPECT_FALSE(tasks().IsWeeklyHuntCompleted(3));
    EXPECT_FALSE(tasks().IsWeeklyHuntCompleted(-1));
}

// The search starts at the theme after the current one, goes round at the end of the list and
// never settles on the mine because it is open. The number of tries is limited, so it also ends
// when no theme is open.
TEST_F(DaysAndWeeksTest, TheHuntEnemysTheme) {
    struct Case { const char* what; std::vector<T> open; T from; T to; };
    // With WOODS, MINE and FILMSET open, the search from WASTELAND meets the mine first and passes
    // on to FILMSET. With PARK alone it comes full circle to PARK. With nothing open, the fourth
    // try is the mine, the sixth is WOODS again and the tenth is the mine once more, where the
    // limit stops it.
    const Case cases[] = {
        {"the next open one", {T::WOODS, T::PARK}, T::WOODS, T::PARK},
        {"wraps after the last theme", {T::WOODS, T::CITY}, T::CITY, T::WOODS},
        {"skips the open mine", {T::WOODS, T::MINE, T::FILMSET}, T::WASTELAND, T::FILMSET},
        {"from none", {T::CITY}, T::NONE, T::CITY},
        {"the only open theme again", {T::PARK}, T::PARK, T::PARK},
        // ten tries from WOODS with nothing open: CITY .. FILMSET, WOODS .. WASTELAND, then the mine
        {"nothing open: the tenth try", {}, T::WOODS, T::MINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All six themes are written for each case, so nothing stays open from the one before.
        for (T theme : {T::WOODS, T::CITY, T::PARK, T::WASTELAND, T::MINE, T::FILMSET})
            ud().setInt(*UserData::findIntSlot("Progress_THEME_" + engine::enumName(theme)),
                        std::find(c.open.begin(), c.open.end(), theme) != c.open.end() ? 0 : -1);
        ud().setInt(IV::WeeklyHuntEnemy_Available, 0);
        ud().setInt(IV::WeeklyHuntEnemy_Available_Theme, int(c.from));
        MenuController::SetNextWeeklyAvailableAndTheme();
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available_Theme), int(c.to));
        // The enemy is made available whatever the search found, even with no open theme.
        EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 1);
    }
}

TEST_F(DaysAndWeeksTest, AMapPieceMovesTheHuntEnemyOn) {
    ud().setInt(IV::Selected_THEME, int(T::CITY));
    // The task is put in the list directly, without a reply, so no week rule runs and the theme
    // can change only through the piece collected below.
    weekly() = {std::make_shared<TaskBase::Task>(TT::COLLECTMAPPEACES, GT::Enemy_Explorer, 3, false, false)};
    ud().setInt(IV::WeeklyHuntEnemy_Available_Theme, int(T::CITY));
    ud().setInt(IV::WeeklyHuntEnemy_Available, 0);
    // One piece of three: the hunt goes on, and the enemy moves from CITY past the locked themes
    // to WOODS and gets a new waiting time.
    tasks().tryUpdateEventProgress(TT::COLLECTMAPPEACES, GT::None, 1, -1);
    EXPECT_EQ(ud().getInt(IV::Progress_Weekly_Map_Peace_Collect), 1);
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available_Theme), int(T::WOODS));
    EXPECT_EQ(ud().getInt(IV::WeeklyHuntEnemy_Available), 1);
    EXPECT_EQ(ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time),
              now() + ResLoad::instance->generalConfigsAsset->WeeklyHuntAvailableAfterTimeInSeconds);
}

// The run keeps the letters task's index from its set-up; a reply since may have put another kind
// there.
TEST_F(DaysAndWeeksTest, TheRunsLettersIndexCountsOnlyALettersTask) {
    // The index is taken once at the start of a run, while the list can be replaced at any reply.
    // The handler therefore has to check the kind at the index before it counts a letter.
    ud().setInt(IV::Selected_THEME, int(T::CITY));
    tasks().EngagementHandlerDailyEvents(dailyReply(60));
    const int lettersIndex = 0;
    tasks().tryUpdateEventProgress(TT::COLLECTLETTERS, GT::None, 1, lettersIndex);
    EXPECT_EQ(daily()[0]->progress, 1);
    // the next reply puts the koins task first
    tasks().EngagementHandlerDailyEvents(reply({koins, {"COLLECTLETTERS", "AB", "Koin", 2, 61}}));
    // Index 0 now belongs to the koins task, which must not gain a letter.
    tasks().tryUpdateEventProgress(TT::COLLECTLETTERS, GT::None, 1, lettersIndex);
    EXPECT_EQ(daily()[0]->progress, 0);
    tasks().tryUpdateEventProgress(TT::COLLECTLETTERS, GT::None, 1, 5);  // past the list
    // The letters task stands at index 1 and stays at 0: an index that does not fit is dropped,
    // and no search for the right task takes its place.
    EXPECT_EQ(daily()[1]->progress, 0);
}

// The deadlines are kept as int seconds, so each one is worked out here in 64 bits and then held
// to the largest int, as the stored value has to be.
TEST_F(DaysAndWeeksTest, Deadlines) {
    const GeneralConfigsAsset& g = *ResLoad::instance->generalConfigsAsset;
    using namespace std::chrono;
    // 2038-01-18 17:53:20 UTC: twelve hours on is past the largest int
    const system_clock::time_point late(seconds(2147450000));
    struct Case { const char* what; system_clock::time_point at; int offsetHours; };
    // Monday 10:00 UTC is 36000 seconds into the day, so the treasure is due 50400 seconds later.
    // One hour east it is already 11:00 and the wait is 46800. From the late instant a twelve-hour
    // wait would end at 2147493200, past the largest int 2147483647, while the next midnight,
    // 2147472000, still fits.
    const Case cases[] = {{"an ordinary Monday", kMonday, 0}, {"an hour east of UTC", kMonday, 1},
                          {"just before 2038", late, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::WallClock::setFixed(c.at);
        engine::WallClock::setUtcOffset(hours(c.offsetHours));
        const int64_t t = duration_cast<seconds>(c.at.time_since_epoch()).count();
        auto saturated = [](int64_t v) { return int(std::min<int64_t>(v, INT_MAX)); };

        tasks().SetNewNextBossAvailableTime(T::PARK);
        EXPECT_EQ(ud().getInt(IV::Boss_NextAvailableTime_PARK), saturated(t + g.BossAvailableAfterTimeInSeconds));
        // A sum that wrapped round would turn negative, and the boss would then seem to be due at
        // once.
        EXPECT_GT(ud().getInt(IV::Boss_NextAvailableTime_PARK), 0);
        tasks().SetNewNextWeeklyHuntAvailableTime();
        EXPECT_EQ(ud().getInt(IV::Next_WeeklyHuntEnemy_Available_Time), saturated(t + g.WeeklyHuntAvailableAfterTimeInSeconds));
        // the treasure: the next local midnight
        tasks().SetNewNextTreasureAvailableTime(T::WASTELAND);
        // The day's remainder is taken from local time, but the deadline itself stays in UTC
        // seconds, like the clock it is compared with.
        const int64_t local = t + c.offsetHours * 3600;
        EXPECT_EQ(ud().getInt(IV::Next_TreasureAvailable_WASTELAND), saturated(t + 86400 - local % 86400));
    }
    // a theme without slots changes nothing
    tasks().SetNewNextTreasureAvailableTime(T::MINE);
    // Nothing is checked after these two calls; they have to return normally for a theme without a
    // slot.
    tasks().SetNewNextBossAvailableTime(T::NONE);

    // with fewer than three open themes the boss is not called at once
    engine::WallClock::setFixed(kMonday);
    // An arbitrary value that the call would not write itself, so finding it again proves that the
    // slot was left alone. SetUp opens just two themes, WOODS and CITY.
    ud().setInt(IV::Boss_NextAvailableTime_WOODS, 12345);
    tasks().TrySetBossImmediatelyAvailable(T::WOODS);
    EXPECT_EQ(ud().getInt(IV::Boss_NextAvailableTime_WOODS), 12345);
}

// The defeated bosses are bits in one slot, which also holds -2 once the reward is claimed. That
// value must not be treated as a set of bits.
TEST_F(DaysAndWeeksTest, WeeklyBossBits) {
    struct Case { int before; GT boss; int after, count; };
    // WOODS has the value 2 and WASTELAND 32, so 2 with WASTELAND gives 34, and adding it again
    // changes nothing. 30 is 2 + 4 + 8 + 16 and counts four bosses with CITY already among them.
    // For a claimed slot the count returns -2 itself, so a caller has to expect a negative count.
    const Case cases[] = {
        {0, GT::Boss_WOODS, 2, 1},
        {2, GT::Boss_WASTELAND, 34, 2},
        {34, GT::Boss_WASTELAND, 34, 2},
        {30, GT::Boss_CITY, 30, 4},
        {-2, GT::Boss_PARK, -2, -2},  // claimed
        {-1, GT::Boss_PARK, -1, 5},   // -1 is no claim: every bit reads as set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ud().setInt(IV::Defeated_WeeklyBosses, c.before);
        tasks().SetBossDefeated(c.boss);
        EXPECT_EQ(ud().getInt(IV::Defeated_WeeklyBosses), c.after);
        EXPECT_EQ(tasks().GetBossDefeatedCount(), c.count);
    }

    // the hunt waiting for its claim: a boss week by its goal (2 in the shipped series), the others by
    // the map-piece marker
    struct Unclaimed { int step; int bosses; int pieces; bool unclaimed; };
    // In the boss week, step 1, one boss (2) is too few, two (2 | 4) reach the goal and three pass
    // it, while -2 is claimed already. In steps 0 and 2 the bosses do not matter: the hunt waits
    // for its claim exactly when the map-piece slot is -1.
    const Unclaimed weeks[] = {
        {1, 2, -2, false}, {1, 2 | 4, -2, true}, {1, 2 | 4 | 8, -2, true}, {1, -2, -2, false},
        {0, 0, -1, true}, {0, 0, 2, false}, {0, 0, -2, false}, {2, 2 | 4, -1, true}, {2, 2 | 4, -2, false},
    };
    for (const Unclaimed& w : weeks) {
        SCOPED_TRACE(std::to_string(w.step) + " " + std::to_string(w.bosses) + " " + std::to_string(w.pieces));
        atHuntStep(w.step);
        ud().setInt(IV::Defeated_WeeklyBosses, w.bosses);
        ud().setInt(IV::Progress_Weekly_Map_Peace_Collect, w.pieces);
        EXPECT_EQ(tasks().IsWeeklyHuntUnclaimed(), w.unclaimed);
    }
}

// Complete totems whose skill gives something each week are queued as bonuses. Queueing and paying
// out are separate steps, checked one after the other.
TEST_F(DaysAndWeeksTest, TotemBonuses) {
    // Builds a totem with a single stat. The amount is the one skill number the checks below
    // depend on.
    auto totem = [](GT kind, Gval::SKILLTYPE skill, float amount) {
        auto item = std::make_shared<ItemAsset>();
        item->globalType = kind;
        ItemAsset::ItemStat stat;
        stat.skillAsset = std::make_shared<SkillAsset>(skill, 0, amount, 0.f, 0.f);
        item->stats.push_back(stat);
        return item;
    };
    auto& totems = ResLoad::instance->TotemAssets;
    const auto shipped = totems;
    // The fraction in 150.7 is there to show that the payout drops it and does not round up to
    // 151.
    totems = {totem(GT::PowerTotem_WOODS, Gval::SKILLTYPE::EveryWeekGivesExtraKoins, 150.7f),
              totem(GT::PowerTotem_CITY, Gval::SKILLTYPE::EveryWeekGivesUpgradePartsForVehicles, 1),
              totem(GT::PowerTotem_PARK, Gval::SKILLTYPE::EveryWeekGivesExtraKoins, 999)};
    // A totem counts as complete at 5, so WOODS and PARK are queued and CITY at 4 is not.
    ud().setInt(IV::PowerTotem_WOODS, 5);
    ud().setInt(IV::PowerTotem_CITY, 4);  // not complete
    ud().setInt(IV::PowerTotem_PARK, 5);
    // The use count of another totem's skill starts anew with the check, although that totem is
    // not in the list.
    ud().setInt(IV::PowerTotem_FILMSET_SkillUseCount, 3);
    // Starts without a list, so the check has to create it.
    main->PlayStateValuesInfo->WeeklyBonusRewardsList.reset();
    tasks().CheckTotemBonuses();
    tasks().CheckTotemBonuses();  // queued once each
    // Asserted first, because the next lines read through the pointer.
    ASSERT_TRUE(main->PlayStateValuesInfo->WeeklyBonusRewardsList);
    ASSERT_EQ(main->PlayStateValuesInfo->WeeklyBonusRewardsList->size(), 2u);
    EXPECT_EQ(ud().getInt(IV::PowerTotem_FILMSET_SkillUseCount), 0);

    ud().setInt(IV::Currency, 10);
    tasks().GiveWeeklyTotemBonusesImmediately();
    // 10 held before, 150 from WOODS and 999 from PARK make 1159.
    EXPECT_EQ(ud().getInt(IV::Currency), 10 + 150 + 999);
    EXPECT_EQ(main->PlayStateValuesInfo->WeeklyBonusRewardsList->size(), 2u);  // the panel takes them off
    totems = shipped;
}

// The first part looks at the fear factor slots, the second at the counting of days and weeks,
// which must not depend on there being any tasks.
TEST_F(DaysAndWeeksTest, FearFactorResetAndTheDaysAndWeeksCounted) {
    for (IV s : {IV::WeeklyFearFactorChallengeProgress, IV::FearFactor_WOODS, IV::FearFactor_MINE, IV::FearFactor_FILMSET})
        ud().setInt(s, 7);
    tasks().ResetFearFactorProgress();
    for (IV s : {IV::WeeklyFearFactorChallengeProgress, IV::FearFactor_WOODS, IV::FearFactor_MINE, IV::FearFactor_FILMSET})
        EXPECT_EQ(ud().getInt(s), 0);
    ud().setInt(IV::Days_Played, 0);
    ud().setInt(IV::Weeks_Played, 0);
    // an empty reply list still counts the first day and week
    tasks().dailyPlayerEventTasks->tasks.clear();
    // Calls the day and week rules directly, without a reply, on lists just emptied. The counts
    // still go from 0 to 1; a rule that gave up on an empty list would leave them at 0.
    tasks().SetDailyTasks();
    tasks().weeklyPlayerEventTasks->tasks.clear();
    tasks().SetWeeklyMissions();
    EXPECT_EQ(ud().getInt(IV::Days_Played), 1);
    EXPECT_EQ(ud().getInt(IV::Weeks_Played), 1);
    // Adds one to each count without any check for a new day or week, so telling whether one has
    // begun is up to the caller.
    main->AddDaysPlayed();
    main->AddWeeksPlayed();
    EXPECT_EQ(ud().getInt(IV::Days_Played), 2);
    EXPECT_EQ(ud().getInt(IV::Weeks_Played), 2);
}

}  // namespace
