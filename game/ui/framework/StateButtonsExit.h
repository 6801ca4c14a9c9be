#pragma once
// On a menu animation state: once it has played through, the five main menu buttons hide.

#include "engine/anim/StateMachineBehaviour.h"

class StateButtonsExit : public engine::StateMachineBehaviour {
public:
    bool stateDone = false;
    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};
