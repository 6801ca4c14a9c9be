#pragma once
// An authored skill: what a boost, item, totem or ability does when it runs, and its numbers.

#include "engine/content/Asset.h"

class SkillAsset : public engine::Asset {
public:
    float duration = 0;      // seconds for timed skills
    float effectRadius = 0;  // e.g. the radius of the koin pull
};
