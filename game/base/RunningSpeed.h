#pragma once
// A developer read-out of the running speed, one decimal.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class RunningSpeed : public engine::Behaviour {
public:
    static inline engine::Ref<RunningSpeed> instance;

    engine::Ref<engine::Text> mRunningSpeed;  // authored

    void start() override;
    // Shows the speed with one decimal; nothing without a text.
    void SetSpeed(float speed);
};
