/*
 * Moves theme missions, daily events and the weekly hunt forward. Game events enter through
 * tryUpdateTaskProgress or tryUpdateEventProgress, which pick the matching tasks; the two
 * Update...Progress methods then cap the count and complete the task at its maximum. Replies with
 * new tasks enter through the engagement handlers, which refill a list and merge it with the
 * counts kept in UserData. A new week raises NewWeekStarted, which the daily set-up reads and
 * clears, so the weekly reply has to be handled first for the daily tasks to restart with it.
 */
#include "game/progression/TaskHandler.h"

#include "game/progression/PlayerProgress.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

#include "engine/app/WallClock.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/net/StringToLongPacker.h"
#include "game/progression/EngagementTaskList.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/LoginRewardAsset.h"
#include "game/progression/PlayerAchievements.h"
#include "game/progression/CharacterData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/SkillAsset.h"
#include "game/services/Analytics.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"

// Creates only the lists that are absent, so lists already set through the registered fields
// survive. After this the code can add tasks without a list having been authored.
void TaskHandler::awake() {
    for (auto* list : {&playerTasks, &dailyPlayerEventTasks, &weeklyPlayerEventTasks, &ThemeBasedTasks})
        if (!*list) *list = std::make_shared<PlayerTasks>();
    DailyWord.clear();
    WaitRetryDDNAEngageTime = 5;
    instance = this;  // a later handler replaces an earlier one
}

// Counts the wait down in frame time while RetryDDNAEngage is set. At zero the flag drops, and the
// countdown stands still until the flag is raised again.
void TaskHandler::update() {
    // the events panel sets the wait back to 5 whenever it asks again
    if (!RetryDDNAEngage) return;
    WaitRetryDDNAEngageTime -= engine::Time::deltaTime();
    if (WaitRetryDDNAEngageTime <= 0) RetryDDNAEngage = false;
}

// ---------------------------------------------------------------------------------------------
// theme missions

void TaskHandler::tryUpdateTaskProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd) {
    // Without the hook, or when it answers false, no theme mission moves; the hook is tested
    // before it is called because it may be unset.
    if (!runHooks.addsToThemeMissions || !runHooks.addsToThemeMissions()) return;
    // in a run the mine has no theme missions
    if (AppState::gameState == Gval::GAMESTATE::Game && AppState::userData() &&
        AppState::userData()->getInt(UserData::IntValues::Selected_THEME) == int(Gval::THEME::MINE))
        return;
    TryUpdateThemeTasksProgress(taskType, targetType, progressAdd);
}

// Returns true only when the skip leaves no mission of the theme open, not whenever a mission was
// skipped. A null task gives false.
bool TaskHandler::skipMissionTask(const TaskPtr& task) {
    if (!task) return false;
    if (runGoingOn()) {
        // In a run the whole maximum is added by the ordinary path, so a targetless mission at 3
        // of 10 reaches 13, is capped at 10, and shows its toasts through setCompleted.
        tryUpdateTaskProgress(task->taskType, Gval::GLOBALTYPE::None, task->completionMax);
        return ThemeBasedTasks && areAllTasksCompleted(ThemeBasedTasks->tasks);
    }
    PlayerProgress* progress = PlayerProgress::current();
    if (!progress) return false;
    const Gval::THEME theme = progress->GetSelectedTheme();
    // The order matters: themeMissionsDone is asked only after the mission was completed in the
    // stored progress, and not at all if that failed.
    return progress->completeThemeMission(theme, *task) && progress->themeMissionsDone(theme);
}

// Walks by index because UpdateThemeTasksProgress, and the toast after it, identify a mission by
// its place in the list. One call can move several missions of the same kind.
void TaskHandler::TryUpdateThemeTasksProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd) {
    if (!GamePlay_ThemeBasedTasksEnabled || !ThemeBasedTasks) return;
    // a mission without a target counts every target
    for (size_t i = 0; i < ThemeBasedTasks->tasks.size(); ++i) {
        const TaskPtr& task = ThemeBasedTasks->tasks[i];
        if (!task || task->taskType != taskType) continue;
        if (task->targetGType == Gval::GLOBALTYPE::None || task->targetGType == targetType)
            UpdateThemeTasksProgress(int(i), progressAdd, true);
    }
}

// With addProgress the number is a step, without it a new total. The count can only rise: a total
// of 4 for a mission at 6 changes nothing.
void TaskHandler::UpdateThemeTasksProgress(int taskIndex, int progress, bool addProgress) {
    if (progress < 0 || !ThemeBasedTasks || taskIndex < 0 || size_t(taskIndex) >= ThemeBasedTasks->tasks.size()) return;
    // The copied pointer keeps the task alive through setCompleted, whose hooks run code outside
    // this class.
    const TaskPtr task = ThemeBasedTasks->tasks[size_t(taskIndex)];
    if (!task) return;
    if (addProgress) progress += task->progress;
    if (task->progress >= progress) return;
    task->progress = std::min(progress, task->completionMax);
    // Tests the uncapped sum, and the completed flag makes the toasts come once: a mission at 9 of
    // 10 that gains 5 is stored as 10 and completed, and the next gain changes nothing.
    if (progress >= task->completionMax && !task->completed) task->setCompleted(taskIndex);
}

// ---------------------------------------------------------------------------------------------
// daily events and the weekly hunt

