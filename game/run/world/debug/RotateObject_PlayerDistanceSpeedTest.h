#pragma once
// A spinning prop under a moving vehicle or obstacle (a propeller, a fan): it starts turning once
// the player vehicle comes within 200 along the road, at a rate that grows with the vehicle's
// forward speed, turning the other way on the left of the road. Under a mover it takes the
// mover's facing and a random sense.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class RotateObject_PlayerDistanceSpeedTest : public engine::Behaviour {
public:
    float speed_multiplied_by_playerspeed = 20;  // degrees per second per unit of vehicle speed
    float stopAfterDegrees = -1;
    bool continuousRotation = false;
    engine::Vector3 axis{0, 1, 0};
    engine::Quaternion previousRotation;
    float currentAngleDiff = 0;
    bool rotateObject = false;    // turning has begun
    float speedMultiPlyer = 0;    // the authored rate
    float rotationDirChange = 1;  // sign of the object's x when created, 1 at x = 0

    static constexpr float WakeDistance = 200;

    void awake() override;
    void start() override;
    void update() override;

private:
    bool stopped_ = false;  // a measured turn has passed its limit
};
