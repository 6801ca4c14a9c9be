#pragma once
// The base of every automation step: an authored data asset. A skill group runs its steps one
// after another; a blocking step holds the list until its routine ends, a non-blocking one runs
// beside it.

#include <memory>

#include "engine/content/Asset.h"
#include "engine/loop/Routine.h"

namespace engine {
class Behaviour;
}
namespace AutomationSkillActivation {
class SkillActivation;
}

class BaseSkill : public engine::Asset, public std::enable_shared_from_this<BaseSkill> {
public:
    using Activation = std::shared_ptr<AutomationSkillActivation::SkillActivation>;

    bool Enabled = true;           // authored switch; the runner does not read it
    bool _BlockExecution = false;  // the base answer of BlockExecution

    // Whether the list waits for this step.
    virtual bool BlockExecution() const;
    // Indentation hint for step lists in editors.
    virtual bool IndentUI() const;
    // The step's own routine.
    virtual engine::Routine DoExecution(Activation activation) = 0;
    // Called by the wrapper once the step is over for the list: marks the activation ended.
    virtual void SkillExecutionEnded(Activation activation);

    // The wrapper: starts the step's routine on the runner, waits for it when the step blocks,
    // then calls SkillExecutionEnded. Runs on the runner it is given.
    engine::Routine Execute(Activation activation, engine::Behaviour* runner);
    // Starts the wrapper on the runner's routines (resumed in the frame's routine phase).
    engine::RoutineHandle PerformSkill(Activation activation, engine::Behaviour& runner);
};
