#pragma once
// The game's sound player: a component on the frame controller's object, kept across scenes. It
// plays music on two music sources, cross-fading from one to the other. The two mixers carry the
// player's options: their exposed "Volume" is 0 dB when on and -80 dB when off.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class AudioLoading : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(FadeState, int, None = 0, FadeIn = 1, FadeOut = 2);

    // One music source and where its fade stands.
    struct AudioSourceInfo {
        engine::Ref<engine::AudioSource> source;

        FadeState fadeState() const { return fadeState_; }
        // FadeIn on a source that is not playing starts it at volume 0.
        void setFadeState(FadeState state);
        // Playing: volume 1 and start. Not playing: volume 0, stop and the clip cleared.
        void setPlayStateNoFade(bool playing);

    private:
        FadeState fadeState_ = FadeState::None;
    };

    // The first one created; later ones leave it in place.
    static inline engine::Ref<AudioLoading> instance;

    static constexpr float fadedInVolume = 0.6f;  // a fade-in stops at this volume

    std::shared_ptr<engine::AudioMixer> musicMixer;          // authored; exposes "Volume"
    std::shared_ptr<engine::AudioMixer> sfxMixer;            // authored; exposes "Volume"
    std::vector<engine::Ref<engine::AudioSource>> myAudioSources;  // authored music sources, at least two
    int numSources = 2;
    std::vector<AudioSourceInfo> myAudioInfos;
    int currentSource = 0;
    float musicVol = 50;   // music counts as enabled while above -79
    float effectVol = 50;  // effects are not played while below -79

    // The object that listens, kept across reloads; set by the start-up.
    static inline engine::Ref<engine::GameObject> myAudioListerner;
    void initAudioListeners(engine::GameObject* listener);

    void awake() override;
    // Advances the fades on unscaled time.
    void update() override;

    // Plays clip, looping, on the other music source, which becomes the current one. With fade the
    // new source fades in while the old one fades out; without, the new one plays at volume 1 and the
    // old one stops at once.
    void changeClip(std::shared_ptr<engine::AudioClip> clip, bool fade);
    // Puts the sources back where the run moved them. Nothing to do yet: the music sources stay at
    // their objects, and the pool of effect sources that a run moves comes with the effect playback.
    void resetAudioSourcePositions();
};
