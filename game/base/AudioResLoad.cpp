/*
 * Fills a scene's table of effect clips on awake from the authored id list, then answers lookups
 * from that table alone. A lookup never loads anything, so an id that was not listed gives null.
 */
#include "game/base/AudioResLoad.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/SceneAudioFiles.h"

void AudioResLoad::awake() {
    // Set unconditionally, so a newer scene's library replaces the previous one.
    instance = this;
    resourceLoadAudioFiles(sceneAudioFiles ? sceneAudioFiles->sceneAudioClips : std::vector<SOUNDEFFCLIPS>{});
}

std::string AudioResLoad::soundEffectPath(SOUNDEFFCLIPS id) { return "Sounds/SoundEff/" + engine::enumName(id); }

void AudioResLoad::resourceLoadAudioFiles(const std::vector<SOUNDEFFCLIPS>& ids) {
    soundEffectFiles.clear();
    for (SOUNDEFFCLIPS id : ids) {
        if (id == SOUNDEFFCLIPS::default_none) continue;
        // Tests the table, not the list: an id whose first load gave no clip is tried again
        // without a warning.
        if (soundEffectFiles.count(int(id))) {
            engine::Log::warning("AudioResLoad on '", gameObject() ? gameObject()->name() : std::string(),
                                 "': sound effect ", engine::enumName(id), " is listed twice");
            continue;
        }
        // Loading the clip reads its whole file, so its sound data is in memory before the first play.
        std::shared_ptr<engine::AudioClip> clip = engine::Resources::load<engine::AudioClip>(soundEffectPath(id));
        // Null clips are not stored, so returnAudioFile answers a failed load and an unlisted id
        // alike.
        if (clip) soundEffectFiles.emplace(int(id), std::move(clip));
    }
}

std::shared_ptr<engine::AudioClip> AudioResLoad::returnAudioFile(SOUNDEFFCLIPS id) const {
    auto it = soundEffectFiles.find(int(id));
    return it == soundEffectFiles.end() ? nullptr : it->second;
}

ENGINE_REGISTER(AudioResLoad) {
    t.base<engine::Behaviour>();
    t.field("sceneAudioFiles", &AudioResLoad::sceneAudioFiles);
}
