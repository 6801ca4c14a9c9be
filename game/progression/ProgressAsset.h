#pragma once
// An authored progress series: the theme progress steps, or one weekly hunt's weeks.

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "game/base/ThemeFlow.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/TaskBase.h"

class ProgressAsset : public engine::Asset {
public:
    // One step: its tasks, the theme flow it runs and its reward.
    struct ProgressTargetsAndRewards {
        std::vector<std::shared_ptr<TaskBase::Task>> tasks;  // shared with the run's theme missions
        // The step's theme flow; its first entry names the theme the step belongs to.
        std::vector<ThemeFlowEntry> themeFlow;
        RewardsAsset::RewardInfo reward;
    };

    std::vector<ProgressTargetsAndRewards> progressTargets;
};
