/*
 * Runs the film set's boss on the shared routines of BossBaseBehaviour, adding its own weapon,
 * sound, firing interval and choice of shot. Until PHASE_TWO, FiringStep calls back for each turn
 * and the callback draws between the two projectiles; after that PhaseTwoStep does the work.
 */
#include "game/run/enemies/BossBehaviour_Boss_FILMSET.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/props/RotateObject.h"

ENGINE_REGISTER(BossBehaviour_Boss_FILMSET) {
    t.base<BossBaseBehaviour>().order(1);  // after the controller: its heights are the last word
    t.field("SweatingEffect", &BossBehaviour_Boss_FILMSET::SweatingEffect);
    t.field("Umbrella", &BossBehaviour_Boss_FILMSET::Umbrella);
    t.field("WheelsRotateScripts", &BossBehaviour_Boss_FILMSET::WheelsRotateScripts);
}

void BossBehaviour_Boss_FILMSET::update() {
    if (BossInternalState == BOSSINTERNALSTATE::PHASE_TWO) {
        PhaseTwoStep();
        return;
    }
    // each turn one shot: a lane blocker on a chance that builds up, else an ordinary one
    FiringStep(FiringIntervalSeconds, [this] {
        // The chance rises before the draw and drops to -20 after a lane blocker. If nothing else
        // moves it, the turns that follow test 0, 20, 40, 60, 80 and 100: a draw of 0 passes at
        // the first, and at 100 any draw passes, so the next blocker comes on the sixth turn at
        // the latest.
        LaneBlockerProjectilePossibility += 20;
        const int r = engine::Random::range(0, 100);
        if (r <= LaneBlockerProjectilePossibility) {
            Attack(true, ProjectileObjectLaneBlocker);
            LaneBlockerProjectilePossibility = -20;
        } else {
            Attack(false, ProjectileObject);
        }
    });
}

void BossBehaviour_Boss_FILMSET::StartRoutine() { StartRoutineShared(); }
void BossBehaviour_Boss_FILMSET::Attack(bool DoubleShot, const std::shared_ptr<engine::GameObject>& projectile) {
    AttackShared(DoubleShot, projectile, false);
}
void BossBehaviour_Boss_FILMSET::TakeDamage() { TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS::game_effect_wood_hit, 0.75f); }
void BossBehaviour_Boss_FILMSET::KillBoss() { KillBossShared(Umbrella.get(), engine::Vector3()); }
void BossBehaviour_Boss_FILMSET::Jump(engine::Transform* JumpObject) { JumpFromJumpPoint(JumpObject); }
void BossBehaviour_Boss_FILMSET::ChangeLane(float) { ChangeLaneShared(); }
void BossBehaviour_Boss_FILMSET::ChangeLaneDone() { ChangeLaneDoneShared(); }
void BossBehaviour_Boss_FILMSET::Afraid() { AfraidShared(SweatingEffect, Umbrella); }

// Destroys the rotating component, not the wheel that carries it, and skips empty references.
void BossBehaviour_Boss_FILMSET::StripForMenu() {
    // the wheels stand still in the menu
    for (const auto& wheel : WheelsRotateScripts)
        if (RotateObject* r = wheel.get()) engine::destroy(r);
}
