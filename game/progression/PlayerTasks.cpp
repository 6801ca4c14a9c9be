/*
 * Registers the task list on top of TaskBase and adds tasks to it.
 */
#include "game/progression/PlayerTasks.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(PlayerTasks) {
    t.base<TaskBase>();
    t.field("tasks", &PlayerTasks::tasks);
}

void PlayerTasks::AddTask(std::shared_ptr<TaskBase::Task> task) {
    // Reusing a gap leaves every other entry at its index.
    for (auto& entry : tasks) {
        if (!entry) {
            entry = std::move(task);
            return;
        }
    }
    tasks.push_back(std::move(task));
}
