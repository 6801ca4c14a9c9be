/*
 * Calls AnimatorEventCall on the animator's panel when the state has finished; stateDone is set
 * before the panel is looked up, so a missing panel is not tried again.
 */
#include "game/ui/framework/StateExit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/PanelStateFinish.h"

void StateExit::onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (stateDone || !panelstate::finished(info)) return;
    stateDone = true;
    if (GUIPanelBase* panel = panelstate::panelOf(animator)) panel->AnimatorEventCall();
}

ENGINE_REGISTER(StateExit) {
    t.base<engine::StateMachineBehaviour>();
    t.field("stateDone", &StateExit::stateDone);
}
