#include "game/progression/TaskBase.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(TaskBase::Task, "TaskBase::Task") {
    using T = TaskBase::Task;
    t.field("taskType", &T::taskType);
    t.field("targetGType", &T::targetGType);
    t.field("completionMax", &T::completionMax);
    t.field("userDataType", &T::userDataType);
    t.field("progress", &T::progress);
    t.field("completed", &T::completed);
}
