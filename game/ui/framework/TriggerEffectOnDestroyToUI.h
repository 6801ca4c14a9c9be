#pragma once
// Spawns an effect where a UI element disappears: the element's place during its first
// UpdatePositionTime seconds is where the effect appears when the element is destroyed.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/base/ResLoad.h"

class TriggerEffectOnDestroyToUI : public engine::Behaviour {
public:
    ResLoad::EffectPrefabs TriggerEffect = ResLoad::EffectPrefabs::None;
    engine::Vector3 EndPositionPosition;
    float UpdatePositionTime = 0.5f;  // scaled seconds

    void update() override;
    // Nothing is spawned while the application quits.
    void onDestroy() override;
};
