#pragma once
// Moves an object to a point at a fixed speed while it swings around the straight line, the swing
// direction turning with the phase itself; by default destroys the object when it arrives.

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/ActionBase.h"

class ActionMoveToPosWobbleCircular : public ActionBase {
public:
    ActionMoveToPosWobbleCircular(engine::Transform* target, engine::Vector3 endPos, float velocity,
                                  float wobbleFrequency, float wobbleMagnitude);

    engine::Vector3 endPos;
    float velocity = 0;  // units per second
    engine::Ref<engine::Transform> target;
    float wobbleFrequency = 0;  // cycles per second
    float wobbleMagnitude = 0;
    float angle = 0;  // degrees, the swing phase and direction
    engine::Vector3 posNoWobble;  // where the object would be without the swing

    void reset(engine::Transform* target, engine::Vector3 endPos, float velocity, float wobbleFrequency,
               float wobbleMagnitude);

    void defaultAction() override;
    void defaultDone() override;
    void defaultClean() override;
};
