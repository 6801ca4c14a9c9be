/*
 * Runs the park's boss, whose first phase is fought with the player on a jetpack. StartRoutine
 * lends the jetpack and switches two hunter rules before the shared start; KillBoss hands
 * KillBossShared two callbacks that undo both. In between, update fires ordinary shots at a fixed
 * interval until PHASE_TWO.
 */
#include "game/run/enemies/BossBehaviour_Boss_PARK.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/enemies/BossController.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(BossBehaviour_Boss_PARK) {
    t.base<BossBaseBehaviour>().order(1);  // after the controller: its heights are the last word
    t.field("SweatingEffect", &BossBehaviour_Boss_PARK::SweatingEffect);
    t.field("Object_Saw_Hat", &BossBehaviour_Boss_PARK::Object_Saw_Hat);
}

namespace {

// While the vehicle drives, the boss lets hunters pass and knocked-out hunters fly forward at it.
void setHuntersPassTheBoss(BossController* controller, bool pass) {
    // The two flags move in opposite directions. With DestroyEnemyObjects off, BossController
    // ignores contacts with the enemy layer, so a hunter touching the boss is left alone. Either
    // object may be absent, and the other flag is still set.
    if (controller) controller->DestroyEnemyObjects = !pass;
    if (LevelController* run = LevelController::instance.get()) run->KnockOutEnemiesAsProjectilesFlyingForward = pass;
}

}  // namespace

void BossBehaviour_Boss_PARK::update() {
    if (BossInternalState == BOSSINTERNALSTATE::PHASE_TWO) {
        PhaseTwoStep();
        return;
    }
    FiringStep(FiringIntervalSeconds, [this] { Attack(false, ProjectileObject); });
}

void BossBehaviour_Boss_PARK::StartRoutine() {
    // the player flies through this fight on a jetpack lent by the boss
    if (MainCharacterController* vehicle = Gval::mainCharacterController.get())
        RocketInstance = vehicle->ActivateJetpack(nullptr, true);
    // Must be matched by the call with false in KillBoss, or hunters would go on passing the boss
    // in the second phase.
    setHuntersPassTheBoss(BossControllerScript.get(), true);
    StartRoutineShared();
}

void BossBehaviour_Boss_PARK::Attack(bool DoubleShot, const std::shared_ptr<engine::GameObject>& projectile) {
    // The last argument is true here, while the woods, film set and wasteland bosses pass false.
    AttackShared(DoubleShot, projectile, true);
}

void BossBehaviour_Boss_PARK::TakeDamage() {
    TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS::game_boss_director_gethit, 0.25f,
                     AudioResLoad::SOUNDEFFCLIPS::game_effect_wood_hit, 1);
}

void BossBehaviour_Boss_PARK::KillBoss() {
    KillBossShared(
        Object_Saw_Hat.get(), engine::Vector3(0, 0, 100),
        [this] {
            // the jetpack goes back before the vehicle is wrecked
            if (MainCharacterController* vehicle = Gval::mainCharacterController.get())
                vehicle->ActivateJetpack(nullptr, false);
            // The reference is empty if there was no vehicle to take a jetpack when the fight
            // began.
            if (engine::GameObject* rocket = RocketInstance.get()) engine::destroy(rocket);
        },
        [this] { setHuntersPassTheBoss(BossControllerScript.get(), false); });
}

void BossBehaviour_Boss_PARK::Jump(engine::Transform* JumpObject) { JumpFromJumpPoint(JumpObject); }
void BossBehaviour_Boss_PARK::ChangeLane(float) { ChangeLaneShared(); }
void BossBehaviour_Boss_PARK::ChangeLaneDone() { ChangeLaneDoneShared(); }
void BossBehaviour_Boss_PARK::Afraid() { AfraidShared(SweatingEffect, Object_Saw_Hat); }
void BossBehaviour_Boss_PARK::StripForMenu() {}
