#pragma once
// Rocks its object about its forward axis during a run, faster as the run speeds up.

#include "engine/core/Quaternion.h"
#include "engine/scene/Behaviour.h"

class PingPongRotation : public engine::Behaviour {
public:
    int rotationDirChanger = 1;  // sense of the menu's roll
    float shakeAmount = 1.1f;    // degrees, half the roll range
    engine::Quaternion originalLocalRotation;
    float shakeCurrValue = 0;    // the full roll range

    void awake() override;
    void update() override;
    // The roll, in degrees, at game time for a rate: shakeAmount - PingPong(time x rate, range).
    float rollAt(float time, float rate) const;
};
