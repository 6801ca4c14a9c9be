#pragma once
// The game's sound player: a component on the frame controller's object, kept across scenes. It
// plays music on two music sources, cross-fading from one to the other, and sound effects: at a
// position on the scene's pool of effect sources (AudioResLoad), or as one-shot copies of the menu
// effects source. The two mixers carry the player's options: their exposed "Volume" is 0 dB when
// on and -80 dB when off.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/AudioResLoad.h"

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
    engine::Ref<engine::GameObject> Source_effects;  // authored: the menu effects source that menu sounds copy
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
    // Fades every music source out, or stops them all at once.
    void stopPlaying(bool fade);
    // Puts every music source back at its object's origin (a run moves them with the vehicle).
    void resetAudioSourcePositions();

    // Plays clip at position on a free source of the scene's effect pool, taken round robin; when every
    // pooled source is busy the pool grows by a copy of its first source. Returns the source used, or
    // null: no clip, effects turned down, or no pool.
    engine::AudioSource* playAudioInSpot(const engine::Vector3& position, std::shared_ptr<engine::AudioClip> clip,
                                         float volume, bool loop, float pitch);
    engine::AudioSource* playAudioInSpot(const engine::Vector3& position, std::shared_ptr<engine::AudioClip> clip,
                                         float volume, float pitch);
    engine::AudioSource* playAudioInSpot(const engine::Vector3& position, std::shared_ptr<engine::AudioClip> clip,
                                         float volume);
    // The scene library's clip of id, at pitch 1.
    engine::AudioSource* playAudioInSpot(const engine::Vector3& position, AudioResLoad::SOUNDEFFCLIPS id, float volume,
                                         bool loop);
    // One of ids at random, once, on the first pooled source that is free; nothing when all are busy.
    void playAudioInSpot(const engine::Vector3& position, const std::vector<AudioResLoad::SOUNDEFFCLIPS>& ids,
                         float volume);
    // Loads the effect's file itself (not from the scene library) and plays it once at pitch 1.
    engine::AudioSource* playAudioClipByType(const engine::Vector3& position, AudioResLoad::SOUNDEFFCLIPS id,
                                             float volume);
    // Plays clip on a new copy of the menu effects source, at that source's place (position is not
    // used). A copy that does not loop destroys itself after the clip's length; a looping one is the
    // caller's to destroy. Returns the copy's source, or null.
    engine::AudioSource* playAudioIn_Menu(const engine::Vector3& position, std::shared_ptr<engine::AudioClip> clip,
                                          float volume, bool loop);
    // Refills the scene's effect pool with the sources of every object tagged "ao".
    void getAllAudioSourcesOnScene();

    // Older volume controls that the game no longer calls; the options act on the mixers.
    // musicVol to 0 when enabled, else -80; then fades to the (empty) clip of getClipByGameState, or
    // fades the music out.
    void changeMusicState(bool enabled);
    // effectVol back to 40, whatever the argument.
    void changeEffectsState(bool enabled);
    // Sets the mixer values "sfxVol" 1, "musicVol" 0.6 and "musicPitch" 1 (where a mixer exposes them).
    void updateMusicAndEffectVolume();
    // A new, empty clip.
    std::shared_ptr<engine::AudioClip> getClipByGameState();

    static constexpr const char* effectSourceTag = "ao";
};
