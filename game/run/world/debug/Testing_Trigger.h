#pragma once
// A test aid for authors: writes a debug line for every trigger contact and collision of its
// object, naming the other object.

#include "engine/scene/Behaviour.h"

class Testing_Trigger : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider* other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
};
