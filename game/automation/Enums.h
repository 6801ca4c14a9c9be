#pragma once
// Enumerations of the skill automation runner. The member names are written in authored step
// assets, so they stay exactly as declared.

#include "engine/core/EnumNames.h"

class Enums {
public:
    // what a check step looks at
    ENGINE_NESTED_ENUM(AutomationCheckType, int,
        None = 0,
        DatabaseOpen = 1,
        InitSceneAndResload = 2,
        ConnectedToServer = 3,
        LoadingScreenDone = 4,
        Currency1Amount = 10,
        Currency2Amount = 11,
        PlayerDead = 12,
        SetTimescale = 13);

    // how a check step compares its value
    ENGINE_NESTED_ENUM(StringComparisonType, int,
        None = 0,
        Equals = 1,
        Less = 2,
        LessEqual = 3,
        Greater = 4,
        GreaterEqual = 5,
        StartsWith = 6,
        EndsWidth = 7,
        Contains = 8);
};
