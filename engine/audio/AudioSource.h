#pragma once
// A sound emitter: plays its clip (once or looping, possibly after a delay) and one-shot clips
// on top. Playback runs on real (unscaled) time × pitch, so time scale 0 does not stop sound; a
// paused listener does.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    int priority = 128;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // Starts the clip from the beginning (or from a time set while stopped); restarts a playing
    // source. Without a clip nothing plays. A disabled source does not play.
    void play();
    // The same after delay seconds of real time.
    void play(float delay);
    void playDelayed(float delay) { play(delay); }
    // Stops the clip and every one-shot.
    void stop();
    void pause();
    void unPause();
    // Plays a clip once on top of this source (its own clip and time untouched).
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // A new object at the position playing the clip once, destroyed when the clip has ended.
    static void playClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume = 1.0f);

    // While the clip plays (a pending delay counts) or a one-shot lasts; false while paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return time_; }
    void setTime(float t);

    // Moves playback on by seconds of real time (the null audio backend calls it once a frame).
    void advance(float seconds);

    static const std::vector<AudioSource*>& all();

    void onEnable() override;
    void onDisable() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volume;
        float left;  // seconds of playback left
    };
    bool playing_ = false;
    bool paused_ = false;
    float delay_ = 0.0f;
    float time_ = 0.0f;
    bool timeSet_ = false;  // set while stopped: the next play starts there
    std::vector<OneShot> oneShots_;
};

} // namespace engine
