#pragma once
// Hands a reward to the reward claim panel: the reward itself and the name of the claim's source
// ("missions", "dailycalendarlogin", "thememissions" ...). Made from its template
// "Prefabs/General/RewardClaimData".

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/progression/RewardsAsset.h"

class RewardClaimData : public engine::Behaviour {
public:
    std::shared_ptr<RewardsAsset::Reward> currentReward = std::make_shared<RewardsAsset::Reward>();
    std::string reward_arg;
};
