#pragma once
// A hit effect that keeps facing the point where it was made, and goes away 3 s later.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class Game_effect_hit : public engine::Behaviour {
public:
    engine::Vector3 targetPosition;
    engine::Ref<engine::Transform> myTransform;

    static constexpr float LifeTime = 3;

    void awake() override;
    void update() override;
};
