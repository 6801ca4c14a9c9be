/*
 * Registers the check's settings by name and supplies a blocking routine that logs one line, waits
 * a frame and ends without comparing a value.
 */
#include "game/automation/AutomationCustomCheck.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(AutomationCustomCheck) {
    t.base<BaseSkill>();
    t.field("MyCheckType", &AutomationCustomCheck::MyCheckType);
    t.field("MyComparisonType", &AutomationCustomCheck::MyComparisonType);
    t.field("CheckValue", &AutomationCustomCheck::CheckValue);
    t.field("MaxWaitTimeSeconds", &AutomationCustomCheck::MaxWaitTimeSeconds);
    t.field("MinWaitTimeFrames", &AutomationCustomCheck::MinWaitTimeFrames);
    t.field("PrintOk", &AutomationCustomCheck::PrintOk);
    t.field("PrintTimeWaited", &AutomationCustomCheck::PrintTimeWaited);
    t.field("ErrorPrinted", &AutomationCustomCheck::ErrorPrinted);
    t.field("CallbackFlag", &AutomationCustomCheck::CallbackFlag);
}

// Being blocking, the step makes BaseSkill::Execute wait for DoExecution before marking the
// activation ended.
bool AutomationCustomCheck::BlockExecution() const { return true; }

// The base would return true here, following BlockExecution().
bool AutomationCustomCheck::IndentUI() const { return false; }

engine::Routine AutomationCustomCheck::DoExecution(Activation) {
    engine::Log::error("Error: Automation not enabled");
    co_await engine::nextFrame();
}
