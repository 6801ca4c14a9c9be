#pragma once
// A barrier or sign swinging between two poses either side of its rest pose, once the player
// vehicle comes within 200 along the road, faster as the vehicle speeds up. The sense of the
// next swing is one value shared by every swinger: any swinger's arrival flips it.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class RotateObject_Swinger : public engine::Behaviour {
public:
    float speed_multiplied_by_playerspeed = 0.2f;  // degrees per second per unit of vehicle speed
    engine::Vector3 axis{0, 1, 0};                 // the swing's amplitude, degrees about each axis
    engine::Quaternion startRotation, targetRotation;
    static inline int dir = 1;  // sign of the next swing, shared
    bool rotateObject = false;  // swinging has begun
    float multiplied_by_playerspeed = 0.5f;  // the rate of the last frame

    static constexpr float WakeDistance = 200;

    void awake() override;
    void update() override;
};
