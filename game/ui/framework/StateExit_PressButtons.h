#pragma once
// Marks whether its state is running (set on entry, cleared once played through). Nothing reads
// the mark; menu animators carry it on their button states.

#include "engine/anim/StateMachineBehaviour.h"

class StateExit_PressButtons : public engine::StateMachineBehaviour {
public:
    bool stateEnter = false;
    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};
