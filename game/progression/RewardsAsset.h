#pragma once
// The authored gacha and mystery-box reward table.

#include <vector>

#include "engine/content/Asset.h"
#include "game/frame/Gval.h"

class RewardsAsset : public engine::Asset {
public:
    // One row of the table; random_items are the item kinds the row can give.
    struct RewardInfo {
        std::vector<Gval::GLOBALTYPE> random_items;
    };

    std::vector<RewardInfo> rewardInfos;
};
