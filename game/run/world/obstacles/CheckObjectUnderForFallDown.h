#pragma once
// On authored props that rest on an obstacle: after a short start delay the prop finds what it
// stands on and, once that is gone, glides down to the surface below.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

class CheckObjectUnderForFallDown : public engine::Behaviour {
public:
    bool CheckObjectUnder = true;
    engine::Ref<engine::GameObject> ObjectUnderMe;
    int CheckUnderObjectDestroyedInterval = 3;
    int CheckStartObjectUnderNeath = 20;  // frames before the first look for a support
    float NewTerrainLevel = -1;           // below 2: no new level to move to
    engine::Ref<engine::Transform> myTransform;

    void awake() override;
    void update() override;
    void CheckIsObjectOnTopOfAnotherObject();
};
