#pragma once
// Turns its object about an axis: a wheel, a fan, a sign, a panel's level indicator. Endless when
// continuousRotation is set; else, with stopAfterDegrees above 0, it measures the turn made and
// stops once the total passes the limit, taking the overshoot back. A callback can fire once
// when the measured turn passes an angle. Menu panels, effects and skills add it at run time
// and set its fields directly.

#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class RotateObject : public engine::Behaviour {
public:
    using SendAngleEvent = std::function<void()>;

    float speed = 20;              // degrees per second per unit of axis
    float stopAfterDegrees = -1;   // not above 0: no stop mode
    bool continuousRotation = false;
    engine::Vector3 axis{0, 1, 0};  // in the object's own space, with its weight
    float AngleToSendDelegateEvent = -1;  // not above 0: no callback
    bool AngleDelSent = false;
    engine::Quaternion previousRotation;  // world rotation at the last measurement
    float currentAngleDiff = 0;           // turn measured in stop mode
    bool rotateObject = true;
    SendAngleEvent angleDel;
    engine::Quaternion originalRotation;  // restored by RestartRotation

    void awake() override;
    void update() override;

    // Arms the callback at angle and remembers the current pose for RestartRotation.
    void SendAngleEventOnAngle(float angle, SendAngleEvent callback);
    // Back to the remembered pose, turning again with the callback re-armed. The last measured
    // pose is kept, so the next measurement also counts the jump back to the remembered pose.
    void RestartRotation();

    // Stop mode's steps, shared with the distance-woken spinner: adds the turn since the last
    // measured pose; and, once the total passes the limit, takes the overshoot back (true then).
    static void measure(engine::Transform* t, engine::Quaternion& previous, float& angleDiff);
    static bool stopPastLimit(engine::Transform* t, float angleDiff, float limit);
};
