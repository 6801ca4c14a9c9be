#pragma once
// The run's preloaded caches, on the run controller's own object. The preloading fills them
// when the run controller is created; users fall back to loading by path on a miss.

#include <memory>
#include <unordered_map>

#include "engine/scene/Behaviour.h"
#include "game/frame/ResLoad.h"

namespace engine {
class Sprite;
}

class PreloadedRuntimeResources : public engine::Behaviour {
public:
    std::unordered_map<ResLoad::PreloadedGameResourceId, std::shared_ptr<engine::Sprite>> PreloadedDict_Sprites;

    // The preloaded image of the id, or none.
    std::shared_ptr<engine::Sprite> GetPreloadedSprite(ResLoad::PreloadedGameResourceId id) const;
};
