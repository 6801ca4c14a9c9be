/*
 * Holds stateEnter true from the state's entry until its first finished update; later finished
 * updates just write false again, until the next entry.
 */
#include "game/ui/framework/StateExit_PressButtons.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/PanelStateFinish.h"

void StateExit_PressButtons::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) { stateEnter = true; }

void StateExit_PressButtons::onStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    if (panelstate::finished(info)) stateEnter = false;
}

ENGINE_REGISTER(StateExit_PressButtons) {
    t.base<engine::StateMachineBehaviour>();
    t.field("stateEnter", &StateExit_PressButtons::stateEnter);
}
