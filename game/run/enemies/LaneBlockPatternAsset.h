#pragma once
// An authored lane-block pattern of the wasteland boss: rows of walls that close lanes for a
// stretch of road, each with single blockers placed at given distances into the row.

#include <memory>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {
class GameObject;
}

class LaneBlockPatternAsset : public engine::Asset {
public:
    struct BlockedLaneValues {
        struct BlockerInfo {
            std::shared_ptr<engine::GameObject> BlockerObject;
            float XAxel = 0;
            float BlockerInstantiationDistance = 0;
            bool BlockerInstantiated = false;  // run-time: placed in this pass of the row
        };
        float DistanceActive = 0;          // travel for which the row stays active
        std::vector<bool> LanesBlocked;    // index 0 at x -10, 1 at x 0, 2 at x +10
        std::vector<BlockerInfo> BlockersToInstantiate;
    };

    std::vector<BlockedLaneValues> LaneBlockPattern;
};
