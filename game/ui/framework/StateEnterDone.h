#pragma once
// On a menu animation state: each time the state is entered and has played through, its command
// (when it has one) is sent with an empty argument.

#include "engine/anim/StateMachineBehaviour.h"
#include "game/base/Loc.h"

class StateEnterDone : public engine::StateMachineBehaviour {
public:
    Loc::ID eventAfterDone = Loc::ID::loc_none;
    int statesongoing = 0;
    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};