void TaskHandler::tryUpdateEventProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd,
                                         int directIndex) {
    // With the mine selected no event counts, in a run or out of it, whereas theme missions are
    // held back for the mine only during a run.
    if (PlayerProgress* progress = PlayerProgress::current(); progress && progress->GetSelectedTheme() == Gval::THEME::MINE)
        return;

    if (taskType == Gval::TaskType::COLLECTMAPPEACES) {
        if (!weeklyPlayerEventTasks || weeklyPlayerEventTasks->tasks.empty()) return;
        TaskPtr hunt = weeklyPlayerEventTasks->tasks[0];
        // A negative value is a marker, so a finished or claimed hunt takes no more pieces and
        // shows no more toasts.
        if (!hunt || hunt->progress < 0) return;
        UpdateEventProgress(hunt, progressAdd, true);
        // Stored after the update so that it also keeps the marker: the third piece of 3 first
        // makes the count 3, completion turns it into -1, and -1 is what gets saved.
        if (UserData* ud = AppState::userData()) ud->setInt(UserData::IntValues::Progress_Weekly_Map_Peace_Collect, hunt->progress);
        // every piece shows the hunt's toast, the last one after its completion toast
        if (hudHooks.eventCompleted) hudHooks.eventCompleted(runSprite(ResLoad::PreloadedGameResourceId::Icon_Weekly_Hunts));
        // every piece moves the hunt enemy on to its next theme and time
        if (PlayerProgress* progress = PlayerProgress::current()) progress->SetNextWeeklyAvailableAndTheme();
        SetNewNextWeeklyHuntAvailableTime();
        return;
    }

    if (!dailyPlayerEventTasks) return;
    auto& daily = dailyPlayerEventTasks->tasks;
    // A caller that knows the task's place passes it and only that task is considered; a negative
    // index means a search by kind. The caller's target, if given, must still match.
    if (directIndex >= 0) {
        if (size_t(directIndex) >= daily.size() || !daily[size_t(directIndex)]) return;
        TaskPtr task = daily[size_t(directIndex)];
        if (targetType != Gval::GLOBALTYPE::None && targetType != task->targetGType) return;
        // the run keeps its letters index from its set-up; a daily reply since may have put
        // another task there
        if (taskType == Gval::TaskType::COLLECTLETTERS && task->taskType != Gval::TaskType::COLLECTLETTERS) return;
        UpdateEventProgress(task, progressAdd, true);
        return;
    }
    // a specific target counts only for tasks with exactly that target
    for (size_t i = 0; i < daily.size(); ++i) {
        TaskPtr task = daily[i];
        if (!task || task->taskType != taskType) continue;
        // This is stricter than for theme missions: a call for Vehicle_Formula passes over an
        // event without a target, while a call without a target moves events of the kind whatever
        // their target.
        if (targetType != Gval::GLOBALTYPE::None && task->targetGType != targetType) continue;
        UpdateEventProgress(task, progressAdd, true);
    }
}

// The event counterpart of UpdateThemeTasksProgress, with a guard for markers. It changes only the
// task; the weekly caller saves the count itself.
void TaskHandler::UpdateEventProgress(const TaskPtr& task, int progress, bool addProgress) {
    if (!task || progress < 0) return;
    if (addProgress) progress += task->progress;
    // Without the sign test a finished event at -1 that gains 3 would become 2 and start counting
    // again.
    if (task->progress < 0 || task->progress >= progress) return;
    task->progress = std::min(progress, task->completionMax);
    if (progress >= task->completionMax && !task->completed) task->SetEventCompletedAndUnclaimed();
}

// ---------------------------------------------------------------------------------------------
// questions

bool TaskHandler::areAllTasksCompleted(const std::vector<TaskPtr>& tasks) {
    // An empty list is not complete, so a theme without missions raises no all-missions toast.
    // Null entries are passed over, which means a list holding nothing but nulls counts as
    // complete.
    if (tasks.empty()) return false;
    return std::all_of(tasks.begin(), tasks.end(), [](const TaskPtr& t) { return !t || t->completed; });
}

// Null entries are not counted here, although areAllTasksCompleted lets them pass; the result can
// be below the list's size even when that one answers true.
int TaskHandler::getHowManyTasksAreCompleted(const std::vector<TaskPtr>& tasks) {
    return int(std::count_if(tasks.begin(), tasks.end(), [](const TaskPtr& t) { return t && t->completed; }));
}

int TaskHandler::getReadyToClaimCount() const { return playerTasks ? getHowManyTasksAreCompleted(playerTasks->tasks) : 0; }

// Returns the first letters task's raw progress, so a finished word gives a marker such as -1 and
// not its letter count. No such task gives 0.
int TaskHandler::GetDailyLetterProgress() const {
    if (dailyPlayerEventTasks)
        for (const auto& t : dailyPlayerEventTasks->tasks)
            if (t && t->taskType == Gval::TaskType::COLLECTLETTERS) return t->progress;
    return 0;
}

TaskHandler::TaskPtr TaskHandler::GetDailyVehicleTask() const {
    if (dailyPlayerEventTasks)
        for (const auto& t : dailyPlayerEventTasks->tasks)
            if (t && t->taskType == Gval::TaskType::BONUSVEHICLERUN) return t;
    return nullptr;
}

// The vehicle asked about must be the daily task's target and have vehicle data. A count of 0 or
// more means runs are left; a negative marker means they are used up.
Gval::BONUSRUNSTATUS TaskHandler::GetBonusRunStatus(Gval::GLOBALTYPE globalType) const {
    TaskPtr task = GetDailyVehicleTask();
    if (!task || !ResLoad::getVehicleData(task->targetGType) || globalType != task->targetGType)
        return Gval::BONUSRUNSTATUS::NONE;
    return task->progress >= 0 ? Gval::BONUSRUNSTATUS::BONUSRUNSLEFT : Gval::BONUSRUNSTATUS::BONUSRUNSCOMPLETED;
}

// Looks for the exact marker -1, so claimed events at -2 do not count.
bool TaskHandler::IsDailyChallengeUnclaimed() const {
    if (dailyPlayerEventTasks)
        for (const auto& t : dailyPlayerEventTasks->tasks)
            if (t && t->progress == int(TaskProgressMarker::COMPLETED_UNCLAIMED)) return true;
    return false;
}

// Any marker counts as done, claimed or not. An absent or empty list gives true, while a null
// entry gives false.
bool TaskHandler::AreAllDailyChallengesCompleted() const {
    if (!dailyPlayerEventTasks) return true;
    const auto& daily = dailyPlayerEventTasks->tasks;
    return std::all_of(daily.begin(), daily.end(), [](const TaskPtr& t) { return t && t->progress < 0; });
}

// A newer handler may have taken over the instance in awake, and then the old one must not clear
// it.
void TaskHandler::onDestroy() {
    if (instance.get() == this) instance.reset();
}

