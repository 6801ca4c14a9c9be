/*
 * Registers the fields an authored skill is loaded with and builds skills made in code, both
 * filling the same plain data.
 */
#include "game/progression/SkillAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(SkillAsset) {
    t.base<engine::Asset>();
    t.field("skillType", &SkillAsset::skillType);
    t.field("duration", &SkillAsset::duration);
    t.field("effectDamage", &SkillAsset::effectDamage);
    t.field("effectRadius", &SkillAsset::effectRadius);
    t.field("val1", &SkillAsset::val1);
    t.field("effectPrefabs", &SkillAsset::effectPrefabs);
    t.field("passiveSkill", &SkillAsset::passiveSkill);
}

// The whole-number duration is stored as float; the effect prefab and passive flag keep their
// header defaults.
SkillAsset::SkillAsset(Gval::SKILLTYPE type, int duration, float effectDamage, float effectRadius, float val1)
    : skillType(type), duration(float(duration)), effectDamage(effectDamage), effectRadius(effectRadius), val1(val1) {}
