#pragma once
// A step that holds the list for a while: Duration seconds of scaled time, or of unscaled frame
// time when Unscaled is set.

#include "game/automation/BaseSkill.h"

class WaitSkill : public BaseSkill {
public:
    float Duration = 1;
    bool Unscaled = false;

    bool BlockExecution() const override;
    bool IndentUI() const override;
    engine::Routine DoExecution(Activation activation) override;
};
