#pragma once
// A vehicle's or character's upgrade table: one row per level; its length is the number of levels.

#include <vector>

#include "engine/content/Asset.h"

class UpgradeAsset : public engine::Asset {
public:
    struct UpgradeStats {
        int PointsToUpgrade = 0;  // upgrade points needed for the next level
        int Health = 0;           // the vehicle's health at this level
        int SlotCount = 0;        // item slots at this level
    };

    std::vector<UpgradeStats> Stats;
};
