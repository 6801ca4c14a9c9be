#pragma once
// On a panel's "hide" state: once the state has played through, the panel finishes closing.

#include "engine/anim/StateMachineBehaviour.h"

class StateExit : public engine::StateMachineBehaviour {
public:
    bool stateDone = false;
    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};
