/*
 * Scales the animated object from the scale it had on entry, kept in from_, towards scale, with
 * the state's normalized time as the blend factor.
 */
#include "game/ui/framework/StateLocalScale.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

void StateLocalScale::onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    // Must be read before the first apply: blending from the current scale on later updates would
    // compound. From 1 to 2, time 0.25 gives 1.25.
    if (engine::GameObject* go = animator.gameObject()) from_ = go->transform()->localScale();
    apply(animator, info.normalizedTime);
}

void StateLocalScale::onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    apply(animator, info.normalizedTime);
}

void StateLocalScale::apply(engine::Animator& animator, float normalizedTime) const {
    if (engine::GameObject* go = animator.gameObject())
        go->transform()->setLocalScale(engine::Vector3::Lerp(from_, scale, normalizedTime));
}

ENGINE_REGISTER(StateLocalScale) {
    t.base<engine::StateMachineBehaviour>();
    t.field("scale", &StateLocalScale::scale);
}
