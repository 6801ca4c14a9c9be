#include "game/progression/LoginRewardAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(LoginRewardAsset::LoginReward, "LoginRewardAsset::LoginReward") {
    using R = LoginRewardAsset::LoginReward;
    t.field("GlobalType", &R::GlobalType);
    t.field("LocId", &R::LocId);
    t.field("GainAmount", &R::GainAmount);
    t.field("Available", &R::Available);
}

ENGINE_REGISTER_AS(LoginRewardAsset::WeeklyLoginRewards, "LoginRewardAsset::WeeklyLoginRewards") {
    t.field("loginRewards", &LoginRewardAsset::WeeklyLoginRewards::loginRewards);
}

ENGINE_REGISTER(LoginRewardAsset) {
    t.base<engine::Asset>();
    t.field("LoginRewards", &LoginRewardAsset::LoginRewards);
}
