/*
 * Plays music and sound effects by two separate routes. Music alternates between a few authored
 * sources: changeClip starts the next one and retires the current one, while update carries out
 * the fades that the other methods only mark. Effects borrow idle sources from the pool in
 * AudioResLoad, which can grow when all are busy, except for menu effects, which play on a fresh
 * copy of one source. Awake has to run before music can change, because it builds the per-source
 * fade records.
 */
#include "game/base/AudioLoading.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace {

// Effects are off while the effect volume is turned down this far.
bool effectsOff(float effectVol) { return effectVol < -79.0f; }

// Overwrites what the source's previous effect left behind, since pooled sources are reused; the
// settings are in place before play starts.
void startEffect(engine::AudioSource& s, const engine::Vector3& position, std::shared_ptr<engine::AudioClip> clip,
                 float volume, bool loop, float pitch) {
    s.transform()->setPosition(position);
    s.clip = std::move(clip);
    s.volume = volume;
    s.loop = loop;
    s.pitch = pitch;
    s.play();
}

}  // namespace

// Only marks the fade; update moves the volume. A stopped source starts from silence, while one
// that is already playing fades in from its present volume.
void AudioLoading::AudioSourceInfo::setFadeState(FadeState state) {
    fadeState_ = state;
    engine::AudioSource* s = source.get();
    if (state == FadeState::FadeIn && s && !s->isPlaying()) {
        s->volume = 0;
        s->play();
    }
}

// Cancels a running fade, so update doesn't change the volume again afterwards. Stopping also lets
// go of the clip, so a later start needs a new one.
void AudioLoading::AudioSourceInfo::setPlayStateNoFade(bool playing) {
    fadeState_ = FadeState::None;
    engine::AudioSource* s = source.get();
    if (!s) return;
    if (playing) {
        s->volume = 1;
        s->play();
    } else {
        s->volume = 0;
        s->stop();
        s->clip.reset();
    }
}

void AudioLoading::awake() {
    // While one component holds instance, a further one leaves here without building its music
    // records.
    if (instance) return;
    instance = this;
    numSources = 2;
    if (int(myAudioSources.size()) < numSources) {
        engine::Log::error("AudioLoading: ", numSources, " music sources needed, ", int(myAudioSources.size()),
                           " authored");
        // Lowered to what exists, so the loop below and changeClip stay inside the list. With no
        // sources at all, changeClip returns early.
        numSources = int(myAudioSources.size());
    }
    myAudioInfos.clear();
    for (int i = 0; i < numSources; ++i) {
        AudioSourceInfo info;
        info.source = myAudioSources[size_t(i)];
        myAudioInfos.push_back(info);
    }
}

void AudioLoading::update() {
    // Unscaled time lets fades go on while game time is paused. The volume changes by 1 per
    // second, so a source at 0.5 is silent after half a second.
    const float d = engine::Time::unscaledDeltaTime();
    for (AudioSourceInfo& info : myAudioInfos) {
        engine::AudioSource* s = info.source.get();
        if (!s) continue;
        if (info.fadeState() == FadeState::FadeOut) {
            const float v = s->volume - d;
            // Reaching 0 ends the fade by stopping the source and dropping its clip.
            if (v <= 0) info.setPlayStateNoFade(false);
            else s->volume = v;
        } else if (info.fadeState() == FadeState::FadeIn) {
            float v = s->volume + d;
            if (v >= fadedInVolume) {
                v = fadedInVolume;
                // Only the fade ends here; the source plays on at fadedInVolume.
                info.setFadeState(FadeState::None);
            }
            s->volume = v;
        }
    }
}

// Swaps to the next source in turn, so the old and new music can overlap while they fade. With two
// sources and currentSource 0, source 1 comes in and source 0 goes out; the next call reverses
// that.
void AudioLoading::changeClip(std::shared_ptr<engine::AudioClip> clip, bool fade) {
    if (numSources <= 0 || int(myAudioInfos.size()) < numSources) return;
    int next = currentSource + 1;
    if (next >= numSources) next = 0;
    AudioSourceInfo& incoming = myAudioInfos[size_t(next)];
    // The clamp covers a currentSource of -1: next is then 0 and the outgoing source is 0 as well.
    AudioSourceInfo& outgoing = myAudioInfos[size_t(std::clamp(currentSource, 0, numSources - 1))];
    if (engine::AudioSource* s = incoming.source.get()) {
        // a new clip starts from its beginning: a source still fading out stops first
        if (s->isPlaying()) s->stop();
        s->clip = std::move(clip);
        s->loop = true;  // music always loops
    }
    if (fade) {
        // The source was stopped above, so setFadeState finds it idle, sets its volume to 0 and
        // starts it.
        incoming.setFadeState(FadeState::FadeIn);
        // With a single source both references are the same record, and fading it out would undo
        // the fade-in just set.
        if (&outgoing != &incoming) outgoing.setFadeState(FadeState::FadeOut);
    } else {
        incoming.setPlayStateNoFade(true);
        if (&outgoing != &incoming) outgoing.setPlayStateNoFade(false);
    }
    currentSource = next;
}

