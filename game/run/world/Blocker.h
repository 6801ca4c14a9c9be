#pragma once
// An obstacle on the road. The vehicle asks it whether it is solid (every contact costs health)
// and how wide it is (a contact inside its half width is a front hit, outside a graze from the
// side); DestroyBlocker is the one way an obstacle is smashed.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class Blocker : public engine::Behaviour {
public:
    bool solidBlocker = false;
    engine::Vector3 blockerExtents;  // x: the half width the vehicle compares with
    bool destroyed = false;          // smashed; its object goes a moment later

    // Smashes the obstacle: its colliders go off at once and the object is removed after 0.1 s.
    // A second call changes nothing.
    void DestroyBlocker();
};
