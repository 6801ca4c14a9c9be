#pragma once
// The hook through which the game would report that a start-up or run phase was reached; the
// automation is switched off, so it does nothing.

#include "game/automation/Enums.h"

class Automation {
public:
    void PhaseDone(Enums::AutomationCheckType checkType);
};