// Does nothing until the social manager reports a login. The sign-in answers through a callback,
// so the captured reference is tested before use in case the handler is gone by then.
void TaskHandler::ActivateGooglePlayGamesSocialPlatform() {
    SocialMediaManager* sm = SocialMediaManager::instance.get();
    if (!sm || !sm->gplay || !sm->gplay->loggedIn()) return;
    engine::GameServices& services = engine::Sdk::gameServices();
    services.activate();
    engine::Ref<TaskHandler> self(this);
    services.signIn(true, [self](bool success) {
        // a failed authentication leaves the kept achievements as they were
        if (success && self) self->LoadPlayerAchievements();
    });
}

// The list is emptied before the request, so until the reply arrives
// IsUpdateNeededForSocialPlatform finds no entry and no achievement progress is sent.
void TaskHandler::LoadPlayerAchievements() {
    PlayerAchievementsList.clear();
    engine::Ref<TaskHandler> self(this);
    engine::Sdk::gameServices().loadAchievements([self](const std::vector<engine::AchievementState>& states) {
        if (!self) return;
        const ResLoad* r = ResLoad::instance.get();
        const PlayerAchievements* authored = r ? r->PlayerAchievements.get() : nullptr;
        for (const auto& state : states) {
            // Ties the service's own id to the game's text id, which the later lookups use.
            // Without authored achievements the entry gets loc_none.
            const Loc::ID locId = authored ? authored->GetSocialPlatformLocId(state.id) : Loc::ID::loc_none;
            self->PlayerAchievementsList.push_back(std::make_shared<PlayerAchievementInfo>(state, locId));
        }
    });
}

// This is more than a question: a true answer also records the new percentage, so asking twice
// with the same value gives true, then false. With 40 recorded, 40 is refused and 41 accepted. An
// achievement not in the list is refused.
bool TaskHandler::IsUpdateNeededForSocialPlatform(Loc::ID achiid, double progress) {
    for (const auto& info : PlayerAchievementsList) {
        if (!info || info->LocId != achiid) continue;
        if (info->Achi.completed || progress <= info->Achi.percentCompleted) return false;
        info->Achi.percentCompleted = progress;
        // 100 completes an achievement: once sent, it is never sent again
        if (progress >= 100) info->Achi.completed = true;
        return true;
    }
    return false;
}

void TaskHandler::TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID achiid, double progress) {
    const ResLoad* r = ResLoad::instance.get();
    const std::string serviceId =
        r && r->PlayerAchievements ? r->PlayerAchievements->GetSocialPlatformAchiId(achiid) : std::string("none");
    // The text "none" marks an achievement without a service id, either from the fallback above or
    // from the lookup, and nothing is reported for it.
    if (!IsUpdateNeededForSocialPlatform(achiid, progress) || serviceId == "none") return;
    engine::Sdk::gameServices().reportAchievementProgress(serviceId, progress, [](bool) {});
}

// ---------------------------------------------------------------------------------------------
// the engagement replies

namespace {

using IV = UserData::IntValues;

UserData* currentUserData() { return AppState::userData(); }
const GeneralConfigsAsset* generalConfigs() {
    return ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
}
void offerInShop(Gval::GLOBALTYPE kind) {
    if (TaskHandler::menuHooks.offerDailyEventShopItem) TaskHandler::menuHooks.offerDailyEventShopItem(kind, "-1");
}

// The two daily arrays run in parallel: entry j holds a task's count or marker in the first and
// the id of the task it belongs to in the second. Their order must stay the same.
const IV kDailySlots[] = {IV::Daily_PlayerEvent_01, IV::Daily_PlayerEvent_02, IV::Daily_PlayerEvent_03};
const IV kDailyIdSlots[] = {IV::Daily_PlayerEvent_01_ID, IV::Daily_PlayerEvent_02_ID, IV::Daily_PlayerEvent_03_ID};
// Indexed by the step's place in its series; steps past the third have no flag.
const IV kStepFlags[] = {IV::WeeklyHuntCompleted_1, IV::WeeklyHuntCompleted_2, IV::WeeklyHuntCompleted_3};

// The reply's tasks replace the list's; false when no rule is to run: an ignored reply keeps the
// list, an unreadable one empties it.
bool takeReply(const EngagementTaskList::Result& reply, const char* decisionPoint, std::shared_ptr<PlayerTasks>& list) {
    if (reply.outcome == EngagementTaskList::Outcome::Ignored) {
        engine::Log::warning("TaskHandler: the ", decisionPoint, " reply carries no tasks; its tasks stay as they were");
        return false;
    }
    // Reached only for a reply that counts, so an ignored one neither creates a list nor clears
    // it. Clearing comes before the unreadable test, which is what empties the list in that case.
    if (!list) list = std::make_shared<PlayerTasks>();
    list->tasks.clear();
    if (reply.outcome == EngagementTaskList::Outcome::Unreadable) {
        engine::Log::warning("TaskHandler: the ", decisionPoint, " reply is unreadable (", reply.error, "); none of its tasks this time");
        return false;
    }
    for (const auto& task : reply.tasks) list->AddTask(task);
    engine::Log::debug("TaskHandler: the ", decisionPoint, " reply brings ", reply.tasks.size(), " tasks");
    return true;
}

}  // namespace

// A usable reply sets up the week. An ignored one changes nothing, and an unreadable one withdraws
// the hunt enemy, because its task list has just been emptied.
void TaskHandler::EngagementHandlerWeeklyMissions(const nlohmann::json& answer) {
    const EngagementTaskList::Result reply = EngagementTaskList::read(answer, false);
    if (takeReply(reply, "WeeklyMissions", weeklyPlayerEventTasks)) {
        AppState::WaitingDDNARequest = false;
        SetWeeklyMissions();
        return;
    }
    if (reply.outcome != EngagementTaskList::Outcome::Unreadable) return;
    // no weekly hunt this time
    if (UserData* ud = currentUserData()) {
        if (const GeneralConfigsAsset* g = generalConfigs()) ud->setInt(IV::WeeklyHuntEnemy_Available_Theme, int(g->DefaultTheme));
        // The stored switch is cleared besides calling the hook, so the enemy stays away even when
        // no menu has set huntEnemyWithdrawn.
        ud->setInt(IV::WeeklyHuntEnemy_Available, 0);
    }
    if (menuHooks.huntEnemyWithdrawn) menuHooks.huntEnemyWithdrawn();
}

