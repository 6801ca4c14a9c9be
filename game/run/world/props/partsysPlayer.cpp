/*
 * Walks the list of settings in order and emits each entry's own count; an entry whose particle
 * system reference is empty is skipped, so one lost system does not stop the others from firing.
 */
#include "game/run/world/props/partsysPlayer.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(partsysPlayer::parSysSettings, "partsysPlayer::parSysSettings") {
    t.field("particleCountToEmit", &partsysPlayer::parSysSettings::particleCountToEmit);
    t.field("partSys", &partsysPlayer::parSysSettings::partSys);
}

ENGINE_REGISTER(partsysPlayer) {
    t.base<engine::Behaviour>();
    t.field("particleSystems", &partsysPlayer::particleSystems);
    t.method("playEffect", &partsysPlayer::playEffect);
}

void partsysPlayer::playEffect() {
    for (const parSysSettings& s : particleSystems)
        if (engine::ParticleSystem* ps = s.partSys.get()) ps->emit(s.particleCountToEmit);
}
