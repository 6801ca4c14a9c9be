#pragma once
// An authored list of tasks: the general missions, the daily events, the weekly missions or the
// current theme's missions.

#include <memory>
#include <vector>

#include "game/progression/TaskBase.h"

class PlayerTasks : public TaskBase {
public:
    std::vector<std::shared_ptr<TaskBase::Task>> tasks;  // an entry may be empty

    // Into the first empty entry, else appended.
    void AddTask(std::shared_ptr<TaskBase::Task> task);
};
