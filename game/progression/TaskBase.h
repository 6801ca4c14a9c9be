#pragma once
// Missions, daily and weekly events and achievements: one task record each.

#include "game/frame/Gval.h"
#include "game/playerdata/UserData.h"

class TaskBase {
public:
    // One mission or event. progress is 0 or more while open, -1 completed and unclaimed,
    // -2 claimed.
    class Task {
    public:
        Gval::TaskType taskType = Gval::TaskType::NONE;
        Gval::GLOBALTYPE targetGType = Gval::GLOBALTYPE::None;
        int completionMax = 0;
        UserData::IntValues userDataType = UserData::IntValues::None;  // the progress slot
        int progress = 0;
        bool completed = false;
    };
};
