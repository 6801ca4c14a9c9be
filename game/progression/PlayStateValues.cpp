#include "game/progression/PlayStateValues.h"

#include <algorithm>

#include "game/progression/ItemAsset.h"

void PlayStateValues::AddWeeklyTotemBonusToClaim(const std::shared_ptr<ItemAsset>& item) {
    if (!item) return;
    if (!WeeklyBonusRewardsList) WeeklyBonusRewardsList = std::make_shared<std::vector<std::shared_ptr<ItemAsset>>>();
    for (const auto& e : *WeeklyBonusRewardsList)
        if (e && e->globalType == item->globalType) return;
    WeeklyBonusRewardsList->push_back(item);
}

void PlayStateValues::RemoveWeeklyTotemBonusToClaim(const std::shared_ptr<ItemAsset>& item) {
    if (!WeeklyBonusRewardsList || !item) return;
    auto& list = *WeeklyBonusRewardsList;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->globalType == item->globalType; });
    if (it != list.end()) list.erase(it);
}
