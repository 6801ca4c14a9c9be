#pragma once
// Fits a background sprite to the main camera's orthographic view when it starts.

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class Sprite;
}

class BackgroundScaler : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> mSky;

    void start() override;
    // The factor that makes a sprite of that size cover the view of that height and aspect.
    static float coverFactor(float orthographicSize, float aspect, float spriteWidth, float spriteHeight);
};
