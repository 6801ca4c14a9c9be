/*
 * Exposes the clip list by name so authored assets can fill it.
 */
#include "game/base/SceneAudioFiles.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(SceneAudioFiles) {
    t.base<engine::Asset>();
    t.field("sceneAudioClips", &SceneAudioFiles::sceneAudioClips);
}
