#pragma once
// Turns its object about an axis while enabled: a wheel, a fan, a sign. Endless when
// continuousRotation is set, else it stops once it has turned stopAfterDegrees.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class RotateObject : public engine::Behaviour {
public:
    engine::Vector3 axis{1, 0, 0};  // in the object's own space
    float speed = 0;                // degrees per second; the vehicle sets it on its wheels
    bool continuousRotation = true;
    float stopAfterDegrees = 0;
    float turnedDegrees = 0;        // how far a limited turn has gone

    void update() override;
};
