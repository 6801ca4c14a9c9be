#pragma once
// The task manager: the theme missions, the daily events and the weekly missions.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/sdk/GameServices.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskBase.h"

namespace engine {
class Sprite;
}

// What the tasks ask of the run and tell the HUD and the menu. The run's side, the HUD and the menu
// install these once; the tasks call them where they need the run or change what a view shows, at
// that moment. One not installed (a headless test without that part): no run is going on, and no
// one is told.
struct TaskRunHooks {
    bool (*running)() = nullptr;  // a run is going on
    // The run adds to the theme's missions and its vehicle is not knocked out.
    bool (*addsToThemeMissions)() = nullptr;
    // The run's preloaded image of the id, or none.
    std::shared_ptr<engine::Sprite> (*preloadedSprite)(ResLoad::PreloadedGameResourceId id) = nullptr;
};
// The run's HUD panel that is up shows a toast.
struct TaskHudHooks {
    void (*allMissionsCompleted)() = nullptr;
    void (*missionCompleted)(Gval::TaskType kind) = nullptr;
    void (*eventCompleted)(const std::shared_ptr<engine::Sprite>& picture) = nullptr;
};
struct TaskMenuHooks {
    // The panel opens the next time the player goes to the home view.
    void (*queueHomeViewPanel)(Gval::GUIPANEL panel) = nullptr;
    // A panel that is up takes the word (its list changed).
    void (*updateShownPanel)(Gval::GUIPANEL panel, const std::string& word) = nullptr;
    // The hub's menu button gets its badge.
    void (*badgeMenuButton)() = nullptr;
    // No weekly hunt this time: the hunt enemy's picture leaves the home view.
    void (*huntEnemyWithdrawn)() = nullptr;
    // The login calendar in the menu: shown (or told of the new day), or queued behind a reward
    // being claimed; newWeekStarted tells it that the day opened a new week.
    void (*showLoginCalendar)(bool newWeekStarted) = nullptr;
    // The shop offers a daily event's target kind at the price ("-1": none).
    void (*offerDailyEventShopItem)(Gval::GLOBALTYPE kind, const std::string& price) = nullptr;
};

class TaskHandler : public engine::Behaviour {
public:
    using TaskPtr = std::shared_ptr<TaskBase::Task>;

    // The game-services platform's record of one achievement, as last loaded, raised by every
    // progress sent since.
    using Achievement = engine::AchievementState;
    // One achievement of the platform with the game's own id for it (loc_none when the platform's
    // id is not in the authored list).
    struct PlayerAchievementInfo {
        PlayerAchievementInfo(Achievement achi, Loc::ID locId) : Achi(std::move(achi)), LocId(locId) {}
        Achievement Achi;
        Loc::ID LocId = Loc::ID::loc_none;
    };

    static inline engine::Ref<TaskHandler> instance;

    // The authored lists; one left out gets an empty list of its own at creation.
    std::shared_ptr<PlayerTasks> playerTasks;             // the general missions
    std::shared_ptr<PlayerTasks> dailyPlayerEventTasks;   // the day's events
    std::shared_ptr<PlayerTasks> weeklyPlayerEventTasks;  // entry 0 is the weekly hunt
    std::shared_ptr<PlayerTasks> ThemeBasedTasks;         // the current theme's missions in a run
    std::string DailyWord;
    Gval::THEME DailyRewardTheme = Gval::THEME::NONE;
    Gval::THEME DailyDDNAReceivedTheme = Gval::THEME::NONE;
    bool RetryDDNAEngage = false;            // the events panel asked the engagement again
    float WaitRetryDDNAEngageTime = 5;       // seconds before it may ask again
    bool GamePlay_ThemeBasedTasksEnabled = false;  // the theme's missions count in this run
    bool NewWeekStarted = false;
    // The player's achievements as the platform last gave them; empty until they are loaded.
    std::vector<std::shared_ptr<PlayerAchievementInfo>> PlayerAchievementsList;