void TaskHandler::EngagementHandlerDailyEvents(const nlohmann::json& answer) {
    const EngagementTaskList::Result reply = EngagementTaskList::read(answer, true);
    if (!takeReply(reply, "DailyEvent", dailyPlayerEventTasks)) return;
    // Theme and word are taken over before SetDailyTasks, which reads the received theme to choose
    // the day's reward theme. A reply without one of them keeps the earlier value.
    if (reply.theme) DailyDDNAReceivedTheme = *reply.theme;
    if (reply.word) {
        DailyWord = *reply.word;
        if (UserData* ud = currentUserData())
            ud->setLong(UserData::LongValues::DailyWord, Network::StringToLongPacker::pack(DailyWord));
    }
    SetDailyTasks();
}

// ---------------------------------------------------------------------------------------------
// the new day

void TaskHandler::SetDailyTasks() {
    // Merges the reply's tasks with the stored day. A slot whose stored id equals the task's id
    // continues; any other id means a new day, and then the reward theme, calendar and treasure
    // event are set again. Without player progress or user data nothing happens, and the response
    // flag at the end stays unset.
    PlayerProgress* progress = PlayerProgress::current();
    UserData* ud = currentUserData();
    if (!progress || !ud) return;
    if (!dailyPlayerEventTasks) dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
    auto& daily = dailyPlayerEventTasks->tasks;
    // The kind that was swapped for the treasure event earlier the same day, or -1 when there was
    // none. A repeated reply brings that task with its original kind, so the swap has to be made
    // again.
    const int replacedKind = ud->getInt(IV::AllTreasuresCollectedReplacedDailyEventId);
    bool newDay = false;
    int replacedIndex = -1;
    for (size_t j = 0; j < daily.size(); ++j) {
        const TaskPtr& task = daily[j];
        if (!task) continue;
        if (j < std::size(kDailySlots)) {
            task->userDataType = kDailySlots[j];
            // A new week restarts the slot even when the id is unchanged. For example, stored id
            // 12 and task id 12 keep a count of 7 in the same week, but go to 0 once
            // NewWeekStarted is set.
            if (!NewWeekStarted && ud->getInt(kDailyIdSlots[j]) == task->taskid) {
                // still today's task: its count or its marker
                task->progress = ud->getInt(kDailySlots[j]);
                if (replacedKind == int(task->taskType)) replacedIndex = int(j);
            } else {
                task->progress = 0;
                ud->setInt(kDailySlots[j], 0);
                ud->setInt(kDailyIdSlots[j], task->taskid);
                newDay = true;
            }
        } else {
            task->progress = 0;  // kept for the session only
        }
        if (task->targetGType != Gval::GLOBALTYPE::None) offerInShop(task->targetGType);
    }
    // Runs after the loop because the loop compares the tasks' original kinds. Passing false keeps
    // the maximum stored when the swap was first made.
    if (replacedIndex >= 0) ReplaceDailyEventWithCollectAllTreasuresDailyEvent(replacedIndex, false);

    // One changed slot is enough to make it a new day, and this block then runs once for the whole
    // list.
    if (newDay) {
        std::vector<std::shared_ptr<engine::Sprite>> icons;
        if (progress->ReturnTreasuresAvailableCount(&icons, false) < 1) {
            // Clears yesterday's swap, so a repeated reply today does not bring the treasure event
            // back.
            ud->setInt(IV::AllTreasuresCollectedReplacedDailyEventId, -1);
        } else {
            ReplaceDailyEventWithCollectAllTreasuresDailyEvent(engine::Random::range(0, int(daily.size())), true);
        }
        // The received theme is used only if its progress value is 0 or more, otherwise the last
        // unlocked one is. WOODS is the last resort, so the reward theme never ends up as NONE.
        Gval::THEME theme = progress->GetThemeProgressDataValue(DailyDDNAReceivedTheme) >= 0
                                ? DailyDDNAReceivedTheme
                                : progress->GetLastUnlockedTheme();
        if (theme == Gval::THEME::NONE) theme = Gval::THEME::WOODS;
        DailyRewardTheme = theme;
        TrySetBossImmediatelyAvailable(DailyRewardTheme);
        ud->setInt(IV::DailyTheme, int(DailyRewardTheme));
        progress->AddDaysPlayed();
        const int calendarDays = ud->getInt(IV::LoginCalendarDaysPlayed);
        // With 4 days stored this writes 5 and the calendar may open; with 5 stored the clamp
        // keeps 5 and the test below stays false. SetWeeklyMissions puts the number back to 0.
        ud->setInt(IV::LoginCalendarDaysPlayed, std::clamp(calendarDays + 1, 0, 5));
        // the calendar opens for a day it counted: the 6th and 7th day of a week add none and pay
        // nothing again
        if (ud->getInt(IV::RunCount) > 2 && calendarDays < 5) OfferLoginCalendar();
        // Cleared only now, since OfferLoginCalendar passes the flag on and the loop above needed
        // it for each slot.
        NewWeekStarted = false;
        progress->SetVehicleForFreeUpradePart();
        ud->setInt(IV::Reset_Gacha_Yard, 1);
    } else {
        // On the same day the theme chosen earlier is read back, so a repeated reply cannot change
        // the day's reward theme.
        DailyRewardTheme = Gval::THEME(ud->getInt(IV::DailyTheme));
    }

    if (ud->getInt(IV::Days_Played) < 1) ud->setInt(IV::Days_Played, 1);
    updateShownPanel(Gval::GUIPANEL::MenuCanvas_events, "update_events");
    PacketHandler::DDNAResponseReceived = true;
}

// In the main menu the calendar is shown at once; during loading or a run it waits for the next
// home view. In any other state neither the flag nor the queue is touched.
void TaskHandler::OfferLoginCalendar() {
    if (!PlayerProgress::current()) return;
    PlayStateValues* play = AppState::playState();
    if (AppState::gameState == Gval::GAMESTATE::MainMenu) {
        if (play) play->DailyLoginRewardIsAvailable = true;
        if (menuHooks.showLoginCalendar) menuHooks.showLoginCalendar(NewWeekStarted);
    } else if (AppState::gameState == Gval::GAMESTATE::LoadingScreen || AppState::gameState == Gval::GAMESTATE::Game) {
        if (play) play->DailyLoginRewardIsAvailable = true;
        queueHomeViewPanel(Gval::GUIPANEL::MenuCanvas_login_calendar);
    }
}

