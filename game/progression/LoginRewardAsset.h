#pragma once
// The authored asset of the login calendar's rewards. The meta progression fills in its fields.

#include "engine/content/Asset.h"
#include "game/frame/Gval.h"

class LoginRewardAsset : public engine::Asset {
public:
    // What one day of the calendar gives.
    struct LoginReward {
        Gval::GLOBALTYPE GlobalType = Gval::GLOBALTYPE::None;
        int GainAmount = 0;
    };
};
