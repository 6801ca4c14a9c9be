#pragma once
// One stretch of road, a copy of a chunk template. It builds itself over its first frames: the
// ground on its third, the blockers on its fourth, their static batch on its seventh, the enemies
// and the daily letter on its tenth (the blockers and enemies are cloned on the frames before
// theirs, so their frames only place them); it starts its koin streaks when the vehicle comes near and
// removes itself 220 units behind the vehicle. A mirrored chunk negates the x of its generic slots.

#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/PreparedClone.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
}
class LevelTemplate;

class ChunkScript : public engine::Behaviour {
public:
    // The longest chunk the road lays: ten times the authored length, well inside what the run sees ahead.
    static constexpr float kMaxChunkLength = 2000;

    // One stored obstacle or enemy slot.
    struct BlockersInfo {
        Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;  // explicit kind; None for a generic slot
        engine::Vector3 localPosition;
        engine::Quaternion rot = engine::Quaternion::identity();
        Gval::BLOCKERTYPE generalBlockerType = Gval::BLOCKERTYPE::None;  // generic kind, mapped per theme
        engine::Vector3 extraValues;
    };

    int ChunkDifficulty = 50;
    Gval::THEME myTheme = Gval::THEME::WOODS;
    Gval::TERRAINTYPE myTerrainType = Gval::TERRAINTYPE::None;
    Gval::CHUNKTYPE myChunkType = Gval::CHUNKTYPE::GENERAL;
    std::vector<BlockersInfo> blockersInfoArray;
    std::vector<BlockersInfo> enemiesInfoArray;
    int Amount_Of_Koin_Streaks = 1;  // how many streaks receive koins; counted down as they are filled
    float koin_frequency_dist = 7;   // koin spacing along a streak
    std::vector<engine::Ref<engine::GameObject>> KoinStreaks;   // the chunk's streak objects
    std::vector<engine::Ref<engine::GameObject>> Koin_Streaks;  // older streaks whose children are the nodes
    engine::Ref<engine::GameObject> activeKoinStreak;           // the streak being filled
    std::vector<engine::Ref<engine::GameObject>> Extra_positions;
    engine::Ref<engine::GameObject> terrain;               // the ground goes on its pose
    engine::Ref<engine::GameObject> blocker_static_batch;  // holder of the non-moving blockers
    int UsedExtraTransformPositionIndex = -1;
    bool DoNotDestroy = false;
    float chunkLength = 200;  // above 0 and at most kMaxChunkLength, or the chunk is not laid
    float mirrorObjectsValue = 1;
    int setToSpawnTerrainChunksAfterCertainFrameCount = 3;
    int setToSpawnObjectsAfterCertainFrameCount = -1;
    engine::Ref<engine::GameObject> myTransform;
    engine::Ref<engine::GameObject> LetterInstance;
    engine::Ref<engine::GameObject> groundInstance;  // the pooled ground this chunk was handed
    bool BlockersInstantiated = false;
    bool EnemisInstantiated = false;
    bool koinStreakInstantiated = false;

    void awake() override;
    void update() override;
    void onDestroy() override;

    void SetDelayedObjectInstantiation(int afterFrameCount) { setToSpawnObjectsAfterCertainFrameCount = afterFrameCount; }
    void InstantiateChunkTerrain();
    void InstantiateBlockers(LevelTemplate* levelTemplate);
    void InstantiateEnemies(LevelTemplate* levelTemplate);
    void CheckPlayerCloseInstantion();
    // No more content in this chunk.
    void PreventAllSpawnings();
    void SpawnLetter();
    void SpawnDiamond();
    // An index into Extra_positions, never the one handed out last when there are others.
    int GetExtraSpawnPositionRandomIndex();

    // ---- koin streaks ----
    // Lays koins along some of the chunk's streaks, once the vehicle is near.
    void InstantiateKoinsToKoinStreak_BasedOnType();
    // The older laying over Koin_Streaks; nothing calls it.
    void InstantiateKoinsToKoinStreak();
    static std::shared_ptr<engine::GameObject> GetKoinStreakResourcePrefabBasedOnType(Gval::KOINSTREAKTYPES type);
    void instantiateKoin_gameplay(engine::Vector3 position, engine::GameObject* parent);
    // authoring operations
    void FindAndSetAllKoinStreaks();
    void deleteKoinObjects(const std::vector<engine::Ref<engine::GameObject>>& streaks);
    void UpdateKoinStreaks_Editor_BasedOnType();
    void instantiateKoin(engine::Vector3 position, engine::GameObject* parent);
    static std::vector<engine::GameObject*> getKoinNodesOnly(engine::GameObject* streak);

private:
    // A slot's template, looked up ahead, and its clone waiting to be placed.
    struct Prepared {
        bool looked = false;  // the template was looked up (it may be none)
        std::shared_ptr<engine::GameObject> templ;
        engine::PreparedClone clone;
    };
    std::vector<Prepared> preparedBlockers_, preparedEnemies_;
    // Clones slots [from, to) of a list ahead of their frame.
    void prepareBlockers(size_t from, size_t to);
    void prepareEnemies(size_t from, size_t to);
    std::shared_ptr<engine::GameObject> blockerTemplate(size_t slot);
    // The slot's clone, placed under the chunk, when it was made from t; else a new one.
    engine::GameObject* placeOrInstantiate(std::vector<Prepared>& prepared, size_t slot,
                                           const std::shared_ptr<engine::GameObject>& t);

    void placeSpecialItem(engine::GameObject* item);
    // Shows the batch holder and batches its blockers.
    void showBatch();
};
