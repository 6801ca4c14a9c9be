/*
 * Runs the woods' boss as a thin layer over BossBaseBehaviour: the overrides hand this boss's
 * weapon, sound and sweating effect to the shared routines. Its own part is the pace. The start
 * method picks a firing interval from the player's progress, and update passes that value to
 * FiringStep each frame until the fight enters PHASE_TWO, when PhaseTwoStep takes over.
 */
#include "game/run/enemies/BossBehaviour_BossWoods.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/PlayerProgress.h"
#include "game/playerdata/UserData.h"

ENGINE_REGISTER(BossBehaviour_BossWoods) {
    t.base<BossBaseBehaviour>().order(1);  // after the controller: its heights are the last word
    t.field("chainsaw", &BossBehaviour_BossWoods::chainsaw);
    t.field("SweatingEffect", &BossBehaviour_BossWoods::SweatingEffect);
    t.field("DefaultLaneBlockerProjectileFiringIntervalValue",
            &BossBehaviour_BossWoods::DefaultLaneBlockerProjectileFiringIntervalValue);
}

void BossBehaviour_BossWoods::start() {
    // a player who has only the first theme open meets a slower boss, slower still from the sixth
    // attempt on, when the throw tutorial also shows again
    PlayerProgress* progress = PlayerProgress::current();
    // Without progress data, or with another count of open themes, the field keeps the value it
    // already has, 0.7 unless the authored data sets another.
    if (!progress || progress->ThemesUnlockedCount() != 1) return;
    UserData* ud = progress->userData().get();
    DefaultLaneBlockerProjectileFiringIntervalValue = 1.1f;
    // Without user data the interval stays at 1.1. With it, 5 tryouts still give 1.1 and 6 give
    // 1.3.
    if (ud && ud->getInt(UserData::IntValues::BossTryouts) >= 6) {
        ud->setInt(UserData::IntValues::Tuto_Boss_Throw_Enemies, 0);
        DefaultLaneBlockerProjectileFiringIntervalValue = 1.3f;
    }
}

void BossBehaviour_BossWoods::update() {
    // Returning here keeps timed shots out of the second phase.
    if (BossInternalState == BOSSINTERNALSTATE::PHASE_TWO) {
        PhaseTwoStep();
        return;
    }
    FiringStep(DefaultLaneBlockerProjectileFiringIntervalValue, [this] { DoubleShotTurn(false); });
}

void BossBehaviour_BossWoods::StartRoutine() { StartRoutineShared(); }
void BossBehaviour_BossWoods::Attack(bool DoubleShot, const std::shared_ptr<engine::GameObject>& projectile) {
    AttackShared(DoubleShot, projectile, false);
}
void BossBehaviour_BossWoods::TakeDamage() { TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS::game_boss_excavator_gethit, 1); }
void BossBehaviour_BossWoods::KillBoss() { KillBossShared(chainsaw.get(), engine::Vector3()); }
void BossBehaviour_BossWoods::Jump(engine::Transform* JumpObject) { JumpFromJumpPoint(JumpObject); }
void BossBehaviour_BossWoods::ChangeLane(float) { ChangeLaneShared(); }
void BossBehaviour_BossWoods::ChangeLaneDone() { ChangeLaneDoneShared(); }
void BossBehaviour_BossWoods::Afraid() { AfraidShared(SweatingEffect, chainsaw); }
void BossBehaviour_BossWoods::StripForMenu() {}
