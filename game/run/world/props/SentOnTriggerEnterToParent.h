#pragma once
// On a child collider of a boss: hands each trigger contact to the boss on the parent object,
// as if the boss itself had been touched, so a boss template can spread its triggers over its
// parts. Collision contacts are not forwarded.

#include "engine/scene/Behaviour.h"

class SentOnTriggerEnterToParent : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider* other) override;
};
