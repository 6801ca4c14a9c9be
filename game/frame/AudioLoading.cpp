/*
 * Cross-fades looping music between two sources. changeClip picks the next source, loads the clip
 * into it and sets a fade state on both sources; update() then moves the volumes a little each
 * frame until the fades end. awake() builds the list of sources that both work on, so changeClip
 * does nothing before it has run.
 */
#include "game/frame/AudioLoading.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

void AudioLoading::AudioSourceInfo::setFadeState(FadeState state) {
    fadeState_ = state;
    engine::AudioSource* s = source.get();
    // A source that is already playing keeps its volume, so the fade goes on from there instead of
    // jumping to silence.
    if (state == FadeState::FadeIn && s && !s->isPlaying()) {
        s->volume = 0;
        s->play();
    }
}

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
    // A second component returns with an empty myAudioInfos, so its update() and changeClip() have
    // nothing to act on.
    if (instance) return;
    instance = this;
    numSources = 2;
    if (int(myAudioSources.size()) < numSources) {
        engine::Log::error("AudioLoading: ", numSources, " music sources needed, ", int(myAudioSources.size()),
                           " authored");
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
    const float d = engine::Time::unscaledDeltaTime();
    for (AudioSourceInfo& info : myAudioInfos) {
        engine::AudioSource* s = info.source.get();
        if (!s) continue;
        if (info.fadeState() == FadeState::FadeOut) {
            // Volume moves by 1 per second: a fade-in reaches 0.6 after 0.6 s, and a fade-out from
            // volume 1 takes 1 s before the source stops and drops its clip.
            const float v = s->volume - d;
            if (v <= 0) info.setPlayStateNoFade(false);
            else s->volume = v;
        } else if (info.fadeState() == FadeState::FadeIn) {
            float v = s->volume + d;
            if (v >= fadedInVolume) {
                v = fadedInVolume;
                info.setFadeState(FadeState::None);
            }
            s->volume = v;
        }
    }
}

void AudioLoading::changeClip(std::shared_ptr<engine::AudioClip> clip, bool fade) {
    if (numSources <= 0 || int(myAudioInfos.size()) < numSources) return;
    int next = currentSource + 1;
    if (next >= numSources) next = 0;
    AudioSourceInfo& incoming = myAudioInfos[size_t(next)];
    // With a single source the index wraps back to the same one; the address checks below then
    // keep the clip just started from being faded out or stopped.
    AudioSourceInfo& outgoing = myAudioInfos[size_t(std::clamp(currentSource, 0, numSources - 1))];
    if (engine::AudioSource* s = incoming.source.get()) {
        // a new clip starts from its beginning: a source still fading out stops first
        if (s->isPlaying()) s->stop();
        // Set before the fade state, because setFadeState starts the stopped source with whatever
        // clip it holds.
        s->clip = std::move(clip);
        s->loop = true;  // music always loops
    }
    if (fade) {
        incoming.setFadeState(FadeState::FadeIn);
        if (&outgoing != &incoming) outgoing.setFadeState(FadeState::FadeOut);
    } else {
        incoming.setPlayStateNoFade(true);
        if (&outgoing != &incoming) outgoing.setPlayStateNoFade(false);
    }
    currentSource = next;
}

void AudioLoading::resetAudioSourcePositions() {}

void AudioLoading::initAudioListeners(engine::GameObject* listener) {
    myAudioListerner = listener;
    if (listener && !listener->getComponent<engine::AudioListener>()) listener->addComponent<engine::AudioListener>();
}

// The numbers and volumes are left out, so they keep their defaults from the class.
ENGINE_REGISTER(AudioLoading) {
    t.base<engine::Behaviour>();
    t.field("musicMixer", &AudioLoading::musicMixer);
    t.field("sfxMixer", &AudioLoading::sfxMixer);
    t.field("myAudioSources", &AudioLoading::myAudioSources);
}
