/*
 * Moves mission progress from the live lists of TaskHandler towards storage, along two separate
 * paths. One fills integer slots of the record the caller passes in, the other hands the theme
 * missions to PlayerProgress in a single call. Neither path keeps state of its own, and both
 * return without a change when an object they need is absent.
 */
#include "game/progression/TaskProgressSave.h"

#include "game/base/AppState.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"

namespace {

// Only a value that differs is written, so that a record without news stays without changes.
void keep(UserData& record, UserData::IntValues slot, int value) {
    if (slot != UserData::IntValues::None && record.getInt(slot) != value) record.setInt(slot, value);
}

} // namespace

void TaskProgressSave::CopyTaskProgressIntoRecord(UserData& record) {
    if (!PacketHandler::DDNAResponseReceived) return;
    TaskHandler* handler = TaskHandler::instance.get();
    if (!handler) return;
    using IV = UserData::IntValues;
    if (handler->playerTasks) {
        // Slots go by position in the list: entry 0 writes TaskProgress1. A null entry 1 leaves
        // TaskProgress2 as it was and does not shift entry 2.
        const IV slots[] = {IV::TaskProgress1, IV::TaskProgress2, IV::TaskProgress3};
        const auto& tasks = handler->playerTasks->tasks;
        for (size_t i = 0; i < tasks.size() && i < 3; ++i)
            if (tasks[i]) keep(record, slots[i], tasks[i]->progress);
    }
    // a task without a slot (the fourth and later) keeps its progress in memory only
    if (handler->dailyPlayerEventTasks)
        for (const auto& task : handler->dailyPlayerEventTasks->tasks)
            if (task) keep(record, task->userDataType, task->progress);
}

void TaskProgressSave::SaveThemeMissionsBeforePause() {
    PlayerProgress* progress = PlayerProgress::current();
    TaskHandler* handler = TaskHandler::instance.get();
    if (!progress || !handler || !handler->ThemeBasedTasks) return;
    if (AppState::gameState != Gval::GAMESTATE::Game) return;
    const Gval::THEME theme = progress->GetSelectedTheme();
    if (theme == Gval::THEME::MINE) return;
    progress->SaveThemeBasedTaskValuesToDataBase(theme, handler->ThemeBasedTasks->tasks);
}
