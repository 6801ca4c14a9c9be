#pragma once
// One run of one step of a skill group: who runs it, where, at which level, and the flags
// through which the step and the runner talk to each other.

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/run/actors/ObjectGlobalInfo.h"

class SkillGroup;
namespace AutomationItemAsset {
class ItemAsset;
}

namespace AutomationSkillActivation {

class SkillActivation {
public:
    SkillActivation(ObjectGlobalInfo* source, std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset,
                    std::shared_ptr<SkillGroup> skillGroup, int skillIndex);

    engine::Ref<engine::GameObject> Instance;   // an object the step made, if any
    engine::Ref<ObjectGlobalInfo> TargetGlobalInfo;
    engine::Ref<ObjectGlobalInfo> SourceGlobalInfo;
    engine::Vector3 ActivationPosition;
    engine::Vector3 TargetPosition;
    std::shared_ptr<AutomationItemAsset::ItemAsset> MyItemAsset;
    std::shared_ptr<SkillGroup> MySkillGroup;
    int SkillIndex = 0;
    int Level = 0;
    bool VisualOnly = false;
    bool ExecutionEnded = false;  // the step's wrapper has finished
    bool StopExecution = false;   // a step asks the group run to stop
};

} // namespace AutomationSkillActivation
