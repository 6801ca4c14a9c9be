#pragma once
// A tuning aid on a ragdoll's body: the R key pushes it by forceDir.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class RagdollTwister : public engine::Behaviour {
public:
    engine::Vector3 forceDir;

    void update() override;
};
