#pragma once
// An authored number that grows with a level: a base value and how it rises per level.

#include "engine/core/EnumNames.h"

struct LevelableFloat {
    ENGINE_NESTED_ENUM(LEVELINGTYPE, int,
        Percentage = 0,
        Flat = 1,
        Exponential = 2);

    float Value = 0;
    LEVELINGTYPE LevelingType = LEVELINGTYPE::Percentage;
    float LevelingValue = 0;

    // Percentage: Value + level × Value × LevelingValue / 100. Flat: Value + level × LevelingValue.
    // Exponential: Value + Value × (1 + LevelingValue / 100) ^ level, so level 0 gives twice Value.
    // Any other type: Value.
    float GetValueAtLevel(int level) const;
};
