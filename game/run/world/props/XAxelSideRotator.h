#pragma once
// Turns an object on the left of the road (negative x) a half turn about y, so that a sign or
// prop authored for the right side faces the road from either side.

#include "engine/scene/Behaviour.h"

class XAxelSideRotator : public engine::Behaviour {
public:
    void start() override;
};
