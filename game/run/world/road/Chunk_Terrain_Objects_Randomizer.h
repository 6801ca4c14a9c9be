#pragma once
// A pooled ground piece. It is bound to one decoration band by the travelled distance and, on the
// first frame it is in use, places that band's decorations, drops what it no longer needs and
// batches the rest. A reused ground keeps its decoration.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class TerrainChunkObjectsAndPositions;

class Chunk_Terrain_Objects_Randomizer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ObjectLayouts;  // one layout per band
    int LayoutIndex = 0;
    engine::Ref<TerrainChunkObjectsAndPositions> TerrainChunkObjectsAndPositionsScript;
    int FramesTosetObjectsStatic = 1;

    void update() override;
    void SetLayoutIndex(float distance);
    // The band of a distance: the first band whose distance is not below it, else the last.
    static int GetLayoutIndex(float distance);
    void ClearUnusedDecosAndPositioningObjects();
};
