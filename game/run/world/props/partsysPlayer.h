#pragma once
// Fires a set of particle systems at once, each with its own particle count, when asked.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

class partsysPlayer : public engine::Behaviour {
public:
    struct parSysSettings {
        int particleCountToEmit = 0;
        engine::Ref<engine::ParticleSystem> partSys;
    };
    std::vector<parSysSettings> particleSystems;

    void playEffect();
};
