/*
 * Registers the group's fields for loading by name, looks up steps by index and starts test runs
 * through SkillExecuter.
 */
#include "game/automation/SkillGroup.h"

#include "engine/scene/TypeRegistry.h"
#include "game/automation/BaseSkill.h"
#include "game/automation/ItemAsset.h"
#include "game/automation/SkillExecuter.h"

ENGINE_REGISTER(SkillGroup) {
    t.field("Action", &SkillGroup::Action);
    t.field("GlobalTypeFlags", &SkillGroup::GlobalTypeFlags);
    t.field("Skills", &SkillGroup::Skills);
    t.field("CreationSkillType", &SkillGroup::CreationSkillType);
}

std::shared_ptr<BaseSkill> SkillGroup::GetSkillAt(int index) const {
    // An empty list gives null even for index 0, since 0 >= 0 already holds.
    if (index < 0 || size_t(index) >= Skills.size()) return nullptr;
    return Skills[size_t(index)];
}

engine::RoutineHandle SkillGroup::PerformTest() const {
    // The copy has its own list but shares the step objects, so an edit to a step still shows
    // through it.
    return AutomationSkillExecuter::SkillExecuter::PerformSkillGroupTestRun(std::make_shared<SkillGroup>(*this), nullptr, 0);
}
