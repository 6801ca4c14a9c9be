#pragma once
// An authored skill: what a boost, item, totem or ability does when it runs, and its numbers.

#include "engine/content/Asset.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"

class SkillAsset : public engine::Asset {
public:
    SkillAsset() = default;
    // A skill made in code rather than authored.
    SkillAsset(Gval::SKILLTYPE type, int duration, float effectDamage, float effectRadius, float val1);

    Gval::SKILLTYPE skillType = Gval::SKILLTYPE::None;  // what the skill does
    float duration = 0;      // seconds for timed skills; a distance in world units for the underground boost
    float effectDamage = 0;  // an amount: a bonus, shield hits, extra koins or score
    float effectRadius = 0;  // the koin pull's radius, a jump start's distance, the picture bonus's use limit
    float val1 = 0;          // a speed change, health gain, repair interval or shot interval
    ResLoad::EffectPrefabs effectPrefabs = ResLoad::EffectPrefabs::None;  // the repair's and shooters' effect
    bool passiveSkill = false;  // authored; nothing reads it
};
