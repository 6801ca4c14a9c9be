#pragma once
// The headless audio backend: plays nothing and keeps each source's playback clock.

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    void sourceStarted(AudioSource&) override { ++starts_; }
    void oneShotStarted(AudioSource&, const AudioClip&, float) override { ++oneShots_; }
    void update(const std::vector<AudioSource*>& sources, float seconds, bool paused) override;

    int starts() const { return starts_; }
    int oneShots() const { return oneShots_; }

private:
    int starts_ = 0;
    int oneShots_ = 0;
};

} // namespace engine
