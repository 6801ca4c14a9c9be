#pragma once
// A clip of the legacy Animation component: its length in seconds and its wrap mode (timing
// only; the clip animates no properties). A data asset: {"$type": "AnimationClip",
// "length": 0.5, "wrapMode": "Once"}; its name is the file's name.

#include "engine/anim/WrapMode.h"
#include "engine/content/Asset.h"

namespace engine {

class AnimationClip : public Asset {
public:
    float length = 1;
    WrapMode wrapMode = WrapMode::Default;  // Default: the Animation's wrap mode
};

} // namespace engine
