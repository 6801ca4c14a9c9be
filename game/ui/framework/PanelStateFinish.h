#pragma once
// Shared by the panel state behaviours: when an animator state counts as played through (once its
// normalised time divided by its playback speed is greater than its length), and the panel an
// animator belongs to.

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace panelstate {

inline bool finished(const engine::AnimatorStateInfo& info) {
    const float speed = info.speed != 0 ? info.speed : 1.0f;
    return info.normalizedTime / speed > info.length;
}

inline GUIPanelBase* panelOf(engine::Animator& animator) {
    engine::GameObject* go = animator.gameObject();
    return go ? go->getComponent<GUIPanelBase>() : nullptr;
}

}  // namespace panelstate
