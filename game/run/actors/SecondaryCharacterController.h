#pragma once
// The buddy riding with the player vehicle. For now it registers itself with the run when it is
// created and takes the start-run trigger on its animator.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

class SecondaryCharacterController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    bool startRunTriggered = false;  // the countdown has ended for this buddy

    void awake() override;
    // The countdown has ended: the buddy's animator gets the start-run trigger.
    void startRun();
};
