#include "game/progression/RewardsAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(RewardsAsset::RewardInfo, "RewardsAsset::RewardInfo") {
    t.field("random_items", &RewardsAsset::RewardInfo::random_items);
}

ENGINE_REGISTER(RewardsAsset) {
    t.base<engine::Asset>();
    t.field("rewardInfos", &RewardsAsset::rewardInfos);
}
