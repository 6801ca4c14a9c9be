/*
 * Turns clips into float samples once and adds them, resampled and scaled, into a stereo buffer
 * the caller has filled. mix() gets samples from pcmOf, which decodes on first use and caches by
 * clip, takes the loudness from sourceGain and leaves the sample loop to addClip. A source's own
 * clip is placed by the source's clock, while a one-shot carries its own position, which mix()
 * moves on.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggMemory.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// 20 dB is a factor of 10: 0 dB gives 1, -20 dB gives 0.1.
float dbToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

} // namespace

// Returns null, with error set, for Ogg data that cannot be opened or decoded; pcmOf turns that
// into silence.
std::shared_ptr<const SoftwareMixer::Pcm> SoftwareMixer::decode(const AudioClip& clip, std::string& error) {
    auto pcm = std::make_shared<Pcm>();
    pcm->channels = std::max(1, clip.channels());
    pcm->frequency = std::max(1, clip.frequency());
    const std::vector<uint8_t>& d = clip.data();
    if (d.empty()) return pcm;  // a clip made in code: silence of its length
    if (!clip.isOgg()) {
        if (clip.bitsPerSample() == 16) {
            pcm->samples.resize(d.size() / 2);
            // Samples are little-endian pairs: bytes 00 C0 make 0xC000, which int16_t reads as
            // -16384, so -0.5.
            for (size_t i = 0; i < pcm->samples.size(); ++i)
                pcm->samples[i] = float(int16_t(uint16_t(d[2 * i] | (d[2 * i + 1] << 8)))) / 32768.0f;
        } else {
            pcm->samples.resize(d.size());
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 192 becomes 0.5.
            for (size_t i = 0; i < d.size(); ++i) pcm->samples[i] = (float(d[i]) - 128.0f) / 128.0f;
        }
        return pcm;
    }
    OggMemoryFile mem{&d, 0};
    OggVorbis_File vf;
    if (openOggFromMemory(mem, vf) < 0) {
        error = "not an Ogg Vorbis stream";
        return nullptr;
    }
    int section = 0;
    for (;;) {
        float** channels = nullptr;
        long n = ov_read_float(&vf, &channels, 4096, &section);
        // A hole is a gap in the stream, not its end; decoding goes on after it.
        if (n == OV_HOLE) continue;
        if (n < 0) {
            ov_clear(&vf);
            error = "damaged Ogg Vorbis data";
            return nullptr;
        }
        if (n == 0) break;
        vorbis_info* info = ov_info(&vf, section);
        int ch = info ? info->channels : pcm->channels;
        // Sections of a chained stream may differ in channel count. The clip's own count is kept
        // so that the interleaving stays even: a section with fewer channels repeats its last one,
        // and extra ones are dropped.
        for (long f = 0; f < n; ++f)
            for (int c = 0; c < pcm->channels; ++c) pcm->samples.push_back(channels[std::min(c, ch - 1)][f]);
    }
    ov_clear(&vf);
    return pcm;
}

const SoftwareMixer::Pcm* SoftwareMixer::pcmOf(const AudioClip* clip) {
    if (!clip) return nullptr;
    auto it = decoded_.find(clip);
    // The key is a bare address, which a new clip can reuse once the old one is gone. Comparing
    // the Ref keeps the new clip from getting the old samples.
    if (it != decoded_.end() && it->second.clip.get() == clip) return it->second.pcm.get();
    // Samples of clips that are gone make room.
    for (auto d = decoded_.begin(); d != decoded_.end();) d = !d->second.clip ? decoded_.erase(d) : std::next(d);
    std::string error;
    auto pcm = decode(*clip, error);
    if (!pcm) {
        Log::error("audio: the clip \"", clip->name(), "\" cannot be played (", error, "); it stays silent");
        // Caching an empty Pcm keeps a clip that failed from being decoded and reported again on
        // each mix.
        pcm = std::make_shared<Pcm>();
    }
    decoded_[clip] = {Ref<AudioClip>(const_cast<AudioClip*>(clip)), pcm};
    return pcm.get();
}

float SoftwareMixer::groupGain(const AudioMixerGroup* group) {
    if (!group) return 1.0f;
    AudioMixer* mixer = group->audioMixer();
    if (!mixer) return 1.0f;
    float gain = 1.0f, db = 0.0f;
    if (mixer->getFloat("Volume", db)) gain *= dbToGain(db);
    // The two gains multiply: -20 dB on both gives 0.1 × 0.1 = 0.01. A parameter the mixer does
    // not have leaves the gain as it is.
    if (mixer->getFloat(group->name() + "Volume", db)) gain *= dbToGain(db);
    return gain;
}

float SoftwareMixer::sourceGain(const AudioSource& s) {
    if (s.mute) return 0.0f;
    float gain = std::max(0.0f, s.volume) * AudioListener::volume() * groupGain(s.outputAudioMixerGroup.get());
    // Distance is measured to the first listener in the list; without a listener there is no
    // falloff.
    if (s.spatialBlend > 0.0f && !AudioListener::all().empty()) {
        float d = Vector3::Distance(s.transform()->position(), AudioListener::all().front()->transform()->position());
        float minD = std::max(1e-3f, s.minDistance), maxD = std::max(minD, s.maxDistance);
        float fall = d <= minD ? 1.0f : minD / std::min(d, maxD);
        float blend = std::min(1.0f, s.spatialBlend);
        // With minDistance 2, distance 8 and blend 0.5, fall is 0.25 and the gain is multiplied by
        // 0.5 + 0.125 = 0.625.
        gain *= 1.0f - blend + blend * fall;
    }
    return gain;
}

void SoftwareMixer::addClip(const Pcm& pcm, double start, double step, bool loop, float gain, float* out, int frames) {
    int n = pcm.frames();
    if (n <= 0 || gain <= 0.0f) return;
    int ch = pcm.channels;
    double pos = start;
    for (int f = 0; f < frames; ++f, pos += step) {
        if (pos >= n) {
            if (!loop) return;
            // fmod and not one subtraction, because start may lie several clip lengths past the
            // end.
            pos = std::fmod(pos, double(n));
        }
        int i0 = int(pos);
        // The last frame blends into the first when looping, which keeps the seam smooth;
        // otherwise it is held.
        int i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
        float t = float(pos - double(i0));
        float l0 = pcm.samples[size_t(i0 * ch)], l1 = pcm.samples[size_t(i1 * ch)];
        // Mono goes to both sides; of more than two channels the first two are used.
        float r0 = ch > 1 ? pcm.samples[size_t(i0 * ch + 1)] : l0, r1 = ch > 1 ? pcm.samples[size_t(i1 * ch + 1)] : l1;
        out[2 * f] += (l0 + (l1 - l0) * t) * gain;
        out[2 * f + 1] += (r0 + (r1 - r0) * t) * gain;
    }
}

void SoftwareMixer::addOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    oneShots_.push_back({Ref<AudioSource>(&source), Ref<AudioClip>(const_cast<AudioClip*>(&clip)), volumeScale, 0.0});
}

void SoftwareMixer::stopOneShots(const AudioSource& source) {
    // Entries whose source no longer exists are cleared out on the same pass.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& o) { return o.source.get() == &source || !o.source; }),
                    oneShots_.end());
}

void SoftwareMixer::mix(const std::vector<AudioSource*>& sources, float* out, int frames, double aheadSeconds) {
    if (frames <= 0) return;
    for (AudioSource* s : sources) {
        // addClip steps forward from a position of zero or more, so a pitch of zero or below is
        // left out.
        if (!s->isPlaying() || !s->clip || s->pitch <= 0.0f) continue;
        const Pcm* pcm = pcmOf(s->clip.get());
        if (!pcm) continue;
        double step = double(pcm->frequency) / double(rate_) * double(s->pitch);
        // A 22050 Hz clip at time 1.5, pitch 2 and 0.05 s ahead starts at (1.5 + 0.1) × 22050 =
        // frame 35280; at an output rate of 44100 its step is 1.
        double start = (double(s->time()) + aheadSeconds * double(s->pitch)) * double(pcm->frequency);
        addClip(*pcm, start, step, s->loop, sourceGain(*s), out, frames);
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        AudioSource* s = it->source.get();
        const Pcm* pcm = s ? pcmOf(it->clip.get()) : nullptr;
        if (!pcm || it->position >= pcm->frames()) {
            it = oneShots_.erase(it);
            continue;
        }
        // The floor of 0.01 keeps a one-shot moving towards its end even when the source's pitch
        // is zero or negative.
        double step = double(pcm->frequency) / double(rate_) * double(std::max(0.01f, s->pitch));
        addClip(*pcm, it->position, step, false, sourceGain(*s) * it->volume, out, frames);
        // One-shots have no outside clock, so they move by what was mixed: 1000 output frames at
        // step 0.5 are 500 clip frames. Mixing the same moment twice would therefore push them on
        // twice.
        it->position += step * frames;
        ++it;
    }
}

} // namespace engine
