#pragma once
// A sprite that fades in over the last 30 units before the player vehicle reaches it, to half
// opacity, and stays so once passed. Each frame of the fade writes a debug line.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}

class SpriteAlphaIncreaseBasedOnPlayerDistance : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::SpriteRenderer> SpriteRendererComponent;

    static constexpr float FadeDistance = 30;
    static constexpr float MaxAlpha = 0.5f;

    void awake() override;
    void update() override;
};
