#pragma once
// Scales an object from one factor of its scale at the start to another over a time; by default
// destroys the object when the scaling ends.

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/ActionBase.h"

class ActionScale : public ActionBase {
public:
    ActionScale(engine::Transform* target, float startScale, float endScale, float time);

    float startScale = 0;  // factor of targetStartScale
    float endScale = 0;
    engine::Ref<engine::Transform> target;
    float time = 0;        // seconds
    float timePassed = 0;  // seconds
    engine::Vector3 targetStartScale;  // the object's local scale at reset

    // A time of 0 or less, or not a number, becomes 1 s.
    void reset(engine::Transform* target, float startScale, float endScale, float time);

    void defaultAction() override;
    void defaultDone() override;
    void defaultClean() override;
};
