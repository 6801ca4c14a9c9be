#pragma once
// The gate obstacle: one gate model per lane, hidden when created. One lane is the open gate;
// when the vehicle comes within TriggerAnimationDistance the gates play their opening and, after a
// short delay, grow in: the open gate to its lower, flattened shape and height, the others to
// full size. The controller removes itself once the gates stand.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Texture2D;
}

class OpenGateAnimatorController : public engine::Behaviour {
public:
    float TriggerAnimationDistance = 100;
    std::vector<engine::Ref<engine::GameObject>> Models;  // by lane: 0 left, 1 middle, 2 right
    std::shared_ptr<engine::Texture2D> OpenGateTexture;
    engine::Ref<engine::GameObject> OpenGateModel;
    bool AnimationTriggered = false;
    engine::Ref<engine::GameObject> MyTransform;
    int openGateIndex = 0;
    float ModelsSpawningDelay = 0.35f;
    bool ScaleToVector3SizeOne = false;
    engine::Vector3 OpenGatePositionScale{1.2f, 0.25f, 0.6f};

    void awake() override;
    void update() override;

    // Makes lane i the open gate: its texture, or the open-gate model in its place.
    void OpenOneGate(int openGateIndex);

private:
    void growModels(float dt);
};
