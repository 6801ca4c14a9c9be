#pragma once
// A blocker that blows up across the road once its model has grown in: the explosion after a
// moment, then a fire that closes every lane, while the model stretches to its target width.
// Touching it costs the vehicle one health and hides the model.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class Object_ExplodingLaneBlocker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Explosion;
    engine::Ref<engine::GameObject> BlockingFire;
    engine::Ref<engine::GameObject> Model;
    float StartDelayForExplosion = 0.85f;
    float StartDelayForBlockingFire = 1.15f;
    bool ScaleModel = false;
    float ModelTargetWidthScale = 1;

    // The model counts as grown in from this local depth scale on.
    static constexpr float ModelReadyScale = 0.29f;
    // The fire's box spans the whole road.
    static constexpr float FireWidth = 36;

    void update() override;
    void onTriggerEnter(engine::Collider* other) override;
};
