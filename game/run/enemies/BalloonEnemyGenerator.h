#pragma once
// The flying generator of the balloon wave: the run controller shows it while the wave runs and
// spawns the wave's balloons at the z of its body while it moves.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
}
class RuntimeStaticBatchingForChildren;

class BalloonEnemyGenerator : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> myRigidbody;  // its z is the z of new balloons
    engine::Ref<RuntimeStaticBatchingForChildren> TemporaryStaticBatchObject;  // holder of the wave's balloons
    bool MoveObjectEnabled = false;  // the wave moves (and spawns)

    void MoveObject(bool enable);
};
