#pragma once
// The HUD's skip-tutorial button: hidden at first, it appears once the run has gone a few seconds.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}
class MouseDownMethodCall;

class Text_SkipTutorial : public engine::Behaviour {
public:
    float EnableAfterTime = 4;  // scaled seconds
    engine::Ref<MouseDownMethodCall> MouseDownMethodCallScript;
    engine::Ref<engine::Text> text;

    void start() override;
    void update() override;
};