    // The installed hooks, and the calls through them.
    static inline TaskRunHooks runHooks;
    static inline TaskHudHooks hudHooks;
    static inline TaskMenuHooks menuHooks;
    static bool runGoingOn() { return runHooks.running && runHooks.running(); }
    static std::shared_ptr<engine::Sprite> runSprite(ResLoad::PreloadedGameResourceId id) {
        return runHooks.preloadedSprite ? runHooks.preloadedSprite(id) : nullptr;
    }
    static void queueHomeViewPanel(Gval::GUIPANEL panel) {
        if (menuHooks.queueHomeViewPanel) menuHooks.queueHomeViewPanel(panel);
    }
    static void updateShownPanel(Gval::GUIPANEL panel, const std::string& word) {
        if (menuHooks.updateShownPanel) menuHooks.updateShownPanel(panel, word);
    }

    void awake() override;
    void update() override;
    void onDestroy() override;

    // ---- progress ----
    // Theme missions: only while the run adds to them, the vehicle is not knocked out and, in a
    // run, the theme is not the mine.
    void tryUpdateTaskProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd);
    // Every theme mission of the kind whose target is None or targetType gains progressAdd.
    void TryUpdateThemeTasksProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd);
    void UpdateThemeTasksProgress(int taskIndex, int progress, bool addProgress);
    // Daily events and the weekly hunt (map pieces); nothing in the mine. A directIndex of 0 or
    // more names the daily task; otherwise every daily task of the kind counts, and a target other
    // than None counts only for tasks with exactly that target.
    void tryUpdateEventProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd, int directIndex);
    // A theme mission skipped for an ad: in a run it gains its goal as the run's progress would;
    // in the menu the selected theme's stored progress of that mission does. True when then every
    // mission of the step is done.
    bool skipMissionTask(const TaskPtr& task);
    // Progress of one event task; a task holding a marker takes none.
    void UpdateEventProgress(const TaskPtr& task, int progress, bool addProgress);

    // ---- questions ----
    // False for no entries; an empty entry counts as completed.
    static bool areAllTasksCompleted(const std::vector<TaskPtr>& tasks);
    static int getHowManyTasksAreCompleted(const std::vector<TaskPtr>& tasks);
    int getReadyToClaimCount() const;
    int GetDailyLetterProgress() const;
    TaskPtr GetDailyVehicleTask() const;
    Gval::BONUSRUNSTATUS GetBonusRunStatus(Gval::GLOBALTYPE globalType) const;
    bool IsDailyChallengeUnclaimed() const;
    bool AreAllDailyChallengesCompleted() const;

    // When the game-services account is signed in, activates the platform and authenticates its
    // local user; a successful authentication loads the achievements.
    void ActivateGooglePlayGamesSocialPlatform();
    // Empties PlayerAchievementsList and asks the platform for the player's achievements; the
    // answer fills it in the platform's order, each with the game's id for it.
    void LoadPlayerAchievements();

    // ---- achievements ----
    // True when progress (a percentage) is above the kept percentage of a loaded, not completed
    // achievement; the kept percentage then becomes progress. False for an achievement not loaded.
    bool IsUpdateNeededForSocialPlatform(Loc::ID achiid, double progress);
    // Sends a rising progress to the platform; the same or a lower one, or one for an achievement
    // without a platform id, is not sent. Reports before the achievements are loaded are dropped.
    void TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID achiid, double progress);
    // The lifetime travel distance grows by value; the million-metre achievement follows it in
    // whole percent.
    void UpdateTravelDistanceAchievement(int value);

    // ---- developer operations: fixed test tasks in place of the day's or the week's ----
    // The weekly hunt becomes three map pieces to collect, its progress 0.
    void TESTING_setNewWeeklyTasks();
    // The day's events become a letter word, koins with the formula and power-ups with the donut;
    // the test word goes to the DailyWord slot and is read back from it.
    void TESTING_setNewDailyTasks();

    // A fixed sample of the daily reply's parameters for development: one task without a number,
    // reach 1000 in the formula. Nothing calls it.
    static nlohmann::json build_dicktinary();

    // The answer to the "WeeklyMissions" engagement: builds the weekly list and runs the new-week
    // rule, ending the frame controller's wait. An ignored answer (no "eventParams" or "parameters")
    // changes nothing; an unreadable one empties the weekly list and takes the hunt enemy away to the
    // default theme. Neither ends the wait.
    void EngagementHandlerWeeklyMissions(const nlohmann::json& answer);
    // The answer to the "DailyEvent" engagement: builds the daily list and runs the new-day rule.
    // An ignored answer changes nothing; an unreadable one empties the daily list.
    void EngagementHandlerDailyEvents(const nlohmann::json& answer);

    // ---- days and weeks ----
    // The new-day rule: the first three daily tasks keep their progress while their ids match the
    // stored ones (and no new week began); otherwise the day is new: the slots restart, the
    // collect-all-treasures task, the theme of the day, the days played, the calendar's day, the
    // free-part vehicle and the yard's rebuild follow. From then on each save copies the progress.
    void SetDailyTasks();
    // The new-week rule on weekly task 0 (the hunt): the same id restores the week; another starts
    // the next hunt step, the hunt enemy, the weekly bosses, the totem bonuses and the calendar week.
    void SetWeeklyMissions();
    // Daily task index becomes the collect-all-treasures task; with reset its maximum is counted
    // anew (and stored with the kind it replaced), otherwise the stored maximum holds.
    void ReplaceDailyEventWithCollectAllTreasuresDailyEvent(int index, bool reset);
    // The next hunt step: a step further in the series, or the next series (wrapping) from its first
    // step with the step flags cleared; from not started, series 0 step 0.
    void UpdateWeeklyProgressIndex();
    // The week's hunt is done and waits for its claim (a map-piece or gacha week: the map-piece
    // slot holds the completed marker; a boss week: enough bosses beaten and not claimed).
    bool IsWeeklyHuntUnclaimed() const;
    // Step flags 0, 1 and 2 of the series; other indexes are ignored (false).
    void SetWeeklyHuntCompleted(int indexOnAsset);
    bool IsWeeklyHuntCompleted(int indexOnAsset) const;
    // Queues the weekly bonuses of every complete totem that gives one, and restarts the film
    // set totem's weekly use count.
    void CheckTotemBonuses();
    // Grants the queued weekly bonuses (the weekly bonus panel takes them off the list).
    void GiveWeeklyTotemBonusesImmediately();

    // ---- deadlines: whole seconds since 1970 on the server clock, saturated at the largest int ----
    void SetNewNextWeeklyHuntAvailableTime();
    // The treasure's next time: the next local midnight.
    void SetNewNextTreasureAvailableTime(Gval::THEME theme);
    // The boss comes now, when three themes or more are open and the boss is due by chance.
    void TrySetBossImmediatelyAvailable(Gval::THEME theme);
    // now + seconds in 64 bits, cut to the largest int (a deadline past 2038 never reads as passed).
    static int DeadlineAfter(std::int64_t seconds);
    // The server clock in 64 bits.
    static std::int64_t ServerNow();

ProgressAsset::ProgressTargetsAndRewards GetCurrentActiveWeeklyHunt() const;

    // ---- bosses ----
    // The boss's cool-down: "Boss_NextAvailableTime_" + theme = now + BossAvailableAfterTimeInSeconds.
    void SetNewNextBossAvailableTime(Gval::THEME theme);
    // Marks the boss beaten this week, unless the week's hunt is already claimed.
    void SetBossDefeated(Gval::GLOBALTYPE globalType);
    // Bosses beaten this week, or -2 once the hunt is claimed.
    int GetBossDefeatedCount() const;
    // The six fear meters and the weekly fear challenge back to 0.
    void ResetFearFactorProgress();

private:
    // The composed per-theme slot ("Boss_NextAvailableTime_" + theme), refused with a log line.
    static std::optional<UserData::IntValues> themeSlot(const char* prefix, Gval::THEME theme);
    // The login calendar after the new day: the home view's queue or the calendar panel.
    void OfferLoginCalendar();
};
