#pragma once
// An authored progress series: the theme progress steps, or one weekly hunt's weeks.

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/TaskBase.h"

class ProgressAsset : public engine::Asset {
public:
    // One step: its tasks, the theme flow it runs and its reward.
    struct ProgressTargetsAndRewards {
        std::vector<std::shared_ptr<TaskBase::Task>> tasks;  // shared with the run's theme missions
        // The step's theme flow. Plain values for now: the level template's theme-flow entries
        // take their place once the level templates exist.
        std::vector<int> themeFlow;
        RewardsAsset::RewardInfo reward;
    };

    std::vector<ProgressTargetsAndRewards> progressTargets;
};
