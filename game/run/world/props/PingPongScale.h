#pragma once
// Breathes its object's size: a uniform scale from 3.75 up to 4.25 and back every 4 seconds of
// game time.

#include "engine/scene/Behaviour.h"

class PingPongScale : public engine::Behaviour {
public:
    float pingPongValue = 1;  // the scale last applied

    void update() override;
};
