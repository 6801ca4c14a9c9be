#pragma once
// The authored asset of the login calendar's rewards: one entry per calendar week, in order, each
// with the five days' rewards. The new-week rule counts its weeks.

#include <vector>

#include "engine/content/Asset.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"

class LoginRewardAsset : public engine::Asset {
public:
    // What one day of the calendar gives: koins, prize tokens, a vehicle or part rarity or an item.
    struct LoginReward {
        Gval::GLOBALTYPE GlobalType = Gval::GLOBALTYPE::None;
        Loc::ID LocId = Loc::ID::loc_none;  // not read
        int GainAmount = 0;                 // koins, tokens or items; 0 or less shows no number
        bool Available = false;             // not read
    };
    // One calendar week: entries 0 to 4 are its five days.
    struct WeeklyLoginRewards {
        std::vector<LoginReward> loginRewards;
    };

    std::vector<WeeklyLoginRewards> LoginRewards;
};
