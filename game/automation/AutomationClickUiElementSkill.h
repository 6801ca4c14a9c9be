#pragma once
// A step that would click the user-interface element showing a text, after a random delay and at
// a random point inside it. The automation is switched off: the step writes an error line and ends.

#include <string>

#include "game/automation/BaseSkill.h"
#include "game/base/Loc.h"

class AutomationClickUiElementSkill : public BaseSkill {
public:
    Loc::ID UIElementType = Loc::ID::loc_none;
    std::string UIElementArg1;
    float TimeoutSeconds = 10;
    float ClickDelaySecondsMin = 2;
    float ClickDelaySecondsMax = 2;
    float ClickDelayChance = 0.75f;
    float NormalizedClickPosMinX = 0.02f;
    float NormalizedClickPosMaxX = 0.98f;
    float NormalizedClickPosMinY = 0.02f;
    float NormalizedClickPosMaxY = 0.98f;

    bool BlockExecution() const override;
    bool IndentUI() const override;
    engine::Routine DoExecution(Activation activation) override;
};
