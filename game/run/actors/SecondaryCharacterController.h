#pragma once
// The buddy: the animal rider the player chose. It waits on the road until the vehicle comes
// close, jumps onto the seat and rides along, catches knocked-out hunters and throws them forward,
// and turns into a ragdoll when the vehicle crashes.

#include "engine/scene/Ref.h"
#include "game/base/AudioResLoad.h"
#include "game/run/actors/CharacterBase.h"

namespace engine {
class GameObject;
class Transform;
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
    void start() override;
    void update() override;
    // The countdown has ended: the buddy's animator gets the start-run trigger.
    void startRun();
    // While waiting on the road: wakes and jumps on once the vehicle is less than 100 units away.
    void checkPlayerDistance();
    // Boards the seat: counted as riding, no body of its own, carried by the seat from now on.
    void JumpToRide(engine::GameObject* target);
    bool UpdateHealth(float change, engine::GameObject* hittingObject, engine::Vector3 impactDirection,
                      float hitSpeed) override;
    void killCharacter(engine::Vector3 collisionPosition, engine::GameObject* killer) override;
    // true: the throw animation starts; false: it is over and the animator runs at speed 1 again
    void TriggerThrow(bool enabled);
    // The throw animation's event: 2 throws what the hand holds, then the first object held at
    // the second holding point; other ids do nothing.
    void AnimationEventCall(int eventId);
    // Throws the held object forward on a height curve as a ragdoll (and destroys it when asked).
    void ThrowRagdollsByAnimationCurve(engine::GameObject* held, bool destroyHeld);
    // The height a curve throw starts at, from the vehicle's height: one of three levels on the
    // road (always the lowest in a boss run), 5 above the vehicle once it flies higher than 25.
    float ReturnRagdollThrowStartYLevel();
    // Throws every object the holder holds forward under plain physics, last to first.
    void ThrowRagdolls(engine::GameObject* holder);
    void FreezeAnimations(bool enabled);
    // Runs the skill of the item's first stat on the buddy's own skill executer.
    void activateAbility(std::shared_ptr<ItemAsset> item);

private:
    // Throws each object below the holder that is not already on its way, last to first.
    void throwHeldObjects(engine::Transform* holder);
};
