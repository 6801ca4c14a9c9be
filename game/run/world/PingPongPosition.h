#pragma once
// A fist of the fists boost: it turns towards a target, shoots out along its forward axis and
// comes back to where it rests.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

class PingPongPosition : public engine::Behaviour {
public:
    float speed = 0;      // units per second of the punch
    float punchTime = 0;  // seconds out, then as long back
    float elapsed = 0;
    bool punching = false;
    engine::Vector3 restLocalPosition;

    void awake() override;
    void update() override;
    // Turns towards the target and punches: speed = distance x 5, time = distance / 80.
    void newPingPong(engine::GameObject* target);
};