// Covers every source, since two can be sounding in the middle of a change. With fade set, the
// music stops only once update has brought the volumes down.
void AudioLoading::stopPlaying(bool fade) {
    for (AudioSourceInfo& info : myAudioInfos) {
        if (fade) info.setFadeState(FadeState::FadeOut);
        else info.setPlayStateNoFade(false);
    }
}

void AudioLoading::resetAudioSourcePositions() {
    for (const engine::Ref<engine::AudioSource>& s : myAudioSources)
        if (s) s->transform()->setLocalPosition(engine::Vector3::zero());
}

// Searches the pool in a ring from where the last search stopped, which spreads effects over the
// sources. With three sources and an index of 2 it tries 2, 0, 1. The result is null when nothing
// was played; otherwise it is a pooled source that a later effect may take over once it falls
// idle.
engine::AudioSource* AudioLoading::playAudioInSpot(const engine::Vector3& position,
                                                   std::shared_ptr<engine::AudioClip> clip, float volume, bool loop,
                                                   float pitch) {
    if (!clip || effectsOff(effectVol)) return nullptr;
    AudioResLoad* library = AudioResLoad::instance.get();
    if (!library || library->audioSources.empty()) return nullptr;
    std::vector<engine::Ref<engine::AudioSource>>& pool = library->audioSources;
    const int n = int(pool.size());
    for (int i = 0; i < n; ++i) {
        // Checked before each use, because the increment below can step past the end and the pool
        // may have been rebuilt smaller since the last call.
        if (library->audioSourceIndex >= n || library->audioSourceIndex < 0) library->audioSourceIndex = 0;
        engine::AudioSource* s = pool[size_t(library->audioSourceIndex)].get();
        ++library->audioSourceIndex;
        if (s && !s->isPlaying()) {
            // Moving the clip inside the loop is fine because the function returns right after.
            startEffect(*s, position, std::move(clip), volume, loop, pitch);
            return s;
        }
    }
    // Every source is busy: the pool grows by a copy of its first source, which stays in the pool.
    engine::AudioSource* first = nullptr;
    // Stops at the first source that still exists and leaves first null when none does.
    for (const engine::Ref<engine::AudioSource>& s : pool)
        if ((first = s.get())) break;
    if (!first) return nullptr;
    // The copy shares its original's parent. That original was busy, so startEffect has to replace
    // all of its copied settings.
    engine::AudioSource* added = engine::instantiate(first, first->transform()->parent(), true);
    if (!added) return nullptr;
    pool.push_back(added);
    startEffect(*added, position, std::move(clip), volume, loop, pitch);
    return added;
}

engine::AudioSource* AudioLoading::playAudioInSpot(const engine::Vector3& position,
                                                   std::shared_ptr<engine::AudioClip> clip, float volume, float pitch) {
    return playAudioInSpot(position, std::move(clip), volume, false, pitch);
}

engine::AudioSource* AudioLoading::playAudioInSpot(const engine::Vector3& position,
                                                   std::shared_ptr<engine::AudioClip> clip, float volume) {
    return playAudioInSpot(position, std::move(clip), volume, false, 1.0f);
}

engine::AudioSource* AudioLoading::playAudioInSpot(const engine::Vector3& position, AudioResLoad::SOUNDEFFCLIPS id,
                                                   float volume, bool loop) {
    AudioResLoad* library = AudioResLoad::instance.get();
    // Without a library the clip is null, which the called overload turns into a null result.
    return playAudioInSpot(position, library ? library->returnAudioFile(id) : nullptr, volume, loop, 1.0f);
}

