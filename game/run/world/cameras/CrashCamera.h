#pragma once
// A crash camera: its picture camera (child 1) keeps a set distance from its aim point (child 0)
// and looks at it. The run's end moves the aim point onto the thrown riders, so the camera follows
// the crash; the side comes from the crash (LevelController::endCameraSidePosition).

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class CrashCamera : public engine::Behaviour {
public:
    // Where the picture camera sits from the aim point; x is mirrored to the crash's side.
    engine::Vector3 offset{8, 5, -14};

    // Its picture camera clears to the run's sky, the colour of the gameplay camera.
    void onEnable() override;
    void lateUpdate() override;
};
