/*
 * Keeps a single task's count, completion state and texts. While a task runs, progress is a count
 * capped at its maximum; when an event is done the field holds a negative marker instead, so
 * readers must test the sign before treating it as a count. Completing a task during a run also
 * calls the HUD hooks of TaskHandler and queues a panel for the home view. The two text methods
 * only read the task.
 */
#include "game/progression/TaskBase.h"

#include <algorithm>
#include <optional>

#include "engine/content/Resources.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/SkillAsset.h"
#include "game/services/Analytics.h"

ENGINE_REGISTER_AS(TaskBase::Task, "TaskBase::Task") {
    using T = TaskBase::Task;
    t.field("taskType", &T::taskType);
    t.field("targetGType", &T::targetGType);
    t.field("targetRewardType", &T::targetRewardType);
    t.field("descriptionID", &T::descriptionID);
    t.field("completionMax", &T::completionMax);
    t.field("userDataType", &T::userDataType);
    t.field("progress", &T::progress);
    t.field("taskid", &T::taskid);
    t.field("completed", &T::completed);
    t.field("claimed", &T::claimed);
}

ENGINE_REGISTER(TaskBase) {
    t.base<engine::Asset>();
}

void TaskBase::Task::setCurrentProgress(int value) { progress = std::min(value, completionMax); }

// Adds to whatever progress holds: 8 plus 5 with a maximum of 10 gives 10, but a marker of -1 plus
// 3 would give 2 and lose the marker. Callers must keep marked tasks away.
void TaskBase::Task::addToCurrentProgress(int progressToAdd) {
    progress = std::min(progress + progressToAdd, completionMax);
}

// The index is ignored; only the flag changes and progress keeps its value.
void TaskBase::Task::setClaimed(int) { claimed = true; }

void TaskBase::Task::setCompleted(int taskIndex) {
    // Set before the list is examined below, so the mission finishing now counts as done when it
    // is the last one.
    completed = true;
    if (AppState::gameState != Gval::GAMESTATE::Game) return;
    TaskHandler* handler = TaskHandler::instance.get();
    // Outside a run, or without a handler and its theme list, the flag is the only effect.
    if (!handler || !handler->ThemeBasedTasks) return;
    const auto& tasks = handler->ThemeBasedTasks->tasks;
    const TaskHudHooks& hud = TaskHandler::hudHooks;
    // the last of the theme's missions: the all-missions toast first, its own after it
    if (TaskHandler::areAllTasksCompleted(tasks)) {
        if (hud.allMissionsCompleted) hud.allMissionsCompleted();
        TaskHandler::queueHomeViewPanel(Gval::GUIPANEL::MenuCanvas_themeinfo);
    }
    // The toast takes its kind from the list entry at the index, so the index must be this task's
    // own place in ThemeBasedTasks. An index outside the list shows no toast.
    if (hud.missionCompleted && taskIndex >= 0 && size_t(taskIndex) < tasks.size() && tasks[size_t(taskIndex)])
        hud.missionCompleted(tasks[size_t(taskIndex)]->taskType);
}

void TaskBase::Task::SetEventCompletedAndUnclaimed() {
    // The marker replaces the count, which makes TaskHandler::UpdateEventProgress refuse later
    // additions.
    progress = int(TaskProgressMarker::COMPLETED_UNCLAIMED);
    completed = true;
    // Counted for the session wherever the event finishes; everything after the next test happens
    // in a run only.
    if (Analytics::Analytics_Session) Analytics::Analytics_Session->event_completed += 1;
    if (AppState::gameState != Gval::GAMESTATE::Game) return;

    std::shared_ptr<engine::Sprite> picture;
    Gval::GUIPANEL panel = Gval::GUIPANEL::MenuCanvas_events;
    switch (taskType) {
    case Gval::TaskType::COLLECTLETTERS: {
        // The letters event shows the day's reward vehicle. Its stored number is turned into an
        // enum name to form the path, as Vehicle_Formula gives "VehicleIcons/Vehicle_Formula";
        // without user data the number is 0.
        int vehicle = AppState::userData()
                          ? AppState::userData()->getInt(UserData::IntValues::DailyRewardVehicle)
                          : 0;
        picture = engine::Resources::load<engine::Sprite>("VehicleIcons/" + engine::enumName(Gval::GLOBALTYPE(vehicle)));
        break;
    }
    case Gval::TaskType::COLLECTMAPPEACES:
        picture = TaskHandler::runSprite(ResLoad::PreloadedGameResourceId::map_MINE);
        panel = Gval::GUIPANEL::MenuCanvas_weekly_missions;
        break;
    case Gval::TaskType::COLLECTBOOSTTYPES:
        picture = engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(targetGType));
        break;
    // Other kinds leave the picture null, and the hook is still called with it.
    default: break;
    }
    // the daily theme task shows no toast
    if (taskType != Gval::TaskType::DAILYTHEME && TaskHandler::hudHooks.eventCompleted)
        TaskHandler::hudHooks.eventCompleted(picture);
    TaskHandler::queueHomeViewPanel(panel);

    // the hub's menu button gets its badge, and the progress report goes out
    if (TaskHandler::menuHooks.badgeMenuButton) TaskHandler::menuHooks.badgeMenuButton();
    // A default-made record stands in when no session statistics exist, so the report is sent in
    // either case.
    Analytics::SessionStatisticsProgress spare;
    Analytics::sendProgressAnalytics(Analytics::Analytics_SessionStatisticsProgress
                                         ? *Analytics::Analytics_SessionStatisticsProgress
                                         : spare);
}

