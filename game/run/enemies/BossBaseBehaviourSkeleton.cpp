// The fight skeleton the themes' bosses share.
#include "game/run/enemies/BossBaseBehaviour.h"

void BossBaseBehaviour::AttackShared(bool, const std::shared_ptr<engine::GameObject>&, bool) {}

engine::GameObject* BossBaseBehaviour::FireIntoRing(const std::shared_ptr<engine::GameObject>&, engine::Vector3) {
    return nullptr;
}

void BossBaseBehaviour::PhaseTwoStep() {}

void BossBaseBehaviour::TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS, float) {}

void BossBaseBehaviour::TakeDamageShared(AudioResLoad::SOUNDEFFCLIPS, float, AudioResLoad::SOUNDEFFCLIPS, float) {}

void BossBaseBehaviour::KillBossShared(engine::GameObject*, engine::Vector3) {}

void BossBaseBehaviour::AfraidShared(engine::Ref<engine::GameObject>&, engine::Ref<engine::GameObject>&) {}

void BossBaseBehaviour::ChangeLaneShared() {}

void BossBaseBehaviour::ChangeLaneDoneShared() {}
