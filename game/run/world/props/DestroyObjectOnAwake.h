#pragma once
// Removes its object as soon as it is created: marks authoring-only objects that a run never keeps.

#include "engine/scene/Behaviour.h"

class DestroyObjectOnAwake : public engine::Behaviour {
public:
    void awake() override;
};
