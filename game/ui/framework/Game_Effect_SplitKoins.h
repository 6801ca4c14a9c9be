#pragma once
// The split-koins effect: it flies along the road from the running boost to the nearest koin of a
// streak that is about to split, then bursts and goes away.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class Game_Effect_SplitKoins : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MyTransform;
    engine::Vector3 StartPos;
    engine::Vector3 EndPos;
    bool MoveObject = false;

    void awake() override;
    void update() override;
    // Starts the flight from start to end.
    void FlyEffectToPosition(engine::Vector3 startPos, engine::Vector3 endPos);
};
