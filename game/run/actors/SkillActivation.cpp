/*
 * Builds the record of one skill use, with its time left taken from the skill.
 */
#include "game/run/actors/SkillActivation.h"

#include "engine/scene/GameObject.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/progression/SkillAsset.h"

SkillActivation::SkillActivation(std::shared_ptr<SkillAsset> skill, std::shared_ptr<ItemAsset> item)
    : skillAsset(std::move(skill)), itemAsset(std::move(item)) {
    // The member is read because the parameter has been moved from and is empty by now.
    if (skillAsset) currentDuration = skillAsset->duration;
}
