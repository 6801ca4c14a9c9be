/*
 * Hides the main menu buttons once per entry of its animation state: entry clears stateDone, and
 * the first finished update sets it, so later updates of the same entry do nothing.
 */
#include "game/ui/framework/StateButtonsExit.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/PanelStateFinish.h"

void StateButtonsExit::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) { stateDone = false; }

void StateButtonsExit::onStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    if (stateDone || !panelstate::finished(info)) return;
    stateDone = true;
    if (MenuController* menu = MenuController::instance.get()) menu->resetActiveMainButtons(false);
}

ENGINE_REGISTER(StateButtonsExit) {
    t.base<engine::StateMachineBehaviour>();
    t.field("stateDone", &StateButtonsExit::stateDone);
}
