#pragma once
// Brings a knocked part back: its body is braked every physics step, and once it is slow the part
// eases back to the pose it was created in.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

class ReturnOrientation : public engine::Behaviour {
public:
    float returnOrientationSpeed = 10;  // blend and braking rate
    engine::Quaternion originalLocalRotation;
    engine::Vector3 originalLocalPosition;
    engine::Ref<engine::Rigidbody> myRigidBody;

    static constexpr float SettleSpeed = 2.5f;  // below this the part eases home

    void awake() override;
    void fixedUpdate() override;
};
