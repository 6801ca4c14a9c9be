#pragma once
// The task manager: the theme missions, the daily events and the weekly missions.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskBase.h"

class TaskHandler : public engine::Behaviour {
public:
    struct TaskList {
        std::vector<TaskBase::Task> tasks;
    };

    static inline engine::Ref<TaskHandler> instance;

    TaskList dailyPlayerEventTasks;
    TaskList weeklyPlayerEventTasks;
    TaskList ThemeBasedTasks;
    std::string DailyWord;
    bool GamePlay_ThemeBasedTasksEnabled = false;

    void awake() override;
    void onDestroy() override;

    // When the game-services account is signed in, activates the platform and authenticates its
    // local user.
    void ActivateGooglePlayGamesSocialPlatform();

    // The answer to the "WeeklyMissions" engagement: ends the frame controller's wait. A malformed
    // answer (no "parameters" object) empties the weekly list and turns the weekly hunt off in the
    // default theme.
    void EngagementHandlerWeeklyMissions(const nlohmann::json& answer);
    // The answer to the "DailyEvent" engagement. One without "eventParams" or "parameters" changes
    // nothing; the daily events built from a full answer come with the daily events themselves.
    void EngagementHandlerDailyEvents(const nlohmann::json& answer);

    // The current weekly-hunt step: the series at the slot WeeklyHuntsProgressAssetIndex, its step at
    // WeeklyHuntsProgressIndex. Its first task names the hunted kind. An index outside the authored
    // series gives an empty step.
    ProgressAsset::ProgressTargetsAndRewards GetCurrentActiveWeeklyHunt() const;
};
