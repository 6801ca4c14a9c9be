/*
 * Advances each source's clock by the given seconds; while paused, no clock moves.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioSource.h"

namespace engine {

void NullAudioBackend::update(const std::vector<AudioSource*>& sources, float seconds, bool paused) {
    if (paused) return;
    for (AudioSource* s : sources) s->advance(seconds);
}

} // namespace engine
