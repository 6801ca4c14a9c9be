#pragma once
// The jump driver of the vehicle and the boss: the progress of the running arc by forward travel.

#include "engine/scene/Behaviour.h"

class JumpAnimationCurve : public engine::Behaviour {
public:
    float currentTime = 1;              // jump progress 0 to 1; 1 when no jump runs
    bool useGeneralCurveAsset = false;  // the arc's shape is the general jump curve
};
