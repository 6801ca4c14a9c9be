/*
 * Keeps the playback state of each source: one main clip with position, delay and pause, plus a
 * list of one-shots that run beside it. play, stop, pause and playOneShot change this state first
 * and then tell the backend of the current audio system, if there is one. advance moves the state
 * on by elapsed time and decides when a sound has ended. Enabled sources are kept in one shared
 * list, which all() returns.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
std::vector<AudioSource*>& sources() {
    static std::vector<AudioSource*> list;
    return list;
}
std::string ownerName(const AudioSource& s) { return s.gameObject() ? s.gameObject()->name() : std::string(); }
} // namespace

AudioSource::AudioSource() = default;

// Only leaves the list; unlike onDisable it does not call stop, so the backend is not told from
// here.
AudioSource::~AudioSource() {
    auto& l = sources();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<AudioSource*>& AudioSource::all() { return sources(); }

void AudioSource::onEnable() {
    auto& l = sources();
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
    AudioSystem::current();
    // This runs on each enabling, not just the first, so a source that is switched off and on
    // again starts from the beginning.
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
    auto& l = sources();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void AudioSource::play() { play(0.0f); }

// Calling it while the clip plays restarts it at 0. The exception is a position given by setTime
// while stopped: timeSet_ lets exactly one play start there, and the play after that begins at 0
// again. A negative delay counts as none.
void AudioSource::play(float delay) {
    if (!isActiveAndEnabled()) {
        Log::warning("Cannot play a disabled audio source on '", ownerName(*this), "'");
        return;
    }
    // Playing without a clip is no error: it ends the main playback quietly, while running
    // one-shots go on.
    if (!clip) {
        playing_ = false;
        return;
    }
    if (!timeSet_) time_ = 0.0f;
    timeSet_ = false;
    playing_ = true;
    paused_ = false;
    delay_ = std::max(0.0f, delay);
    if (auto* sys = AudioSystem::current()) sys->backend().sourceStarted(*this);
}

void AudioSource::stop() {
    // Has to be read before the state is cleared. It keeps the backend from hearing of a stop when
    // nothing was playing, for example when a silent source is disabled.
    bool wasPlaying = playing_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    delay_ = 0.0f;
    time_ = 0.0f;
    timeSet_ = false;
    oneShots_.clear();
    if (wasPlaying)
        if (auto* sys = AudioSystem::current()) sys->backend().sourceStopped(*this);
}

// The flag is set even when nothing plays. It holds the main clip and the one-shots alike until
// unPause, play or stop clears it.
void AudioSource::pause() {
    paused_ = true;
    if (auto* sys = AudioSystem::current()) sys->backend().sourcePaused(*this, true);
}

void AudioSource::unPause() {
    paused_ = false;
    if (auto* sys = AudioSystem::current()) sys->backend().sourcePaused(*this, false);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) {
        Log::error("AudioSource.playOneShot on '", ownerName(*this), "' was given no clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::warning("Cannot play a disabled audio source on '", ownerName(*this), "'");
        return;
    }
    // A clip without length would be over at once, so it is neither listed nor reported to the
    // backend.
    if (c->length() <= 0.0f) return;
    oneShots_.push_back({c, volumeScale, c->length()});
    if (auto* sys = AudioSystem::current()) sys->backend().oneShotStarted(*this, *c, volumeScale);
}

// Creates an object that lives just long enough for the clip. With a 2 second clip at time scale
// 0.5 the destroy delay is 1 scaled second, which lasts 2 real ones. The floor of 0.01 keeps the
// delay above zero when time is stopped. The scale is read once, so a later change shifts the
// moment of destruction.
void AudioSource::playClipAtPoint(std::shared_ptr<AudioClip> c, const Vector3& position, float vol) {
    if (!c) {
        Log::error("AudioSource.playClipAtPoint was given no clip");
        return;
    }
    GameObject* go = GameObject::create("One shot audio");
    go->transform()->setPosition(position);
    auto* src = go->addComponent<AudioSource>();
    src->clip = c;
    src->spatialBlend = 1.0f;
    src->volume = vol;
    // Comes after the clip is assigned, because play returns early without one.
    src->play();
    // the clip ends after its length in real time; destruction counts scaled time
    destroy(go, c->length() * std::max(Time::timeScale(), 0.01f));
}

// Also true while a delayed start is still counting down, since play sets playing_ at once.
bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

// Limits the position to the clip; without a clip, or for NaN or infinity, it becomes 0. While
// playing this is a plain seek; while stopped it is remembered for the next play.
void AudioSource::setTime(float t) {
    float len = clip ? clip->length() : 0.0f;
    time_ = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, len);
    if (!playing_) timeSet_ = true;
}

// Takes real seconds. One-shots come first, so the main clip's delay does not hold them back. They
// run down by the size of the pitch: 0.5 seconds at pitch 2 or -2 takes 1 second off. At pitch 0
// they do not run down at all.
void AudioSource::advance(float seconds) {
    if (paused_ || seconds <= 0.0f) return;
    float rate = std::fabs(pitch);
    for (auto& o : oneShots_) o.left -= seconds * rate;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& o) { return o.left <= 0.0f; }),
                    oneShots_.end());
    if (!playing_) return;
    if (delay_ > 0.0f) {
        // Only the rest of the step after the delay moves the clip: with 0.03 left to wait and a
        // step of 0.05, playback advances by 0.02, so the start does not slip to the next frame.
        float used = std::min(delay_, seconds);
        delay_ -= used;
        seconds -= used;
        if (seconds <= 0.0f) return;
    }
    float len = clip ? clip->length() : 0.0f;
    // clip is a public field and may have been cleared or replaced since play, so its length is
    // looked up on every step.
    if (len <= 0.0f) {
        playing_ = false;
        time_ = 0.0f;
        return;
    }
    time_ += seconds * pitch;
    if (loop) {
        // fmod keeps the sign of its first argument. With a length of 2, a time of 2.3 wraps to
        // 0.3, while -0.3 stays negative and needs the length added to become 1.7.
        time_ = std::fmod(time_, len);
        if (time_ < 0.0f) time_ += len;
    } else if (time_ >= len || time_ < 0.0f) {
        // Reaching the end, or the start when the pitch is negative, ends playback here without a
        // sourceStopped call; that call comes only from stop.
        playing_ = false;
        time_ = 0.0f;
    }
}

// The output group is authored as {"$asset": "Audio/Mixer", "group": "Master/Music"}; without
// "group" it is the mixer's master group.
struct AudioSourceFields {
    static void group(AudioSource& s, const Json& j, ReadContext& ctx) {
        // An explicit null clears the group, whereas a mixer that cannot be read or an unknown
        // group name leaves the present one as it was.
        if (j.is_null()) {
            s.outputAudioMixerGroup.reset();
            return;
        }
        std::shared_ptr<AudioMixer> mixer;
        // Reads the mixer from the same JSON object that holds "group".
        FieldCodec<std::shared_ptr<AudioMixer>>::read(mixer, j, ctx);
        if (!mixer) return;
        std::string name = "Master";
        if (j.contains("group")) {
            ReadContext::Scope scope(ctx, "group");
            FieldCodec<std::string>::read(name, j["group"], ctx);
        }
        auto g = mixer->group(name);
        if (!g) {
            ctx.error("the mixer " + mixer->resourcePath() + " has no group '" + name + "'");
            return;
        }
        s.outputAudioMixerGroup = g;
    }
    // The copy shares the group with its source; groups belong to the mixer and are not
    // duplicated.
    static void copyGroup(AudioSource& d, const AudioSource& s, CloneContext&) {
        d.outputAudioMixerGroup = s.outputAudioMixerGroup;
    }
};

} // namespace engine

ENGINE_REGISTER_AS(engine::AudioSource, "AudioSource") {
    using engine::AudioSource;
    t.base<engine::Component>();
    t.field("clip", &AudioSource::clip);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("loop", &AudioSource::loop);
    t.field("mute", &AudioSource::mute);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("spatialBlend", &AudioSource::spatialBlend);
    t.field("minDistance", &AudioSource::minDistance);
    t.field("maxDistance", &AudioSource::maxDistance);
    t.field("priority", &AudioSource::priority);
    // Needs its own reader because the JSON names a mixer and a group inside it, not the group
    // asset itself.
    t.field("outputAudioMixerGroup", &engine::AudioSourceFields::group, &engine::AudioSourceFields::copyGroup);
}