// Turns one daily task into the treasure event. With reset it also stores the old kind and the
// number of treasures as the maximum; without it the stored maximum is used again, so treasures
// that have changed since do not move the goal.
void TaskHandler::ReplaceDailyEventWithCollectAllTreasuresDailyEvent(int index, bool reset) {
    PlayerProgress* progress = PlayerProgress::current();
    UserData* ud = currentUserData();
    if (!progress || !ud || !dailyPlayerEventTasks || index < 0 || size_t(index) >= dailyPlayerEventTasks->tasks.size()) return;
    const TaskPtr& task = dailyPlayerEventTasks->tasks[size_t(index)];
    if (!task) return;
    if (reset) {
        // Before the first run the woods treasure is made due now, and this has to precede the
        // count below, which sets the event's maximum.
        if (ud->getInt(IV::RunCount) == 0)
            ud->setInt(IV::Next_TreasureAvailable_WOODS, DeadlineAfter(0));
        std::vector<std::shared_ptr<engine::Sprite>> icons;
        const int count = progress->ReturnTreasuresAvailableCount(&icons, true);
        // The old kind must be saved before the assignment further down overwrites it, as
        // SetDailyTasks later finds the task by it.
        ud->setInt(IV::AllTreasuresCollectedReplacedDailyEventId, int(task->taskType));
        ud->setInt(IV::AllTreasuresCollectedDailyEventMaxValue, count);
    }
    // Only kind and maximum change. The task keeps its id, slot and progress, so it still matches
    // its stored slot when the next reply arrives.
    task->taskType = Gval::TaskType::COLLECTALLTREASURES;
    task->completionMax = ud->getInt(IV::AllTreasuresCollectedDailyEventMaxValue);
}

// ---------------------------------------------------------------------------------------------
// the new week

void TaskHandler::SetWeeklyMissions() {
    // Merges the weekly reply with the stored week. Only the first task is set up as the hunt: an
    // equal id resumes its count, another id starts a new week, moving the hunt series on and
    // resetting the weekly counters.
    UserData* ud = currentUserData();
    if (!ud) return;
    if (!weeklyPlayerEventTasks) weeklyPlayerEventTasks = std::make_shared<PlayerTasks>();
    auto& weekly = weeklyPlayerEventTasks->tasks;
    if (!weekly.empty() && weekly[0]) {
        const TaskPtr& hunt = weekly[0];
        hunt->userDataType = IV::Progress_Weekly_Map_Peace_Collect;
        if (ud->getInt(IV::Week_Currently_In_Progress) == hunt->taskid) {
            hunt->progress = ud->getInt(IV::Progress_Weekly_Map_Peace_Collect);
            // a stored marker (done and unclaimed, or claimed, or no map-piece hunt this week)
            // keeps the task done and the hunt enemy away, as when it was set
            if (hunt->progress < 0 || hunt->progress >= hunt->completionMax) {
                hunt->completed = true;
                ud->setInt(IV::WeeklyHuntEnemy_Available, 0);
            } else {
                ud->setInt(IV::WeeklyHuntEnemy_Available, 1);
            }
        } else {
            NewWeekStarted = true;
            // A player with at most one run stays on the current step. The second call below then
            // only turns a negative, not yet started index into step 0; after an advance above,
            // the index is no longer negative.
            const bool pastFirstRuns = ud->getInt(IV::RunCount) > 1;
            if (pastFirstRuns) UpdateWeeklyProgressIndex();
            if (ud->getInt(IV::WeeklyHuntsProgressIndex) < 0) UpdateWeeklyProgressIndex();
            ud->setInt(IV::Week_Currently_In_Progress, hunt->taskid);
            // Read after the index has moved, so it is the new week's step that decides whether
            // map pieces are collected.
            const ProgressAsset::ProgressTargetsAndRewards step = GetCurrentActiveWeeklyHunt();
            if (!step.tasks.empty() && step.tasks[0] && step.tasks[0]->taskType == Gval::TaskType::COLLECTMAPPEACES) {
                ud->setInt(IV::WeeklyHuntEnemy_Available, 1);
                ud->setInt(IV::Progress_Weekly_Map_Peace_Collect, 0);
                hunt->progress = 0;
            } else {
                // no map-piece hunt this week
                ud->setInt(IV::Progress_Weekly_Map_Peace_Collect, int(TaskProgressMarker::CLAIMED));
                ud->setInt(IV::WeeklyHuntEnemy_Available, 0);
                // The hunt is marked as claimed from the start, so tryUpdateEventProgress takes no
                // pieces for it and IsWeeklyHuntUnclaimed finds nothing to claim in the map-piece
                // slot.
                hunt->progress = int(TaskProgressMarker::CLAIMED);
                hunt->completed = true;
            }
            if (pastFirstRuns) {
                if (PlayerProgress* progress = PlayerProgress::current()) progress->SetNextWeeklyAvailableAndTheme();
                SetNewNextWeeklyHuntAvailableTime();
            }
            // Wipes the beaten-boss bits as well as a claimed marker; while the marker stood,
            // SetBossDefeated refused every boss.
            ud->setInt(IV::Defeated_WeeklyBosses, 0);
            CheckTotemBonuses();
            if (PlayerProgress* progress = PlayerProgress::current()) progress->AddWeeksPlayed();
            ud->setInt(IV::LoginCalendarDaysPlayed, 0);
            // the calendar week: 1, 2 ... the last, then 0 (shown as the first), then 1 again
            const int week = ud->getInt(IV::LoginCalendarWeekNumber);
            const LoginRewardAsset* calendar = ResLoad::instance ? ResLoad::instance->WeeklyLoginRewardAsset.get() : nullptr;
            const int weeks = calendar ? int(calendar->LoginRewards.size()) : 0;
            // With 4 authored weeks a stored 3 becomes 4, 4 becomes 0 and 0 becomes 1. Without a
            // calendar asset the count is 0, so the number alternates between 1 and 0.
            if (week < 1) ud->setInt(IV::LoginCalendarWeekNumber, 1);
            else ud->setInt(IV::LoginCalendarWeekNumber, week + 1 > weeks ? 0 : week + 1);
        }
        // Set for a resumed week too, so the reward kind in the reply is replaced each time.
        hunt->targetRewardType = Gval::GLOBALTYPE::Bonus_Koin_Increase_02;
    }
    if (ud->getInt(IV::Weeks_Played) < 1) ud->setInt(IV::Weeks_Played, 1);
    updateShownPanel(Gval::GUIPANEL::MenuCanvas_weekly_missions, "update_events");
    updateShownPanel(Gval::GUIPANEL::MenuCanvas_game_targets, "com_upd_missions");
}

