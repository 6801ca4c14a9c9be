#pragma once
// A koin picked up in a run flying to the HUD's koin counter. It lives in the run's koin pool:
// arriving deactivates it, which hands it back to the pool.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}

class FlyingGamePlayKoin : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Ref<engine::Transform> myTarget;  // the icon of the HUD's koin counter (its second child)
    float speed = 1100;                       // canvas units a second
    engine::Ref<engine::GameObject> MyGameobject;
    // The squared distance to the target when the koin first flew; a pooled koin keeps it.
    float originalDistanceToTarget = 1;

    void awake() override;
    void update() override;
    // One step toward the target; arrives within distance 1.
    void move(float dt);
    // The HUD's koin count is written at once and the koin goes back to the pool.
    void DisableObject();

private:
    bool findTarget();
    bool measured_ = false;  // the starting distance is taken on the first step that has a target
};
