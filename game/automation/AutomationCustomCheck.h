#pragma once
// A step that would wait until a game value compares as asked with CheckValue. The automation is
// switched off: the step writes an error line and ends.

#include <string>

#include "game/automation/BaseSkill.h"
#include "game/automation/Enums.h"

class AutomationCustomCheck : public BaseSkill {
public:
    Enums::AutomationCheckType MyCheckType = Enums::AutomationCheckType::None;
    Enums::StringComparisonType MyComparisonType = Enums::StringComparisonType::None;
    std::string CheckValue;
    float MaxWaitTimeSeconds = 5;
    int MinWaitTimeFrames = 15;
    bool PrintOk = false;
    bool PrintTimeWaited = true;
    bool ErrorPrinted = false;
    bool CallbackFlag = false;

    bool BlockExecution() const override;
    bool IndentUI() const override;
    engine::Routine DoExecution(Activation activation) override;
};
