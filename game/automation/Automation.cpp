/*
 * Accepts a phase report and returns at once, changing nothing.
 */
#include "game/automation/Automation.h"

void Automation::PhaseDone(Enums::AutomationCheckType) {}
