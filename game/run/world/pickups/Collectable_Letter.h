#pragma once
// A letter of the daily word on the road. It rests on what the chunk put under it and glides to the
// surface below once that is smashed; any touch but the boss's counts it for the daily letters.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

class Collectable_Letter : public engine::Behaviour {
public:
    bool CheckObjectUnder = true;
    engine::Ref<engine::GameObject> ObjectUnderMe;
    int CheckUnderObjectDestroyedInterval = 6;
    float NewTerrainLevel = -1;  // below 2: no new level to move to
    engine::Ref<engine::Transform> myTransform;

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider* other) override;
    // The start ray that finds the support; the chunk runs it when it shows the letter.
    void CheckIsObjectOnTopOfAnotherObject();
};
