#pragma once
// An obstacle on the road. The vehicle asks it whether it is solid (every contact costs health)
// and how wide it is (a contact inside its half width is a front hit, outside a graze from the
// side); DestroyBlocker is the one way an obstacle is smashed during a run, and every smash counts
// in the run record and the theme tasks. An obstacle standing on another one checks every few
// frames that its support is still there and smashes itself when it is gone.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/AudioResLoad.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"

namespace engine {
class GameObject;
}
class ObjectGlobalInfo;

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

    // Frames between two looks at the support: the countdown restarts at this value.
    static constexpr int CheckUnderInterval = 5;

    void awake() override;
    void start() override;
    void update() override;

    // Smashes the obstacle: its colliders go off and it disappears at once, its effect, debris and
    // sound appear, the run counts it; the object is removed 0.1 s later. A second call, or a call
    // on a tunnel (which only stops colliding), changes nothing more.
    void DestroyBlocker();

private:
    void leaveDebris(ObjectGlobalInfo& info);
};
