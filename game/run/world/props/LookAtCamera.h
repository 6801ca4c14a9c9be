#pragma once
// A billboard: each frame its forward axis points at the run's camera holder.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class LookAtCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> myTransform;

    void awake() override { myTransform = transform(); }
    void update() override;
};
