#pragma once
// The authored in-game totem achievements that the achievements panel lists: each a task whose
// target is a totem kind, with the item shown for it.

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "game/progression/TaskBase.h"

class ItemAsset;

class AchievementsAsset : public engine::Asset {
public:
    struct AchievementInfo {
        std::shared_ptr<TaskBase::Task> achievement;
        std::shared_ptr<ItemAsset> achievementAsset;
    };

    std::vector<AchievementInfo> AchievementInfos;
};
