#pragma once
// A group of an audio mixer that sources route their sound to.

#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Ref.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Asset {
public:
    // The path inside the mixer ("Master/Music"); name() is its last part.
    const std::string& path() const { return path_; }
    // The mixer that owns the group (null once it is gone).
    AudioMixer* audioMixer() const;

private:
    friend class AudioMixer;
    std::string path_;
    Ref<AudioMixer> mixer_;
};

} // namespace engine
