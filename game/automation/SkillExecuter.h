#pragma once
// Runs skill groups: every step in list order, waiting for blocking steps and starting the others
// beside the list. Its operations are class-level; their routines run on one executer component
// that it makes on a kept object ("Skill Executer"), so a run goes on across scene loads and ends
// when that object is destroyed.

#include <memory>

#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ObjectGlobalInfo;
class SkillGroup;
namespace AutomationItemAsset {
class ItemAsset;
}

namespace AutomationSkillExecuter {

class SkillExecuter : public engine::Behaviour {
public:
    // The name of the object a test run acts from; found or made when the run starts.
    static constexpr const char* testObjectName = "Skill Group Test Object";

    // A test run of the group: every step from the test object; then it waits, a frame at a
    // time, until the non-blocking steps have ended.
    static engine::RoutineHandle PerformSkillGroupTestRun(std::shared_ptr<SkillGroup> skillGroup,
                                                          std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset,
                                                          int level);
    // Runs the group from the source; a step that sets StopExecution ends the run after it.
    static engine::RoutineHandle ActivateItemAssetSkills(ObjectGlobalInfo* source, std::shared_ptr<SkillGroup> skillGroup,
                                                         std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset,
                                                         int level);

    // The executer whose routines the runs use; made on first use and again once destroyed.
    static SkillExecuter* runner();

private:
    engine::Routine ExecuteSkillGroup(engine::Ref<ObjectGlobalInfo> source, std::shared_ptr<SkillGroup> skillGroup,
                                      std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset, int level,
                                      bool testRun = false);
    engine::Routine ExecuteSkillGroupTest(std::shared_ptr<SkillGroup> skillGroup,
                                          std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset, int level);

    static inline engine::Ref<SkillExecuter> runner_;
};

} // namespace AutomationSkillExecuter