// Moves to the next step, or to the next series after the last step. In a series of 3 steps, step
// 1 becomes 2, and step 2 becomes step 0 of the next series. A negative step means not started and
// gives series 0, step 0.
void TaskHandler::UpdateWeeklyProgressIndex() {
    UserData* ud = currentUserData();
    if (!ud || !ResLoad::instance) return;
    const int step = ud->getInt(IV::WeeklyHuntsProgressIndex);
    if (step < 0) {
        ud->setInt(IV::WeeklyHuntsProgressIndex, 0);
        ud->setInt(IV::WeeklyHuntsProgressAssetIndex, 0);
        return;
    }
    const auto& hunts = ResLoad::instance->WeeklyHuntsProgress;
    const int series = ud->getInt(IV::WeeklyHuntsProgressAssetIndex);
    // A stored series may be out of range or hold no asset; it is then treated as finished, and
    // the code below moves on from it.
    const bool known = series >= 0 && size_t(series) < hunts.size() && hunts[size_t(series)];
    if (known && size_t(step) + 1 < hunts[size_t(series)]->progressTargets.size()) {
        ud->setInt(IV::WeeklyHuntsProgressIndex, step + 1);
        return;
    }
    // the series ends: the next one (wrapping) from its first step, its step flags cleared
    const int next = series + 1;
    // Also gives 0 when the list of series is empty, so a valid-looking index does not prove a
    // series exists; GetCurrentActiveWeeklyHunt checks that itself.
    ud->setInt(IV::WeeklyHuntsProgressAssetIndex, next >= int(hunts.size()) || next < 0 ? 0 : next);
    ud->setInt(IV::WeeklyHuntsProgressIndex, 0);
    for (IV flag : kStepFlags) ud->setInt(flag, 0);
}

// The kind of the active step decides where to look: boss hunts compare the number of beaten
// bosses with the goal, all others use the map-piece slot's -1 marker.
bool TaskHandler::IsWeeklyHuntUnclaimed() const {
    const UserData* ud = currentUserData();
    if (!ud) return false;
    const ProgressAsset::ProgressTargetsAndRewards step = GetCurrentActiveWeeklyHunt();
    const TaskPtr first = step.tasks.empty() ? nullptr : step.tasks[0];
    if (!first || first->taskType != Gval::TaskType::DEFEATBOSSES)
        return ud->getInt(IV::Progress_Weekly_Map_Peace_Collect) == int(TaskProgressMarker::COMPLETED_UNCLAIMED);
    const int goal = first->completionMax;
    // With a goal of 3, five beaten bosses are clamped to 3 and pass, two fail. A claimed hunt
    // counts as -2, which the clamp lifts to 0, so a goal of 0 would pass without the separate
    // marker test.
    return std::clamp(GetBossDefeatedCount(), 0, std::max(goal, 0)) >= goal &&
           ud->getInt(IV::Defeated_WeeklyBosses) != int(TaskProgressMarker::CLAIMED);
}

// Keeps a step's flag in UserData until UpdateWeeklyProgressIndex ends the series and clears all
// three. An index without a flag is ignored, and IsWeeklyHuntCompleted answers false for it.
void TaskHandler::SetWeeklyHuntCompleted(int indexOnAsset) {
    UserData* ud = currentUserData();
    if (!ud || indexOnAsset < 0 || size_t(indexOnAsset) >= std::size(kStepFlags)) return;
    ud->setInt(kStepFlags[indexOnAsset], 1);
}

bool TaskHandler::IsWeeklyHuntCompleted(int indexOnAsset) const {
    const UserData* ud = currentUserData();
    if (!ud || indexOnAsset < 0 || size_t(indexOnAsset) >= std::size(kStepFlags)) return false;
    return ud->getInt(kStepFlags[indexOnAsset]) == 1;
}

// Run once per new week: each totem with a weekly skill and a progress of 5 or more is put up for
// claiming. Only stat 0 is examined, so a weekly skill in a later stat is not found.
void TaskHandler::CheckTotemBonuses() {
    PlayerProgress* progress = PlayerProgress::current();
    UserData* ud = currentUserData();
    if (!progress || !ud) return;
    PlayStateValues* play = AppState::playState();
    if (ResLoad::instance && play) {
        for (const auto& totem : ResLoad::instance->TotemAssets) {
            if (!totem || totem->stats.empty() || !totem->stats[0].skillAsset) continue;
            const Gval::SKILLTYPE kind = totem->stats[0].skillAsset->skillType;
            if (kind != Gval::SKILLTYPE::EveryWeekGivesExtraKoins && kind != Gval::SKILLTYPE::EveryWeekGivesUpgradePartsForVehicles)
                continue;
            if (progress->GetSpecificTotemProgress(totem->globalType) >= 5) play->AddWeeklyTotemBonusToClaim(totem);
        }
    }
    // The weekly use count starts over even when there is no play state or no totem qualified.
    ud->setInt(IV::PowerTotem_FILMSET_SkillUseCount, 0);
}

