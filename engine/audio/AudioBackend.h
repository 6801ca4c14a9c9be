#pragma once
// What makes sound: the audio system tells its backend when sources start, stop and pause, and
// lets it advance playback once a frame. The null backend (the default, headless) only keeps
// time; a device backend mixes the clips and reports the same.

#include <vector>

namespace engine {

class AudioSource;
class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void sourceStarted(AudioSource&) {}
    virtual void sourceStopped(AudioSource&) {}
    virtual void sourcePaused(AudioSource&, bool paused) {}
    virtual void oneShotStarted(AudioSource&, const AudioClip&, float volumeScale) {}
    // Moves every source's playback on by seconds of real time (nothing while paused).
    virtual void update(const std::vector<AudioSource*>& sources, float seconds, bool paused) = 0;
};

} // namespace engine
