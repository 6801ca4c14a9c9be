#pragma once
// The trigger on a ramp that launches the vehicle: its distance is the length of the jump it
// starts. A point standing on an obstacle watches it and vanishes with it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class JumpPoint : public engine::Behaviour {
public:
    float distance = 4;
    bool CheckObjectUnder = false;
    engine::Ref<engine::GameObject> ObjectUnderMe;
    int CheckUnderObjectDestroyedInterval = 3;

    void awake() override;
    void start() override;
    void update() override;
};
