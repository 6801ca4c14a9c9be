/*
 * Registers the step's settings by name and supplies a blocking routine that logs one line, waits
 * a frame and ends. The settings are registered but not read by the routine.
 */
#include "game/automation/AutomationClickUiElementSkill.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(AutomationClickUiElementSkill) {
    t.base<BaseSkill>();
    t.field("UIElementType", &AutomationClickUiElementSkill::UIElementType);
    t.field("UIElementArg1", &AutomationClickUiElementSkill::UIElementArg1);
    t.field("TimeoutSeconds", &AutomationClickUiElementSkill::TimeoutSeconds);
    t.field("ClickDelaySecondsMin", &AutomationClickUiElementSkill::ClickDelaySecondsMin);
    t.field("ClickDelaySecondsMax", &AutomationClickUiElementSkill::ClickDelaySecondsMax);
    t.field("ClickDelayChance", &AutomationClickUiElementSkill::ClickDelayChance);
    t.field("NormalizedClickPosMinX", &AutomationClickUiElementSkill::NormalizedClickPosMinX);
    t.field("NormalizedClickPosMaxX", &AutomationClickUiElementSkill::NormalizedClickPosMaxX);
    t.field("NormalizedClickPosMinY", &AutomationClickUiElementSkill::NormalizedClickPosMinY);
    t.field("NormalizedClickPosMaxY", &AutomationClickUiElementSkill::NormalizedClickPosMaxY);
}

// A fixed answer, so the authored _BlockExecution has no effect on this step.
bool AutomationClickUiElementSkill::BlockExecution() const { return true; }

// Overridden because the base answers with BlockExecution(), which is true here.
bool AutomationClickUiElementSkill::IndentUI() const { return false; }

engine::Routine AutomationClickUiElementSkill::DoExecution(Activation) {
    engine::Log::error("error");
    // This co_await makes the function a coroutine; without it the body would have to return a
    // Routine itself.
    co_await engine::nextFrame();
}
