#pragma once
// A trail marker in a vehicle template: when first enabled it puts its trail effect in its place,
// in the vehicle's trail list too, and goes.

#include "engine/scene/Behaviour.h"
#include "game/base/ResLoad.h"

class VehicleTrail : public engine::Behaviour {
public:
    ResLoad::EffectPrefabs trailEffect = ResLoad::EffectPrefabs::None;

    void start() override;
};
