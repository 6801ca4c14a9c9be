#pragma once
// A list of music files.

#include <vector>

#include "engine/content/Asset.h"
#include "game/base/AudioResLoad.h"

class MusicAssets : public engine::Asset {
public:
    std::vector<AudioResLoad::MUSICCLIPS> musicClips;
};