// Plays one id picked at random. This overload searches from the front of the pool without moving
// audioSourceIndex, and drops the effect when every source is busy instead of growing the pool.
void AudioLoading::playAudioInSpot(const engine::Vector3& position,
                                   const std::vector<AudioResLoad::SOUNDEFFCLIPS>& ids, float volume) {
    if (ids.empty() || !(effectVol > -79.0f)) return;
    AudioResLoad* library = AudioResLoad::instance.get();
    if (!library) return;
    const AudioResLoad::SOUNDEFFCLIPS id = ids[size_t(engine::Random::range(0, int(ids.size())))];
    std::shared_ptr<engine::AudioClip> clip = library->returnAudioFile(id);
    if (!clip) return;
    for (const engine::Ref<engine::AudioSource>& ref : library->audioSources) {
        engine::AudioSource* s = ref.get();
        if (!s || s->isPlaying()) continue;
        // the pitch stays as the source's last effect left it
        startEffect(*s, position, std::move(clip), volume, false, s->pitch);
        return;
    }
}

// Loads the clip by its path instead of asking the library for it, but still plays through the
// library's pool, so AudioResLoad must exist.
engine::AudioSource* AudioLoading::playAudioClipByType(const engine::Vector3& position,
                                                       AudioResLoad::SOUNDEFFCLIPS id, float volume) {
    std::shared_ptr<engine::AudioClip> clip =
        engine::Resources::load<engine::AudioClip>(AudioResLoad::soundEffectPath(id));
    return playAudioInSpot(position, std::move(clip), volume, false, 1.0f);
}

// Ignores the position and plays on a copy, so menu effects can overlap and the pool isn't
// touched.
engine::AudioSource* AudioLoading::playAudioIn_Menu(const engine::Vector3&, std::shared_ptr<engine::AudioClip> clip,
                                                    float volume, bool loop) {
    if (!clip || effectsOff(effectVol)) return nullptr;
    engine::GameObject* original = Source_effects.get();
    engine::AudioSource* source = original ? original->getComponent<engine::AudioSource>() : nullptr;
    if (!source) return nullptr;
    engine::AudioSource* copy = engine::instantiate(source);  // at the original's place
    if (!copy) return nullptr;
    // Read before the move below, which leaves clip empty.
    const float length = clip->length();
    copy->loop = loop;
    copy->clip = std::move(clip);
    copy->volume = volume;
    copy->play();
    // A one-shot copy is removed once its clip has had time to play. A looping copy stays, and the
    // caller has to destroy it through the returned source.
    if (!loop) engine::destroy(copy->gameObject(), length);
    return copy;
}

// Rebuilds the pool from the tagged objects in the scene, dropping earlier entries.
// audioSourceIndex is left as it was; playAudioInSpot brings it back into range.
void AudioLoading::getAllAudioSourcesOnScene() {
    AudioResLoad* library = AudioResLoad::instance.get();
    if (!library) return;
    library->audioSources.clear();
    for (engine::GameObject* go : engine::GameObject::findGameObjectsWithTag(effectSourceTag))
        if (auto* s = go->getComponent<engine::AudioSource>()) library->audioSources.push_back(s);
}

// Switching off fades the sources out through update, so the music doesn't break off at once.
void AudioLoading::changeMusicState(bool enabled) {
    musicVol = enabled ? 0.0f : -80.0f;
    if (enabled) changeClip(getClipByGameState(), true);
    else stopPlaying(true);
}

void AudioLoading::changeEffectsState(bool) { effectVol = 40; }

void AudioLoading::updateMusicAndEffectVolume() {
    if (sfxMixer) sfxMixer->setFloat("sfxVol", 1.0f);
    if (musicMixer) {
        musicMixer->setFloat("musicVol", 0.6f);
        musicMixer->setFloat("musicPitch", 1.0f);
    }
}

std::shared_ptr<engine::AudioClip> AudioLoading::getClipByGameState() { return std::make_shared<engine::AudioClip>(); }

// Adds the component only when it is absent, so repeated calls with one object don't stack
// listeners. Null just clears the stored object.
void AudioLoading::initAudioListeners(engine::GameObject* listener) {
    myAudioListerner = listener;
    if (listener && !listener->getComponent<engine::AudioListener>()) listener->addComponent<engine::AudioListener>();
}

// Only authored references are registered; the fade records and source count are worked out from
// them in awake.
ENGINE_REGISTER(AudioLoading) {
    t.base<engine::Behaviour>();
    t.field("musicMixer", &AudioLoading::musicMixer);
    t.field("sfxMixer", &AudioLoading::sfxMixer);
    t.field("myAudioSources", &AudioLoading::myAudioSources);
    t.field("Source_effects", &AudioLoading::Source_effects);
}
