#pragma once
// An obstacle that comes up out of the road: from where it starts it glides up by distance,
// faster the faster the vehicle drives.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

class Blocker_RiseFromBelow : public engine::Behaviour {
public:
    float distance = 20;
    float speed_multiplied_by_playerspeed = 0.2f;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 targetPos;
    float multiplied_by_playerspeed = 1;  // the blend rate of the last physics step

    void start() override;
    void fixedUpdate() override;

private:
    bool started_ = false;
};
