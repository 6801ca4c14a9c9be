#pragma once
// The boss of a run. For now it announces itself to the run when it is created and, when
// defeated, opens its theme for the coming chunks, stops the content of the chunks close ahead and
// hands the run back to normal play. The fight itself comes with the boss's own code.

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"

namespace engine {
class Rigidbody;
class GameObject;
class Collider;
}
class CharacterInfoAsset;

class BossController : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> FollowObjectRigidbody;  // the body the boss keeps pace with
    std::shared_ptr<CharacterInfoAsset> myInfo;              // its kind's asset (SpecialThemeBonus)
    bool firstDefeat = false;                                // this fight can open the next theme

    void awake() override;
    void onDestroy() override;
    // A trigger contact on the boss or on a child that forwards its contacts. For now only a jump
    // point in the boss's way is swept aside; the other contacts come with the fight.
    void onTriggerEnter(engine::Collider* other) override;
    // The boss is beaten.
    void BossDefeated();
};
