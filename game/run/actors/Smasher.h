#pragma once
// The fists of the fists boost: one fist punches at each obstacle the vehicle meets, the left
// one for an obstacle on the left, the right one otherwise.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}
class PingPongPosition;

class Smasher : public engine::Behaviour {
public:
    std::vector<engine::Ref<PingPongPosition>> childObjects;  // 0 left fist, 1 right fist
    engine::Ref<engine::AudioSource> audioSource;

    void awake() override;
    void PingPongFists(float sideXValue, engine::GameObject* target);
    void PlayAudio();
};
