#pragma once
// Where sound is heard from, and the global volume and pause of all sound.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }

    // 0..1 (clamped).
    static float volume();
    static void setVolume(float v);
    // Pauses every source's playback while set.
    static bool pause();
    static void setPause(bool paused);

    // Every enabled listener on an active object (the game keeps one).
    static const std::vector<AudioListener*>& all();

    void onEnable() override;
    void onDisable() override;
    ~AudioListener() override;
};

} // namespace engine
