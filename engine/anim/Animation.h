#pragma once
// The legacy animation component: named clips played one at a time (or cross-faded), each
// with its own playing state (time, speed, normalised time, weight). Timing only. Advanced by
// the scaled frame time once per frame after update (AnimationSystem) while it is active and
// enabled.
//
// Authored fields: "clip" (the default clip, {"$asset": path}), "clips" (the other clips; a
// clip is named after its file), "playAutomatically" (true: the default clip plays whenever
// the component is enabled), "wrapMode" (for clips whose own mode is Default; Default here
// means Once), plus "enabled".
//
// Wrap modes: Once (and Clamp) stop the clip at its end and rewind it; Loop and PingPong play on;
// ClampForever holds the end and stays playing. Time keeps counting for the modes that play on.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

// The playing state of one clip of an Animation.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    bool enabled = false;  // playing
    float time = 0;        // seconds
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void setNormalizedTime(float t) { time = t * length(); }

private:
    friend class Animation;
    float fadeTarget = 1;
    float fadeSpeed = 0;  // weight per second; 0: no fade
};

class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }

    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AnimationClip> c);
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool p) { playAutomatically_ = p; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode m) { wrapMode_ = m; }

    // Adds (or replaces) a clip under a name.
    void addClip(std::shared_ptr<AnimationClip> clip, std::string name);
    int clipCount() const { return int(states_.size()); }
    // The state of the named clip, or null.
    AnimationState* state(std::string_view name);

    // Plays the default clip / the named one and stops the others (a clip that is playing goes
    // on without rewinding). False when there is no such clip.
    bool play();
    bool play(std::string_view name);
    // Plays the clip once every clip that is playing now has stopped (at once when none plays).
    bool playQueued(std::string_view name);
    // Fades the clip in and every other clip out over fadeLength seconds.
    void crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    // Advances the playing clips by dt seconds (the animation system calls it each frame).
    void advance(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend struct AnimationFields;
    void rebuildStates();
    void start(AnimationState& s);

    std::shared_ptr<AnimationClip> clip_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;

    std::vector<AnimationState> states_;
    std::deque<std::string> queue_;
    bool statesBuilt_ = false;
};

} // namespace engine
