#pragma once
// Advances the enabled animators and legacy animations once per frame, after update and before
// the routines and lateUpdate: animators by the scaled frame time (or the unscaled one, by
// their update mode), legacy animations by the scaled frame time. In the order they were
// enabled. Created on demand by the first animator or animation that is enabled.

#include <vector>

#include "engine/loop/Engine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public EngineSystem {
public:
    // The running engine's system (created when needed), or null without an engine.
    static AnimationSystem* current();
    // The running engine's system if it exists.
    static AnimationSystem* existing();

    void add(Animator* a);
    void remove(Animator* a);
    void add(Animation* a);
    void remove(Animation* a);

    void onAfterUpdate() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    // the frame's snapshots, kept so that a steady frame allocates nothing
    std::vector<Ref<Animator>> animatorSnapshot_;
    std::vector<Ref<Animation>> animationSnapshot_;
};

} // namespace engine
