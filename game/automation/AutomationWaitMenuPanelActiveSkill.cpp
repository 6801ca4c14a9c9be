/*
 * Registers a panel type and a timeout, neither read by the blocking routine, which logs and ends
 * after a frame.
 */
#include "game/automation/AutomationWaitMenuPanelActiveSkill.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(AutomationWaitMenuPanelActiveSkill) {
    t.base<BaseSkill>();
    t.field("PanelType", &AutomationWaitMenuPanelActiveSkill::PanelType);
    t.field("TimeoutSeconds", &AutomationWaitMenuPanelActiveSkill::TimeoutSeconds);
}

// Holds the list whatever _BlockExecution says.
bool AutomationWaitMenuPanelActiveSkill::BlockExecution() const { return true; }

// Overrides the base, which would return true here.
bool AutomationWaitMenuPanelActiveSkill::IndentUI() const { return false; }

engine::Routine AutomationWaitMenuPanelActiveSkill::DoExecution(Activation) {
    engine::Log::error("error");
    co_await engine::nextFrame();
}
