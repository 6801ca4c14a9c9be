/*
 * Rotates the object each frame by speed times frame time, either endlessly or until the summed
 * turn reaches its limit. turnedDegrees isn't registered as a field.
 */
#include "game/run/world/RotateObject.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RotateObject) {
    t.base<engine::Behaviour>();
    t.field("axis", &RotateObject::axis);
    t.field("speed", &RotateObject::speed);
    t.field("continuousRotation", &RotateObject::continuousRotation);
    t.field("stopAfterDegrees", &RotateObject::stopAfterDegrees);
}

void RotateObject::update() {
    float step = speed * engine::Time::deltaTime();
    if (!continuousRotation) {
        // the last step is cut short so the turn ends exactly at its limit
        const float left = stopAfterDegrees - turnedDegrees;
        if (left <= 0) return;
        // The sum ignores direction: at limit 100 with 90 turned, a step of -45 becomes -10.
        if (std::fabs(step) > left) step = std::copysign(left, step);
        turnedDegrees += std::fabs(step);
    }
    if (step != 0) transform()->rotate(axis, step, engine::Space::Self);
}
