// The ends of a boss fight: the first phase's end, the koin burst and the defeat.
#include "game/run/enemies/BossBaseBehaviour.h"

void BossBaseBehaviour::PreventBlockerSpawningWhenBossDead() {}

void BossBaseBehaviour::PhaseOneIsOverBossDefaultSettings() {}

void BossBaseBehaviour::CreatePhaseOneRagdoll() {}

void BossBaseBehaviour::ThrowKoins(engine::Vector3) {}

void BossBaseBehaviour::BossIsDefeatedUpdateDataAndCreateEndRagdollWithEffects() {}