// The text depends on taskType alone: descriptionID is not read, and neither the target nor the
// maximum is put into the text here.
std::string TaskBase::Task::getDescription() const {
    using L = Loc::ID;
    switch (taskType) {
    case Gval::TaskType::REACHDISTANCE: return Loc::getString(L::text_task_reachdistance);
    case Gval::TaskType::KNOCKOUTHUNTERS: return Loc::getString(L::text_task_knockouthunters);
    case Gval::TaskType::GETSCORE: return Loc::getString(L::text_task_getscore);
    case Gval::TaskType::COLLECTKOINS: return Loc::getString(L::text_task_collectkoins);
    case Gval::TaskType::THROWHUNTERS: return Loc::getString(L::text_task_throwhunters);
    case Gval::TaskType::DESTROYOBJECTWITHTHROWNHUNTER:
        return Loc::getString(L::text_task_destroyobjectswiththrownhunters);
    case Gval::TaskType::DESTROYOBJECTS: return Loc::getString(L::text_task_destroyobjects);
    case Gval::TaskType::COLLECTPOWERUPS: return Loc::getString(L::text_task_collectpowerups);
    case Gval::TaskType::DAILYTHEME: return Loc::getString(L::text_task_crashphotos);
    default: return "";
    }
}

std::string TaskBase::Task::getRewardDescription(const std::vector<std::shared_ptr<ItemAsset>>& asset) const {
    using GT = Gval::GLOBALTYPE;
    using L = Loc::ID;
    // the bonus of the reward kind: stat 0's skill amount, in whole numbers
    auto bonus = [&]() -> std::optional<std::string> {
        // The first item of the kind decides, even if it has no stat or skill: it then yields "0".
        // Only a list without the kind yields no value, which the cases below turn into "GET
        // BONUS".
        for (const auto& item : asset) {
            if (!item || item->globalType != targetRewardType) continue;
            float value = 0;
            if (!item->stats.empty() && item->stats[0].skillAsset) value = item->stats[0].skillAsset->effectDamage;
            // No decimals are kept, so an amount of 25 appears as "+25%" in the score and power-up
            // texts and 2 as "X2" for koins.
            return engine::formatFixed(value, 0);
        }
        return std::nullopt;
    };
    switch (targetRewardType) {
    case GT::Bonus_Score_Increase_01: {
        const auto v = bonus();
        return v ? Loc::getString(L::text_score) + "\n+" + *v + "%" : "GET BONUS";
    }
    case GT::Bonus_Koin_Increase_01:
    case GT::Bonus_Koin_Increase_02: {
        const auto v = bonus();
        return v ? "KOINS\nX" + *v : "GET BONUS";
    }
    case GT::Bonus_Powerup_Increase_01: {
        const auto v = bonus();
        return v ? Loc::getString(L::text_poweruptime) + "\n+" + *v + "%" : "GET BONUS";
    }
    case GT::VehiclePart_RARE: return Loc::getString(L::text_rarity_RARE) + "\nPART!";
    case GT::VehiclePart_EPIC: return Loc::getString(L::text_rarity_EPIC) + "\nPART!";
    case GT::VehiclePart_LEGENDARY: return Loc::getString(L::text_rarity_LEGENDARY) + "\nPART!";
    default: return "";
    }
}
