#pragma once
// The invisible body whose forward motion is the run speed. Once the run has started it moves
// forward on every physics step; the vehicle holds its z on it and the run camera trails it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

class Camera_follow_object : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> myRigidbody;
    float gameSpeed = 20;          // the capped run speed with the jetpack's offset
    float gameSpeedInc = 0;        // the distance speed-up of the last step
    float originalGameSpeed = 20;  // the vehicle's base speed
    float SpeedOffset = 0;         // the jetpack's offset, smoothed

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    // The run speed the body aims at for a base speed, distance speed-up, cap and speed buff:
    // the capped speed with the buff added once more outside the cap, so that below the cap the
    // buff counts twice.
    static float capped(float base, float buff, float inc, float cap) { return clampSpeed(base + buff + inc, cap); }
    static float clampSpeed(float v, float cap) { return v < 0 ? 0 : (v > cap ? cap : v); }
};
