#pragma once
// An authored list of steps that an item runs for one of its actions.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "game/base/Gval.h"

class BaseSkill;

class SkillGroup {
public:
    Gval::ITEMACTION Action = Gval::ITEMACTION::None;
    std::int32_t GlobalTypeFlags = -1;
    std::vector<std::shared_ptr<BaseSkill>> Skills;  // each {"$asset": path} of a step asset
    std::string CreationSkillType = "BaseSkill";     // the step type editors create; not read by the runner

    // The step at the index; none outside the list.
    std::shared_ptr<BaseSkill> GetSkillAt(int index) const;
    // A test run of the group (a copy of it, so the run keeps what it was started with), with no
    // item asset at level 0.
    engine::RoutineHandle PerformTest() const;
};
