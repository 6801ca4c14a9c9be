#pragma once
// The loot chest a defeated boss leaves. It is sent ahead along the road on an arc, clears the
// obstacles where it lands and opens there; it pays its reward once, when the player touches it or
// when the player has left it 10 behind. Obstacles it flies into are smashed.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}
class Boss_Chest;

class Collectable_BossLoot : public engine::Behaviour {
public:
    engine::AnimationCurve AnimationCurvature;  // height over the flight's progress 0..1
    int LootAmount = 0;                          // the koins the boss credited for it
    engine::Vector3 TargetPosition;
    bool MoveToPos = false;
    engine::Ref<Boss_Chest> Boss_ChestScript;    // of the first child
    engine::Ref<engine::Transform> MyTransform;
    bool RewardGiven = false;
    float EnableBoxColliderTime = 1;             // the collider comes on once this runs out
    float ZDistanceToTarget = 0;
    float CurrentYPos = 0;

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider* other) override;

    // Starts the flight to target.
    void MoveToPosition(engine::Vector3 target);
    // The reward, once: the koin burst ahead of the chest, the score bump and the HUD's open-chest
    // toast; the chest goes.
    void GiveFinalReward();
};
