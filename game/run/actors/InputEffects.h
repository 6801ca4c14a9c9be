#pragma once
// A targeting ring on the ground under a chosen point, sized by a radius; off while the radius
// is 0.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class InputEffects : public engine::Behaviour {
public:
    float skillTargetingEffectAreaRadius = 0;
    engine::Ref<engine::GameObject> InputEffectAreaRadiusComp;  // authored: the ring object
    engine::Vector3 targetPosition;

    void update() override;
    // Shows the ring at the target with that radius.
    void updateRadiousEffect(engine::Vector3 target, float radius);
    // Parks the ring out of view and switches it off.
    void resetValues();
};
