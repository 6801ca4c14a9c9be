#pragma once
// Sound through SDL2's audio device: once a frame the software mixer fills the device's queue
// a little ahead of what is being heard, then every source's clock moves on as with the null
// backend. Works on any SDL audio driver, "dummy" and "disk" included. Main thread only.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default device for 44.1 kHz float stereo; null, with one error line, when there
    // is no sound device (the game then stays on the null backend).
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;

    void sourceStopped(AudioSource& s) override { mixer_.stopOneShots(s); }
    void oneShotStarted(AudioSource& s, const AudioClip& clip, float volumeScale) override {
        mixer_.addOneShot(s, clip, volumeScale);
    }
    void update(const std::vector<AudioSource*>& sources, float seconds, bool paused) override;

    SoftwareMixer& mixer() { return mixer_; }
    // Seconds of sound kept queued ahead of what is heard.
    static constexpr double kAheadSeconds = 0.08;

private:
    SdlAudioBackend(unsigned device, int rate) : device_(device), mixer_(rate) {}
    unsigned device_ = 0;
    SoftwareMixer mixer_;
    std::vector<float> buffer_;
};

} // namespace engine
