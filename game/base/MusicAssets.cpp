/*
 * Registers the clip list so that the type registry knows it.
 */
#include "game/base/MusicAssets.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(MusicAssets) {
    t.base<engine::Asset>();
    t.field("musicClips", &MusicAssets::musicClips);
}
