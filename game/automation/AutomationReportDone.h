#pragma once
// The last step of a scripted run: would report the run's result. The automation is switched
// off: the step writes an error line and ends.

#include <string>

#include "game/automation/BaseSkill.h"

class AutomationReportDone : public BaseSkill {
public:
    bool BlockExecution() const override;
    bool IndentUI() const override;
    engine::Routine DoExecution(Activation activation) override;

    // The result text of a test id.
    static std::string GetResults(int id);
};
