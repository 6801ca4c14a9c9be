#pragma once
// An obstacle on the road. The vehicle asks it whether it is solid (every contact costs health)
// and how wide it is (a contact inside its half width is a front hit, outside a graze from the
// side); DestroyBlocker is the one way an obstacle is smashed.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/AudioResLoad.h"
#include "game/frame/Gval.h"
#include "game/frame/ResLoad.h"

namespace engine {
class GameObject;
}

class Blocker : public engine::Behaviour {
public:
    ResLoad::EffectPrefabs explosionEffect = ResLoad::EffectPrefabs::None;  // shown where it is smashed
    AudioResLoad::SOUNDEFFCLIPS soundEffect = AudioResLoad::SOUNDEFFCLIPS::default_none;
    Gval::BLOCKERTYPE generalBlockerType = Gval::BLOCKERTYPE::None;
    bool solidBlocker = false;
    engine::Vector3 extraValues;  // the values of the chunk slot that placed it
    engine::Ref<engine::GameObject> myTransform;
    float mirroring = 1;          // -1 in a mirrored chunk
    bool CheckObjectUnder = false;  // it stands on another blocker and goes when that one does
    engine::Ref<engine::GameObject> ObjectUnderMe;
    int CheckUnderObjectDestroyedInterval = 5;
    engine::Vector3 blockerExtents;  // x: the half width the vehicle compares with
    bool destroyed = false;          // smashed; its object goes a moment later

    // Smashes the obstacle: its colliders go off at once and the object is removed after 0.1 s.
    // A second call changes nothing.
    void DestroyBlocker();
};
