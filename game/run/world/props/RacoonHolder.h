#pragma once
// The holder of the tutorial guide's model; its animation event has nothing to do.

#include "engine/scene/Behaviour.h"

class RacoonHolder : public engine::Behaviour {
public:
    void AnimatorEventCall(int show) { (void)show; }
};
