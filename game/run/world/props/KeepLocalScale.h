#pragma once
// Holds its object's local scale at ScaleToKeep every frame, whatever animates it.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class KeepLocalScale : public engine::Behaviour {
public:
    engine::Vector3 ScaleToKeep{1, 1, 1};

    void update() override;
};
