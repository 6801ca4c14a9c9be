#pragma once
// The buddy: the animal rider the player chose. It waits on the road until the vehicle comes
// close, jumps onto the seat and rides along, catches knocked-out hunters and throws them forward,
// and turns into a ragdoll when the vehicle crashes.

#include "engine/scene/Ref.h"
#include "game/frame/AudioResLoad.h"
#include "game/run/actors/CharacterBase.h"

namespace engine {
class GameObject;
}
class ItemAsset;

class SecondaryCharacterController : public CharacterBase {
public:
    float DisabledRagdollThrowTime = 0;  // grab cooldown: counts down once riding; a grab needs it below 0
    bool ThrowingEnemy = false;          // a throw animation is under way
    engine::Ref<engine::GameObject> targetObject;  // the seat it rides on
    bool objectAwake = false;                      // it has jumped on
    AudioResLoad::SOUNDEFFCLIPS startSound = AudioResLoad::SOUNDEFFCLIPS::default_none;
    int objectHitValue = 5;  // hit counter

    bool startRunTriggered = false;  // the countdown has ended for this buddy

    void awake() override;
    // The countdown has ended: the buddy's animator gets the start-run trigger.
    void startRun();
    void checkPlayerDistance();
    void JumpToRide(engine::GameObject* target);
    bool UpdateHealth(float change, engine::GameObject* hittingObject, engine::Vector3 impactDirection,
                      float hitSpeed) override;
    void killCharacter(engine::Vector3 collisionPosition, engine::GameObject* killer) override;
    // true: the throw animation starts; false: it is over and the animator runs at speed 1 again
    void TriggerThrow(bool enabled);
    void AnimationEventCall(int eventId);
    // Throws the held object forward on a height curve as a ragdoll (and destroys it when asked).
    void ThrowRagdollsByAnimationCurve(engine::GameObject* held, bool destroyHeld);
    float ReturnRagdollThrowStartYLevel();
    void ThrowRagdolls(engine::GameObject* holder);
    void FreezeAnimations(bool enabled);
    void activateAbility(std::shared_ptr<ItemAsset> item);
};
