#pragma once
// Shakes the run camera (the holder's first child) when the vehicle is hit or hits a hunter: the
// camera darts between random points near its place, and tilts a little, until the shake's time
// is up; then it eases back to its place.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class cameraShake : public engine::Behaviour {
public:
    float ShakeTime = 2, ShakeAmount = 3, ShakeSpeed = 2, ShakeSpeedRotation = 2;
    engine::Ref<engine::Transform> myTransform;
    bool cameraShakeEnabled = true;
    float ElapsedTime = 0;
    engine::Ref<engine::Transform> child;
    engine::Vector3 OrigPosition;
    engine::Quaternion defaultChildRotation = engine::Quaternion::identity();
    engine::Vector3 childDefaultPosition;
    engine::Vector3 targetShakePos;
    float shakePosElapsed = 1;  // 1: at rest
    engine::Quaternion targetRotation = engine::Quaternion::identity();
    float targetRotationElapsed = 1;
    engine::Vector3 hitDir;
    engine::Ref<engine::GameObject> playerObject;

    void start() override;
    void update() override;

    void shakeCamera(engine::GameObject* player, bool applyRotationWithShake, engine::GameObject* target);
    void shakeCamera(engine::GameObject* player, float shakeTime, float shakeAmount, float shakeSpeed,
                     float shakeSpeedRotation, bool applyRotationWithShake, engine::GameObject* target);
    void shakeCamera(engine::GameObject* player, float shakeTime, float shakeAmount, float shakeSpeed,
                     float shakeSpeedRotation, bool applyRotationWithShake);
    void setShakeValues(float shakeTime, float shakeAmount, float shakeSpeed, float shakeSpeedRotation);
    // Back to the camera's own place, slowly.
    void stopShake();
    engine::Vector3 getNewPos() const;
    engine::Quaternion getNewRotation() const;
};
