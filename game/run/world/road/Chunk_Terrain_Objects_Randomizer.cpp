/*
 * Dresses a piece of terrain according to a distance. SetLayoutIndex picks one of the
 * ObjectLayouts, and update then places that layout's objects at its positions, clears away what
 * is not used and batches the rest. SetLayoutIndex has to run before the first working update,
 * because that update destroys the layouts and empties the list.
 */
#include "game/run/world/road/Chunk_Terrain_Objects_Randomizer.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/base/ResLoad.h"
#include "game/run/world/road/RuntimeStaticBatchingForChildren_Terrain.h"
#include "game/run/world/road/TerrainChunkObjectsAndPositions.h"

ENGINE_REGISTER(Chunk_Terrain_Objects_Randomizer) {
    t.base<engine::Behaviour>();
    t.field("ObjectLayouts", &Chunk_Terrain_Objects_Randomizer::ObjectLayouts);
}

int Chunk_Terrain_Objects_Randomizer::GetLayoutIndex(float distance) {
    ResLoad* r = ResLoad::instance.get();
    if (!r || !r->generalConfigsAsset) return 0;
    const std::vector<float>& bands = r->generalConfigsAsset->ThemeLayoutChangeDistances;
    int n = int(bands.size());
    if (n == 0) return 0;
    // band 0 is tested twice, then 1 to n - 2; the last band takes every longer distance
    if (distance <= bands[0]) return 0;
    // With bands 100, 200 and 300, a distance of 150 gives 1, while 250 and 900 both give 2. The
    // bands have to ascend, as the first one that fits wins.
    for (int k = 0; k <= n - 2; ++k)
        if (distance <= bands[size_t(k)]) return k;
    return n - 1;
}

void Chunk_Terrain_Objects_Randomizer::SetLayoutIndex(float distance) {
    LayoutIndex = GetLayoutIndex(distance);
    // Cleared first, so an index past the list or an empty entry leaves no layout instead of the
    // previous one.
    TerrainChunkObjectsAndPositionsScript.reset();
    if (size_t(LayoutIndex) < ObjectLayouts.size())
        if (engine::GameObject* layout = ObjectLayouts[size_t(LayoutIndex)].get())
            TerrainChunkObjectsAndPositionsScript = layout->getComponent<TerrainChunkObjectsAndPositions>();
}

void Chunk_Terrain_Objects_Randomizer::update() {
    if (FramesTosetObjectsStatic <= 0) return;
    TerrainChunkObjectsAndPositions* layout = TerrainChunkObjectsAndPositionsScript.get();
    if (layout && !layout->Positions.empty()) {
        int count = int(layout->Positions.size());
        int a = engine::Random::range(0, count);
        // veterans see the decorations walked the other way
        int stepDir = 1;
        if (UserData* ud = PlayerProgress::currentUserData(); ud && ud->getInt(UserData::IntValues::RunCount) > 100)
            stepDir = -1;
        // Objects are taken from last to first while the positions run in a ring from the random
        // start, so with more objects than positions some places are used again.
        for (size_t i = layout->Objects.size(); i-- > 0;) {
            engine::GameObject* at = layout->Positions[size_t(a)].get();
            if (layout->Objects[i] && at)
                engine::instantiate(layout->Objects[i], at->transform()->position(), at->transform()->rotation(), transform())
                    ->setActive(true);
            // Adding count keeps the index from going negative: with 5 positions, stepping back
            // from 0 gives (0 - 1 + 5) % 5 = 4.
            a = (a + stepDir + count) % count;
        }
    }
    // Comes after the placing, which still reads the layout, and before the batching. The new
    // decorations were activated, so the clearing spares them.
    ClearUnusedDecosAndPositioningObjects();
    if (auto* batch = getComponent<RuntimeStaticBatchingForChildren_Terrain>()) batch->StaticBatchObjects();
    --FramesTosetObjectsStatic;
}

void Chunk_Terrain_Objects_Randomizer::ClearUnusedDecosAndPositioningObjects() {
    const auto& children = transform()->children();
    // Walks backwards, so the indices still to come stay valid even if a removal shortens the
    // list.
    for (size_t i = children.size(); i-- > 0;)
        if (!children[i]->gameObject()->activeSelf()) engine::destroy(children[i]->gameObject());
    for (const auto& l : ObjectLayouts)
        if (engine::GameObject* g = l.get()) engine::destroy(g);
    ObjectLayouts.clear();
}
