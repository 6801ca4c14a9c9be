/*
 * Starts the totem effect of the reward-claim panel from an animation state, at most once while
 * stateDone stays set; the panel's method is found by name through the type registry.
 */
#include "game/ui/framework/TotemAnimationDone.h"

#include "engine/anim/Animator.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"

void TotemAnimationDone::onStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    // A speed of zero is turned away before it can be the divisor.
    if (stateDone || info.speed == 0 || info.normalizedTime / info.speed <= info.length) return;
    stateDone = true;
    // The method name is matched at run time, so a rename there must be repeated here; without a
    // match nothing is called.
    if (GUIPanelBase* panel = GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_reward_claim))
        if (const engine::TypeInfo* type = engine::TypeRegistry::instance().typeOf(*panel))
            if (const engine::MethodInfo* m = type->findMethod("AnimatorTriggerTotemEffect")) engine::callMethod(*panel, *m, engine::MethodArg{});
}

ENGINE_REGISTER(TotemAnimationDone) {
    t.base<engine::StateMachineBehaviour>();
    t.field("stateDone", &TotemAnimationDone::stateDone);
}
