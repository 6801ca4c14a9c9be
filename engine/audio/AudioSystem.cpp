/*
 * Each frame the backend gets a fresh snapshot of the source list, the unscaled frame time and the
 * listener's pause flag; a NullAudioBackend serves until setBackend puts another in its place.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/loop/Time.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    // A null argument is ignored, so backend_ stays set and onFrameStart needs no check.
    if (backend) backend_ = std::move(backend);
}

void AudioSystem::onFrameStart() {
    const std::vector<AudioSource*>& all = AudioSource::all();
    frameSources_.assign(all.begin(), all.end());
    backend_->update(frameSources_, Time::unscaledDeltaTime(), AudioListener::pause());
}

AudioSystem* AudioSystem::current() {
    if (!Engine::exists()) return nullptr;
    return &Engine::instance().ensureSystem<AudioSystem>();
}

} // namespace engine
