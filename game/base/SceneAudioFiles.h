#pragma once
// The sound effects a scene loads.

#include <vector>

#include "engine/content/Asset.h"
#include "game/base/AudioResLoad.h"

class SceneAudioFiles : public engine::Asset {
public:
    std::vector<AudioResLoad::SOUNDEFFCLIPS> sceneAudioClips;
};
