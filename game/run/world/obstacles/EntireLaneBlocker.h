#pragma once
// A damage zone across the road: while the vehicle stays inside, it loses one health every
// CauseDamageTime seconds of physics time. Leaving does not reset the timer.

#include "engine/scene/Behaviour.h"

class EntireLaneBlocker : public engine::Behaviour {
public:
    float CauseDamageTime = 0.5f;

    static constexpr float DamageInterval = 0.5f;

    void onTriggerStay(engine::Collider* other) override;
};
