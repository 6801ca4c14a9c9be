#pragma once
// The flying generator of the balloon wave. For now it holds the wave's state that the run
// controller reads; the wave itself comes with the balloon enemies' code.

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
    engine::Ref<RuntimeStaticBatchingForChildren> TemporaryStaticBatchObject;
    bool MoveObjectEnabled = false;

    void MoveObject(bool enable) { MoveObjectEnabled = enable; }
};
