/*
 * Moves both by-value strings into the members, sparing a second copy.
 */
#include "game/automation/SkillMetaAttribute.h"

#include <utility>

SkillMetaAttribute::SkillMetaAttribute(std::string category, std::string skillName)
    : Category(std::move(category)), SkillName(std::move(skillName)) {}
