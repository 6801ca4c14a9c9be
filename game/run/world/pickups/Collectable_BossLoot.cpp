/*
 * Flies the boss's loot to a target along a curve, opens its chest on landing and gives the reward
 * once. MoveToPosition() only sets up the flight; update() carries it out frame by frame. The
 * reward comes either from the player's touch or from the loot falling more than 10 behind, and
 * both go through GiveFinalReward().
 */
#include "game/run/world/pickups/Collectable_BossLoot.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/run/enemies/Boss_Chest.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/pickups/PickupCredit.h"
#include "game/run/world/props/DestroyObjectsInsideSphere.h"

ENGINE_REGISTER(Collectable_BossLoot) {
    t.base<engine::Behaviour>();
    t.field("AnimationCurvature", &Collectable_BossLoot::AnimationCurvature);
    t.field("EnableBoxColliderTime", &Collectable_BossLoot::EnableBoxColliderTime);
}

namespace {
constexpr float flightSpeed = 150;   // units per second
constexpr float settleSpeed = 2.5f;  // how fast the start height fades out of the arc
constexpr float arrivedWithin = 0.1f;
constexpr float rewardBehindPlayer = 10;
}  // namespace

void Collectable_BossLoot::awake() {
    MyTransform = transform();
    TargetPosition = transform()->position();
    // Stays off until the countdown in update() runs out.
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
    // Only the first child is searched for the Boss_Chest, so the order of the children matters.
    if (!transform()->children().empty())
        Boss_ChestScript = transform()->children()[0]->gameObject()->getComponent<Boss_Chest>();
    CurrentYPos = transform()->position().y;
}

void Collectable_BossLoot::MoveToPosition(engine::Vector3 target) {
    TargetPosition = target;
    MoveToPos = true;
    // Measured from where the loot stands now, so place it before calling this; update() derives
    // the flight's progress from this distance.
    ZDistanceToTarget = target.z - transform()->position().z;
}

void Collectable_BossLoot::update() {
    const float dt = engine::Time::deltaTime();
    // Enables the collider once, as the time crosses 0. A time that starts at 0 or below never
    // enters this block.
    if (EnableBoxColliderTime > 0) {
        EnableBoxColliderTime -= dt;
        if (EnableBoxColliderTime <= 0)
            if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(true);
    }

    if (MoveToPos) {
        // The start height fades at a steady rate: from 5 it takes 2 seconds to reach 0.
        CurrentYPos = engine::Mathf::MoveTowards(CurrentYPos, 0, settleSpeed * dt);
        engine::Vector3 at = transform()->position();
        // a target level with the chest counts as the flight's end, not a division by zero
        const float progress = ZDistanceToTarget != 0 ? 1 - (TargetPosition.z - at.z) / ZDistanceToTarget : 1;
        // Flying from z 100 to 140 the distance is 40, so at z 110 progress is 1 - 30 / 40 = 0.25.
        const float arc = AnimationCurvature.evaluate(progress);
        at = engine::Vector3::MoveTowards(at, engine::Vector3(TargetPosition.x, arc + CurrentYPos, TargetPosition.z),
                                          flightSpeed * dt);
        transform()->setPosition(at);
        // Height counts in this distance too, so the flight ends only when the curve plus what is
        // left of the start height comes down close to the target's own height.
        if ((at - TargetPosition).magnitude() < arrivedWithin) {
            if (auto* clearing = getComponent<DestroyObjectsInsideSphere>()) clearing->DestroyObjects();
            MoveToPos = false;
            if (Boss_Chest* chest = Boss_ChestScript.get()) chest->OpenChest();
        }
    }

    // Checked whether or not the loot is flying, so loot the player drives past still pays out.
    if (engine::GameObject* player = Gval::transform_player.get())
        if (transform()->position().z - player->transform()->position().z < -rewardBehindPlayer) GiveFinalReward();
}

void Collectable_BossLoot::GiveFinalReward() {
    // The touch and the check in update() can both get here before the object is gone; the flag
    // lets only the first through.
    if (RewardGiven) return;
    RewardGiven = true;
    ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Game_Effect_KoinBurst,
                                          transform()->position() + engine::Vector3(0, 0, 4), 2);
    pickupcredit::tell(GamePlayData::Change::Score);
    engine::destroy(gameObject());
    HudNotices::post(HudNotice::BossTreasure);
}

void Collectable_BossLoot::onTriggerEnter(engine::Collider* other) {
    if (!other || gameObject()->destroyPending()) return;
    engine::GameObject* go = other->gameObject();
    if (go->layer() == Gval::layer_Player) {
        GiveFinalReward();
        // Played for a touch only; loot rewarded for falling behind makes no sound here.
        pickupcredit::playKoinGet(0.5f, 1);
        return;
    }
    pickupcredit::smashBlocker(go);
}
