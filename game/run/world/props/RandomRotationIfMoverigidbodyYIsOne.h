#pragma once
// Faces a mover down the road (a half turn about y) when its direction y marks it so.

#include "engine/scene/Behaviour.h"

class RandomRotationIfMoverigidbodyYIsOne : public engine::Behaviour {
public:
    void start() override;
};
