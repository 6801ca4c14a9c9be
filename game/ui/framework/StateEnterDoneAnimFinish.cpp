/*
 * Calls AnimatorEventCall on the animator's panel when an entered state has finished; onStateEnter
 * adds the entry to statesongoing and onStateUpdate takes it off again.
 */
#include "game/ui/framework/StateEnterDoneAnimFinish.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/PanelStateFinish.h"

void StateEnterDoneAnimFinish::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (++statesongoing > 1)
        engine::Log::warning("StateEnterDoneAnimFinish on '", animator.gameObject() ? animator.gameObject()->name() : "",
                             "': several states were entered at once");
}

void StateEnterDoneAnimFinish::onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    // A finished state goes on updating, and the zero count stops it from calling again. The count
    // drops even when no panel is found, so that call is not retried.
    if (statesongoing <= 0 || !panelstate::finished(info)) return;
    --statesongoing;
    if (GUIPanelBase* panel = panelstate::panelOf(animator)) panel->AnimatorEventCall();
}

ENGINE_REGISTER(StateEnterDoneAnimFinish) {
    t.base<engine::StateMachineBehaviour>();
    t.field("statesongoing", &StateEnterDoneAnimFinish::statesongoing);
}
