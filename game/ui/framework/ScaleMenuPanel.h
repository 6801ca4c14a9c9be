#pragma once
// A pop-in effect on a panel's content: it starts at zero scale and grows back to its own scale
// in unscaled time, then removes itself.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class ScaleMenuPanel : public engine::Behaviour {
public:
    bool ScaleObject = true;
    bool ScalingDisabled = false;  // authored: leave the scale alone
    engine::Vector3 OriginalScale;

    void awake() override;
    void update() override;
    // Stops the effect and puts the content at scale one at once.
    void DisableScalingAndSetOneScaleImmediately();
};
