#pragma once
// A button that can be pressed only for a while: it wakes EnableAfterTime seconds after it
// becomes active (white, its press enabled) and goes DisableAfterTime seconds after that.

#include "engine/scene/Behaviour.h"

class Button_crashmode : public engine::Behaviour {
public:
    float EnableAfterTime = 0.5f;   // scaled seconds
    float DisableAfterTime = 3.0f;  // scaled seconds
    bool isEnabled = false;

    void update() override;
};
