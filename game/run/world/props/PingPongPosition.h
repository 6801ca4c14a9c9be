#pragma once
// A fist of the fists boost: at rest it leans by a random roll; a punch turns it toward its
// target and shakes it out and back along its forward axis for a moment, then it eases home.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

class PingPongPosition : public engine::Behaviour {
public:
    float randomMinValue = 0;   // range of the resting roll, degrees
    float randomMaxValue = 30;
    engine::Vector3 originalLocalPosition;
    engine::Quaternion originalLocalRotation;
    float speed = 20;     // oscillation rate; drawn from 30 to 50 when created
    float distance = 2;   // oscillation reach; speed / 10 when created
    engine::Quaternion targetRotation;
    bool pingpongenabled = false;
    float pingpongTime = 1;  // seconds of oscillation left

    void awake() override;
    void update() override;
    // Punches at the target: turns toward it, speed = distance x 5, for distance / 80 seconds.
    void newPingPong(engine::GameObject* target);
};