// Pays out the bonuses that CheckTotemBonuses collected. The list is left as it is, so a second
// call would pay again.
void TaskHandler::GiveWeeklyTotemBonusesImmediately() {
    PlayerProgress* progress = PlayerProgress::current();
    PlayStateValues* play = AppState::playState();
    if (!progress || !play || !play->WeeklyBonusRewardsList) return;
    for (const auto& totem : *play->WeeklyBonusRewardsList) {
        if (!totem || totem->stats.empty() || !totem->stats[0].skillAsset) continue;
        const SkillAsset& skill = *totem->stats[0].skillAsset;
        if (skill.skillType == Gval::SKILLTYPE::EveryWeekGivesUpgradePartsForVehicles) {
            // One upgrade point goes to each vehicle that can still take parts, not one point in
            // total.
            if (const PlayerProgress::Roster* vehicles = PlayerProgress::vehicles())
                for (const auto& vehicle : *vehicles)
                    if (vehicle && PlayerProgress::canTakeUpgradeParts(*vehicle)) vehicle->addVehicleUpgradePoints(1);
        } else if (skill.skillType == Gval::SKILLTYPE::EveryWeekGivesExtraKoins) {
            // The fractional part of the authored amount is dropped: 250.9 gives 250 koins.
            progress->changeKoins(int(skill.effectDamage));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// deadlines

std::int64_t TaskHandler::ServerNow() {
    // Both ways give whole seconds. Server ticks are counted from the handler's epoch, 10,000,000
    // to a second, so a difference of 25,000,000 gives 2. Without a network handler the device's
    // clock is used.
    if (NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get())
        return (handler->getTicksServer() - handler->serverTime_epochTicks) / 10000000;
    using namespace std::chrono;
    return duration_cast<seconds>(engine::WallClock::now().time_since_epoch()).count();
}

// The sum is made in 64 bits and then held to the int range of the user data slots, so a far
// deadline stops at 2147483647 and does not wrap to a negative time. Zero seconds means due now.
int TaskHandler::DeadlineAfter(std::int64_t seconds) {
    return int(std::clamp<std::int64_t>(ServerNow() + seconds, INT_MIN, INT_MAX));
}

// Slots are found by name: "Next_TreasureAvailable_" and WOODS give Next_TreasureAvailable_WOODS.
// Renaming a theme or a slot breaks the link without a compile error, leaving only this warning at
// run time.
std::optional<UserData::IntValues> TaskHandler::themeSlot(const char* prefix, Gval::THEME theme) {
    std::optional<UserData::IntValues> slot = UserData::findIntSlot(prefix + engine::enumName(theme));
    if (!slot) engine::Log::warning("TaskHandler: theme ", engine::enumName(theme), " has no slot ", prefix, "...");
    return slot;
}

// Starts the wait over from now with the configured delay. Without the configuration the old
// deadline stays.
void TaskHandler::SetNewNextWeeklyHuntAvailableTime() {
    UserData* ud = currentUserData();
    const GeneralConfigsAsset* g = generalConfigs();
    if (!ud || !g) return;
    ud->setInt(IV::Next_WeeklyHuntEnemy_Available_Time, DeadlineAfter(g->WeeklyHuntAvailableAfterTimeInSeconds));
}

void TaskHandler::SetNewNextTreasureAvailableTime(Gval::THEME theme) {
    UserData* ud = currentUserData();
    if (!ud) return;
    // The wait is the daily event's remaining time, so a treasure taken late in the day has a
    // shorter wait than one taken early.
    if (std::optional<UserData::IntValues> slot = themeSlot("Next_TreasureAvailable_", theme))
        ud->setInt(*slot, DeadlineAfter(Analytics::DailyEventRemainingTime()));
}

// Makes the theme's boss due now, provided at least 3 themes are unlocked and the progress object
// agrees to this theme.
void TaskHandler::TrySetBossImmediatelyAvailable(Gval::THEME theme) {
    const PlayerProgress* progress = PlayerProgress::current();
    UserData* ud = currentUserData();
    if (!progress || !ud || progress->ThemesUnlockedCount() < 3 || !progress->BossDefeatedAndAvailableOnThemeByRandom(theme))
        return;
    if (std::optional<UserData::IntValues> slot = themeSlot("Boss_NextAvailableTime_", theme)) ud->setInt(*slot, DeadlineAfter(0));
}

// Each missing piece, be it user data, series or step, gives an empty step, so callers test
// tasks.empty() before reading the first task. The result is returned by value, not as a reference
// into the asset.
ProgressAsset::ProgressTargetsAndRewards TaskHandler::GetCurrentActiveWeeklyHunt() const {
    const UserData* data = currentUserData();
    if (!data || !ResLoad::instance) return {};
    const UserData& ud = *data;
    const int series = ud.getInt(UserData::IntValues::WeeklyHuntsProgressAssetIndex);
    const int step = ud.getInt(UserData::IntValues::WeeklyHuntsProgressIndex);
    const auto& hunts = ResLoad::instance->WeeklyHuntsProgress;
    if (series < 0 || size_t(series) >= hunts.size() || !hunts[size_t(series)]) return {};
    const auto& steps = hunts[size_t(series)]->progressTargets;
    if (step < 0 || size_t(step) >= steps.size()) return {};
    return steps[size_t(step)];
}

// Only the four lists can be authored or loaded by name; words, timers, flags and hooks exist at
// run time alone.
ENGINE_REGISTER(TaskHandler) {
    t.base<engine::Behaviour>();
    t.field("playerTasks", &TaskHandler::playerTasks);
    t.field("dailyPlayerEventTasks", &TaskHandler::dailyPlayerEventTasks);
    t.field("weeklyPlayerEventTasks", &TaskHandler::weeklyPlayerEventTasks);
    t.field("ThemeBasedTasks", &TaskHandler::ThemeBasedTasks);
}

void TaskHandler::UpdateTravelDistanceAchievement(int value) {
    UserData* ud = AppState::userData();
    if (!ud) return;
    // The stored total goes on growing past a million; only the reported percentage is capped.
    // Integer division makes 259999 units 25 percent, and a repeated 25 is refused by the
    // achievement check, so small distances cause no new report.
    const int total = ud->modifyInt(UserData::IntValues::TravelDistance, value);
    // whole percent of a million units, no more than complete
    TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_runmillionmeters, double(std::min(total / 10000, 100)));
}

// ---------------------------------------------------------------------------------------------
// developer operations

void TaskHandler::TESTING_setNewWeeklyTasks() {
    // Puts a hunt for 3 pieces in the first place, keeping further tasks, and clears its stored
    // count. It goes around SetWeeklyMissions, so no new week starts and no deadline changes.
    engine::Log::debug("TESTING_setNewWeeklyTasks");
    if (!weeklyPlayerEventTasks) weeklyPlayerEventTasks = std::make_shared<PlayerTasks>();
    auto hunt = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTMAPPEACES, Gval::GLOBALTYPE::None, 3, false, false);
    hunt->descriptionID = Loc::ID::text_playerevent_travel_distance;
    hunt->userDataType = UserData::IntValues::Progress_Weekly_Map_Peace_Collect;
    hunt->targetRewardType = Gval::GLOBALTYPE::Treasure_GoldenTrophy;
    auto& weekly = weeklyPlayerEventTasks->tasks;
    if (weekly.empty()) weekly.push_back(hunt);
    else weekly[0] = hunt;
    if (AppState::userData())
        AppState::userData()->setInt(UserData::IntValues::Progress_Weekly_Map_Peace_Collect, 0);
}

void TaskHandler::TESTING_setNewDailyTasks() {
    engine::Log::debug("TESTING_setNewDailyTasks");
    if (!dailyPlayerEventTasks) dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
    UserData* ud = AppState::userData();
    const std::string testWord = "SKIDLARK";
    if (ud) {
        ud->setLong(UserData::LongValues::DailyWord, Network::StringToLongPacker::pack(testWord));
        // The word is read back from its packed form, so the test shows what a stored word looks
        // like after the round trip.
        DailyWord = Network::StringToLongPacker::unpack(ud->getLong(UserData::LongValues::DailyWord));
    } else {
        DailyWord = testWord;
    }
    engine::Log::debug("daily word " + DailyWord + " (" + std::to_string(DailyWord.size()) + " letters)");

    using TT = Gval::TaskType;
    using GT = Gval::GLOBALTYPE;
    using IV = UserData::IntValues;
    struct Fixed {
        TT kind;
        GT target;
        int maximum;
        Loc::ID description;
        IV slot;
        GT reward;
    };
    // Built after DailyWord is set, because the letters task takes its maximum from the word's
    // length: 8 letters need 8 pick-ups.
    const Fixed fixed[] = {
        {TT::COLLECTLETTERS, GT::None, int(DailyWord.size()), Loc::ID::loc_none, IV::Daily_PlayerEvent_01,
         GT::Bonus_Score_Increase_01},
        {TT::COLLECTKOINS, GT::Vehicle_Formula, 200, Loc::ID::text_playerevent_travel_distance, IV::Daily_PlayerEvent_02,
         GT::Bonus_Koin_Increase_01},
        {TT::COLLECTPOWERUPS, GT::Vehicle_Donut, 300, Loc::ID::text_playerevent_travel_distance,
         IV::Daily_PlayerEvent_03, GT::Bonus_Powerup_Increase_01},
    };
    auto& daily = dailyPlayerEventTasks->tasks;
    // The old tasks are dropped and each new one starts with its slot at 0. The ids are not
    // stored, so these tasks are not tied to a day as those of SetDailyTasks are.
    daily.clear();
    for (const Fixed& f : fixed) {
        auto task = std::make_shared<TaskBase::Task>(f.kind, f.target, f.maximum, false, false);
        task->descriptionID = f.description;
        task->userDataType = f.slot;
        task->targetRewardType = f.reward;
        daily.push_back(task);
        if (ud) ud->setInt(f.slot, 0);
        if (f.target != GT::None) offerInShop(f.target);
    }
}

// A sample task record in JSON, with the kind and target given as enum names and the maximum as a
// number.
nlohmann::json TaskHandler::build_dicktinary() {
    return nlohmann::json{{"playerEventTaskType", "REACHDISTANCE"},
                          {"playerEventTargetType", "Vehicle_Formula"},
                          {"playerEventCompletionMax", 1000}};
}

// ---------------------------------------------------------------------------------------------
// bosses

void TaskHandler::SetNewNextBossAvailableTime(Gval::THEME theme) {
    // Called for a single theme: its boss is due again after the configured delay, counted from
    // now. Without user data or configuration the deadline stays as it was.
    UserData* ud = AppState::userData();
    const GeneralConfigsAsset* configs = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    if (!ud || !configs) return;
    // a theme without a boss names no slot: findIntSlot says so and nothing changes
    std::optional<UserData::IntValues> slot = UserData::findIntSlot("Boss_NextAvailableTime_" + engine::enumName(theme));
    if (!slot) return;
    ud->setInt(*slot, DeadlineAfter(configs->BossAvailableAfterTimeInSeconds));
}

void TaskHandler::SetBossDefeated(Gval::GLOBALTYPE globalType) {
    UserData* ud = AppState::userData();
    if (!ud) return;
    const int defeated = ud->getInt(UserData::IntValues::Defeated_WeeklyBosses);
    if (defeated < -1) return;  // the week's boss hunt is already claimed
    std::optional<UserData::BossDefeatedFlag> flag = UserData::findBossDefeatedFlag(engine::enumName(globalType));
    if (!flag) return;
    // Each boss has its own bit, so beating the same one twice in a week changes nothing and the
    // count is of different bosses.
    ud->setInt(UserData::IntValues::Defeated_WeeklyBosses, defeated | int(*flag));
}

int TaskHandler::GetBossDefeatedCount() const {
    const UserData* ud = AppState::userData();
    if (!ud) return 0;
    const int defeated = ud->getInt(UserData::IntValues::Defeated_WeeklyBosses);
    // The claimed marker goes out unchanged, because its bit pattern has nearly every bit set and
    // would otherwise be counted as beaten bosses. Callers must expect a negative result.
    if (defeated == -2) return -2;
    using F = UserData::BossDefeatedFlag;
    int count = 0;
    for (F bit : {F::Boss_WOODS, F::Boss_CITY, F::Boss_FILMSET, F::Boss_PARK, F::Boss_WASTELAND})
        if (defeated & int(bit)) ++count;
    return count;
}

// Passes the call on to the current player progress and does nothing when there is none.
void TaskHandler::ResetFearFactorProgress() {
    if (PlayerProgress* progress = PlayerProgress::current()) progress->ResetFearFactorProgress();
}
