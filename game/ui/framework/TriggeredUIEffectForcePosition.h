#pragma once
// A one-time position guard for a spawned effect: after the frame's other work, an effect that a
// layout moved away from ForcedPosition is put back once, and the guard then removes itself.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class TriggeredUIEffectForcePosition : public engine::Behaviour {
public:
    engine::Vector3 ForcedPosition;
    bool forcePosition = true;

    void lateUpdate() override;
};
