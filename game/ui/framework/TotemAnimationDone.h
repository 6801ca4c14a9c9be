#pragma once
// On a state of the reward-claim panel's totem: the first time the state has played through, the
// open reward-claim panel starts its totem effect.

#include "engine/anim/StateMachineBehaviour.h"

class TotemAnimationDone : public engine::StateMachineBehaviour {
public:
    bool stateDone = false;

    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};
