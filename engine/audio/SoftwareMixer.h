#pragma once
// Mixes the playing sources into interleaved stereo float samples at the device's rate: each
// source's clip from the source's own playback time, resampled for the clip's rate and the
// source's pitch, looping where the source loops, plus its one-shots. A source's gain is its
// volume (none when muted) × the listener's volume × its mixer group's gain × its distance
// attenuation. A mixer's gain comes from its exposed parameters in dB: "Volume" for every group,
// and "<group name>Volume" for one group; at -80 dB or below it is silent. With a spatial blend
// above 0, the sound falls off as minDistance / distance beyond minDistance (held from
// maxDistance on), blended by the spatial blend.
//
// Clips are decoded once (.wav PCM 8 or 16 bits, .ogg Vorbis) and kept while the clip lives. A
// clip that cannot be decoded is reported once by name and plays as silence.
// Main thread only: the sound device backend calls mix() from the frame.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

class SoftwareMixer {
public:
    // The samples of a clip as float frames, channels interleaved.
    struct Pcm {
        int channels = 1;
        int frequency = 44100;
        std::vector<float> samples;
        int frames() const { return channels > 0 ? int(samples.size() / size_t(channels)) : 0; }
    };
    // Decodes a clip; an empty Pcm (with the reason in error) when it cannot.
    static std::shared_ptr<const Pcm> decode(const AudioClip& clip, std::string& error);

    explicit SoftwareMixer(int outputRate = 44100) : rate_(outputRate) {}
    int outputRate() const { return rate_; }

    // A one-shot on top of a source: plays from its start, at the source's gain × volumeScale.
    void addOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
    void stopOneShots(const AudioSource& source);

    // Adds frames of stereo output for the sources (playing ones only) to out (2 × frames floats),
    // without moving their playback clocks on. aheadSeconds: how far past each source's clock the
    // output starts (the sound already handed to the device and not yet heard).
    void mix(const std::vector<AudioSource*>& sources, float* out, int frames, double aheadSeconds = 0.0);

    // The gain of a source as described above.
    static float sourceGain(const AudioSource& source);
    static float groupGain(const AudioMixerGroup* group);

private:
    const Pcm* pcmOf(const AudioClip* clip);
    // Adds the clip from frame position `start` (fractional), stepping `step` clip frames per
    // output frame, until a clip that does not loop runs out.
    static void addClip(const Pcm& pcm, double start, double step, bool loop, float gain, float* out, int frames);

    struct OneShot {
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        float volume = 1;
        double position = 0;  // clip frames played
    };
    int rate_;
    std::vector<OneShot> oneShots_;
    struct Decoded {
        Ref<AudioClip> clip;  // null once the clip is gone
        std::shared_ptr<const Pcm> pcm;
    };
    std::unordered_map<const AudioClip*, Decoded> decoded_;
};

} // namespace engine
