#include "game/automation/BaseSkill.h"

#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/automation/SkillActivation.h"

ENGINE_REGISTER(BaseSkill) {
    t.base<engine::Asset>();
    t.field("Enabled", &BaseSkill::Enabled);
    t.field("_BlockExecution", &BaseSkill::_BlockExecution);
}

bool BaseSkill::BlockExecution() const { return _BlockExecution; }

bool BaseSkill::IndentUI() const { return BlockExecution(); }

void BaseSkill::SkillExecutionEnded(Activation activation) {
    if (activation) activation->ExecutionEnded = true;
}

engine::Routine BaseSkill::Execute(Activation activation, engine::Behaviour* runner) {
    // keeps a loaded step alive until its wrapper is done, whatever happens to its group meanwhile
    std::shared_ptr<BaseSkill> keep = weak_from_this().lock();
    const bool block = BlockExecution();
    engine::Routine routine = DoExecution(activation);
    engine::RoutineHandle handle = runner->startRoutine(std::move(routine));
    if (block) co_await handle;
    // a non-blocking step counts as ended for the list while its routine may still run
    SkillExecutionEnded(activation);
}

engine::RoutineHandle BaseSkill::PerformSkill(Activation activation, engine::Behaviour& runner) {
    engine::Routine wrapper = Execute(std::move(activation), &runner);
    return runner.startRoutine(std::move(wrapper));
}
