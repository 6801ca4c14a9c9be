#pragma once
// On a panel's closing state: each time the state is entered and has played through, the panel
// finishes closing.

#include "engine/anim/StateMachineBehaviour.h"

class StateEnterDoneAnimFinish : public engine::StateMachineBehaviour {
public:
    int statesongoing = 0;  // entries not yet played through
    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};
