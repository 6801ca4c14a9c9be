#pragma once
// A step that would wait until a menu panel is shown. The automation is switched off: the step
// writes an error line and ends.

#include "game/automation/BaseSkill.h"
#include "game/base/Gval.h"

class AutomationWaitMenuPanelActiveSkill : public BaseSkill {
public:
    Gval::GUIPANEL PanelType = Gval::GUIPANEL::None;
    float TimeoutSeconds = 20;

    bool BlockExecution() const override;
    bool IndentUI() const override;
    engine::Routine DoExecution(Activation activation) override;
};
