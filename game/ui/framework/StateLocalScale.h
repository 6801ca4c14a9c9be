#pragma once
// On a menu animation state: the animated object's local scale moves from where it was when the
// state began to `scale` over the state's length. A transition that starts the state at its end
// (offset 1) puts the object at that scale at once.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Vector3.h"

class StateLocalScale : public engine::StateMachineBehaviour {
public:
    engine::Vector3 scale{1, 1, 1};

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

private:
    void apply(engine::Animator& animator, float normalizedTime) const;
    engine::Vector3 from_{1, 1, 1};
};
