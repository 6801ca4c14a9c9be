/*
 * Builds the record that one step's run shares with its runner.
 */
#include "game/automation/SkillActivation.h"

#include <utility>

#include "game/automation/ItemAsset.h"
#include "game/automation/SkillGroup.h"

namespace AutomationSkillActivation {

// The activation shares ownership of item and group; level, positions and flags keep their
// defaults until the caller sets them.
SkillActivation::SkillActivation(ObjectGlobalInfo* source, std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset,
                                 std::shared_ptr<SkillGroup> skillGroup, int skillIndex)
    : SourceGlobalInfo(source), MyItemAsset(std::move(itemAsset)), MySkillGroup(std::move(skillGroup)),
      SkillIndex(skillIndex) {}

} // namespace AutomationSkillActivation
