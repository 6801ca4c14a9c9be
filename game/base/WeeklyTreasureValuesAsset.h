#pragma once
// The koin value of each treasure kind, as a multiplier of the tuning table's base value.

#include <vector>

#include "engine/content/Asset.h"
#include "game/base/Gval.h"

class WeeklyTreasureValuesAsset : public engine::Asset {
public:
    struct WeeklyTreasureValues {
        Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;  // a treasure kind
        int KoinMultiplier = 0;
    };

    std::vector<WeeklyTreasureValues> WeeklyTreasureValuesArray;

    // KoinMultiplier of the first entry with the kind; 1 when none.
    int GetMultiplier(Gval::GLOBALTYPE kind) const;
    // The base koin value × GetMultiplier; 1 without a registry or tuning table.
    int GetTreasureValueMultiplied(Gval::GLOBALTYPE kind) const;
};
