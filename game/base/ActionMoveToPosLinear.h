#pragma once
// Moves an object in a straight line to a point at a fixed speed; by default destroys the object
// when it arrives.

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/ActionBase.h"

class ActionMoveToPosLinear : public ActionBase {
public:
    ActionMoveToPosLinear(engine::Transform* target, engine::Vector3 endPos, float velocity);

    engine::Vector3 endPos;
    float velocity = 0;  // units per second
    engine::Ref<engine::Transform> target;

    void reset(engine::Transform* target, engine::Vector3 endPos, float velocity);

    void defaultAction() override;
    void defaultDone() override;
    void defaultClean() override;
};
