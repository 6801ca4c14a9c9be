/*
 * A blocking step without settings of its own; its routine does not call GetResults.
 */
#include "game/automation/AutomationReportDone.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(AutomationReportDone) { t.base<BaseSkill>(); }

bool AutomationReportDone::BlockExecution() const { return true; }

// The same answer the base would give, since BlockExecution() is true.
bool AutomationReportDone::IndentUI() const { return true; }

engine::Routine AutomationReportDone::DoExecution(Activation) {
    engine::Log::error("Error: Automation not enabled");
    co_await engine::nextFrame();
}

// Any id outside 1 to 3, zero and negatives included, gets the default text.
std::string AutomationReportDone::GetResults(int id) {
    switch (id) {
    case 1: return "test 1 TODO";
    case 2: return "test 2 TODO";
    case 3: return "test 3 TODO";
    default: return "Test done: unknown";
    }
}
