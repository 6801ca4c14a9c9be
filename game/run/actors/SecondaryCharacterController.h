#pragma once
// The buddy riding with the player vehicle. For now it registers itself with the run when it is
// created, takes the start-run trigger on its animator and starts its throw animation.

#include "engine/scene/Ref.h"
#include "game/run/actors/CharacterBase.h"

class SecondaryCharacterController : public CharacterBase {
public:
    bool startRunTriggered = false;  // the countdown has ended for this buddy
    bool throwing = false;           // a throw has been started

    void awake() override;
    // The countdown has ended: the buddy's animator gets the start-run trigger.
    void startRun();
    // Starts the throw of what the buddy holds: the throw trigger on its animator.
    void TriggerThrow(bool throwObject);
    // The buddy takes no hits and has no crash of its own yet.
    bool UpdateHealth(float, engine::GameObject*, engine::Vector3, float) override { return false; }
    void killCharacter(engine::Vector3, engine::GameObject*) override {}
};
