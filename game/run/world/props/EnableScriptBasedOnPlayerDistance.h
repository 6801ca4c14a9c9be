#pragma once
// Wakes a component of a level object once the player vehicle is within distance along the road
// (before or past it), then removes itself.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class EnableScriptBasedOnPlayerDistance : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> monoScript;  // the component to switch on, if any
    float distance = 200;
    engine::Ref<engine::Transform> myTransform;

    void awake() override { myTransform = transform(); }
    void update() override;
};
