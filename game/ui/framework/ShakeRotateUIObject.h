#pragma once
// A short shake when it appears: for RotationTime seconds the element swings ±MaxZDeg about z,
// then eases back to its starting rotation.

#include "engine/core/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class ShakeRotateUIObject : public engine::Behaviour {
public:
    float RotSpeed = 100;
    float MaxZDeg = 4;
    engine::Quaternion StartRotation;  // the rotation when created
    float RotationTime = 0.4f;         // seconds
    engine::Ref<engine::Transform> MyTransform;

    void awake() override;
    void update() override;

private:
    float elapsed_ = 0;
};
