#pragma once
// Makes a boost's model blink in its last seconds, faster as the end nears.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

class BlinkBoost : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> boostRenderers;
    bool blinkBoostEnabled = false;
    float blinkingValue = 1;
    bool blinkUp = false;
    float blinkingSpeed = 5;

    void update() override;
};
