/*
 * Sends the command eventAfterDone through EventHandler once an entered animation state has
 * finished; statesongoing counts the entries still waiting, raised on entry and lowered by a
 * finished update.
 */
#include "game/ui/framework/StateEnterDone.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/PanelStateFinish.h"

void StateEnterDone::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (++statesongoing > 1)
        engine::Log::warning("StateEnterDone on '", animator.gameObject() ? animator.gameObject()->name() : "",
                             "': several states were entered at once");
}

void StateEnterDone::onStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    // A finished update settles one entry: after two entries the count goes 2, 1, 0 over two
    // updates, and the command is sent twice.
    if (statesongoing <= 0 || !panelstate::finished(info)) return;
    --statesongoing;
    if (eventAfterDone != Loc::ID::loc_none) EventHandler::eventReceived(eventAfterDone, "");
}

ENGINE_REGISTER(StateEnterDone) {
    t.base<engine::StateMachineBehaviour>();
    t.field("eventAfterDone", &StateEnterDone::eventAfterDone);
    t.field("statesongoing", &StateEnterDone::statesongoing);
}
