#pragma once
// Keeps its object facing back down the road, toward the approaching vehicle, after everything
// else moved.

#include "engine/scene/Behaviour.h"

class KeepOrientation : public engine::Behaviour {
public:
    void lateUpdate() override;
};
