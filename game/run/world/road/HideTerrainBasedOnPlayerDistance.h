#pragma once
// Switches off a piece of scenery once it lies more than 500 behind a living player vehicle.
// After a crash everything stays as it was, for the crash cameras.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class HideTerrainBasedOnPlayerDistance : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MyTransform;

    static constexpr float HideBehind = 500;

    void awake() override { MyTransform = transform(); }
    void update() override;
};
