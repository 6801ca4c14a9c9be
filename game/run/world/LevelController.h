#pragma once
// The run controller: one per run scene ("Level"), reached by other run code through its
// instance. It prepares the run (theme, lighting, a fresh run record, the difficulty curve, the
// vehicle and buddy, pools and preloads, allowed boosts, task hooks, the boss timer), lays the road
// chunk by chunk, counts the start down in unscaled time, and steps the run every frame: travelled
// distance, chunk requests, boost tick, boss timer and the new-record notice.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/PreparedClone.h"
#include "engine/scene/Ref.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Gval.h"
#include "game/run/actors/ObjectGlobalInfo.h"

namespace engine {
class GameObject;
class Material;
}
class BalloonEnemyGenerator;
class Camera_GameMode;
class CharacterInfoAsset;
class EnemyController;
class Chunk_Terrain_Objects_Randomizer;
class LevelTemplate;
class MenuCanvas_game_characters;
class PreloadedRuntimeResources;
class SecondaryCharacterController;
class SkillAsset;

class ChunkScript;

class LevelController : public engine::Behaviour {
public:
    // One boost kind allowed in this run.
    struct BoostsSpawnStatus {
        bool IsSpawned = false;  // offered since the list was last cleared
        Gval::GLOBALTYPE GlobalType = Gval::GLOBALTYPE::None;
    };
    using KoinPoolSender = std::function<void(engine::GameObject* target, float maxDistance)>;

    // ---- class-level ----
    static inline engine::Ref<LevelController> instance;
    static inline Gval::THEME CurrentTheme = Gval::THEME::WOODS;  // the theme of this run
    // the koin-pull event: every live pickup koin subscribes; the magnet fires it
    static inline std::map<int, KoinPoolSender> HandleKoinPoolSender;
    // What the end of a run has the game's upper parts do, set by them (nothing happens without):
    // after a skipped tutorial this run's measured frame rate decides the anti-aliasing setting,
    // and a crash picture being taken has the continue offer hide its picture choices.
    static inline void (*decideAntiAliasing)() = nullptr;
    static inline void (*pictureStarts)() = nullptr;

    // ---- scene wiring ----
    engine::Ref<engine::GameObject> Main_Camera_Holder;
    std::vector<engine::Ref<engine::GameObject>> CineMachineObjects;
    engine::Ref<engine::GameObject> CineMachineObjects_EndLookAt;
    engine::Ref<engine::GameObject> Buddy_Start_SpawnPosition;
    engine::Ref<engine::GameObject> levelTemplateInstance;
    engine::Ref<engine::GameObject> TEMP_LevelPeaces;
    engine::Ref<engine::GameObject> TEMP_TerrainChunks;
    engine::Ref<engine::GameObject> Terrain_Start_Chunk;
    engine::Ref<engine::GameObject> PowerTotemSkillExecuter;
    engine::Ref<BalloonEnemyGenerator> BalloonEnemyGeneratorObject;
    engine::Ref<engine::GameObject> leftLimit, rightLimit;
    std::shared_ptr<engine::GameObject> FlyingGamePlayKoin;
    std::shared_ptr<engine::GameObject> Game_Effect_SplitKoins;
    bool RandomLevelPeaces = true;
    float startDelay = 2;
    float SpawnBossTime = 60;
    float StopSpawningCertainObjectsBeforeBossSpawnsTime = 20;
    Gval::CHUNKTYPE ForceOneChunkTypeSpawn = Gval::CHUNKTYPE::NONE;
    Gval::CHUNKTYPE BlockChunkTypeSpawn = Gval::CHUNKTYPE::NONE;
    float vehicleSpeed = 1;

    // ---- set up by the run ----
    std::shared_ptr<engine::GameObject> levelBlocks;  // the level template whose children are the chunks
    engine::Ref<LevelTemplate> levelTemplateScript;
    engine::Ref<MenuCanvas_game_characters> MenuCanvas_game_charactersScript;
    engine::Ref<Camera_GameMode> Camera_GameModeScript;
    engine::Ref<SecondaryCharacterController> SecondaryCharacterConrollerScript;
    engine::Ref<PreloadedRuntimeResources> PreloadedRuntimeResourcesScript;
    std::shared_ptr<engine::GameObject> koin_prefab, Collectable_Letter_Object;
    std::shared_ptr<engine::GameObject> Collectable_Diamond, Flying_resource_gamePlay_Diamond;
    engine::Ref<engine::GameObject> Game_Effect_CollectedKoin, Game_Effect_VehicleBounce;
    std::shared_ptr<engine::Material> EndCrashSkybox;
    engine::Ref<engine::GameObject> PreloadedCharacterRagdoll, PreloadedVehicleRagdoll;
    std::vector<BoostsSpawnStatus> BoostsAvailableList;
    GeneralConfigsAsset::ChunkInstantiationChances ThemeChunkInstantiationIncValues;
    GeneralConfigsAsset::ChunkInstantiationChances chunkInstantiationInc;
    int ChunkInstantiationIndex = 0;
    float ChunkInstantiationCurvePosition = 0;
    float SpecialItemSpawnDistance = 650;
    bool SpawnWeeklyHuntEnemy = false;
    float SpawnWeeklyHuntEnemyDistance = 0;
    int Daily_COLLECTKOIN_active_index = -1, Daily_REACHDISTANCE_active_index = -1;
    int Daily_COLLECTPOWERUPS_active_index = -1, Daily_COLLECTLETTERS_active_index = -1;
    bool KoinCollectingOnly = false;
    bool IncreaseFearFactorValue = true;
    bool AddProgressToThemeMissions = true;
    bool showRecord = true;
    float startOffsetXPosition = 0;
    bool CanSpawnBoss = false;
    std::shared_ptr<CharacterInfoAsset> BossAsset;
    bool FirstTimeBossLoot = false;
    bool runStarted = false;
    float updateBoostOverTimeInterval = 1;
    int DelayedStartTerrainChunkInstantiationFrameCount = 2;
    int CloseCinemachineCameraAfterFrame = 1;
    int ShowGUIPanelContinueAfterFrames = -1;
    bool gameEnded = false;
    float endDelay = 7, originalEndDelay = 7;
    float koin_pitch_animation_time = 0, koin_volume_reduce_time = 0, hunterhit_pitch_animation_time = 0;
    std::vector<engine::Ref<engine::GameObject>> endCameraFocusObjects;
    float endCameraSidePosition = 1;
    int CinemachineObjectIndex = 1;          // the crash camera of this crash
    float EnableCinemachineAfterTime = 0.05f;  // scaled seconds until it takes over; 555 keeps it off
    engine::Ref<engine::GameObject> Main_Camera_Snapshot;  // picture camera of the chosen crash camera
    engine::Ref<engine::GameObject> snapShotCanvas;        // the snapshot panel while a picture is taken

    // ---- chunk choice and the ground pool ----
    std::vector<int> Chunk_List_LOOT, Chunk_List_STATIC, Chunk_List_DYNAMIC, Chunk_List_DYNAMICVEHICLES, Chunk_List_GAP;
    int Chunk_List_LOOT_nextChunkIndex = -1, Chunk_List_STATIC_nextChunkIndex = -1;
    int Chunk_List_DYNAMIC_nextChunkIndex = -1, Chunk_List_DYNAMICVEHICLES_nextChunkIndex = -1;
    int lastSpawnedChunkSiblingIndex = 555;  // none yet
    int chunkIndex = 0;
    float nextLevelPeacePosition = 0;
    float prevChunkLength = 200;
    Gval::THEME DynamicallyChangedTheme = Gval::THEME::NONE;
    std::vector<engine::Ref<Chunk_Terrain_Objects_Randomizer>> TerrainChunkLayouts;
    std::vector<int> TerrainChunkLayoutGroups{0, 1};
    std::vector<engine::Ref<engine::GameObject>> TerrainChunksRiver{nullptr, nullptr};
    int terrain_chunk_river_index = 0;
    std::vector<engine::Ref<engine::GameObject>> TerrainChunkRotationList;
    engine::Ref<engine::GameObject> TerrainUnderGround;

    // ---- boost meter (its chests and the balloon wave come with their own code) ----
    float boostValue = 0;
    bool boostChestAvailable = false;
    Gval::GLOBALTYPE ForceCertainBoostSpawn = Gval::GLOBALTYPE::None;  // the next boost chest gives this boost
    bool BalloonFlyEnemies = false;
    float LastBalloonEnemySpawnedTime = 1, LastBalloonEnemySpawnedResetTime = 0.75f;
    std::vector<engine::Vector3> BalloonPositionPattern;  // lane positions of the wave's balloons
    int BalloonPositionPatternIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> ActiveBalloonObjects;
    Gval::GLOBALTYPE EnemyType = Gval::GLOBALTYPE::None;

    // ---- kept here by other run code ----
    engine::Ref<engine::GameObject> BossObject;  // the live boss
    std::vector<engine::Ref<ObjectGlobalInfo>> buddiesOnRideList;
    int posseBudiesCount = 0;
    std::vector<engine::Ref<ObjectGlobalInfo>> activeCharacters;  // characters of the run that can be hit
    float GameSpeedWithoutReduceBuff = 0;
    bool PreventSpeedIncreaseAndDeathDuringTutorial = false;
    bool KnockOutEnemiesAsProjectilesFlyingForward = false;
    bool SplitKoins = false;

    LevelController();
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // ---- set-up ----
    void CheckBossAvailability();
    void InstantiateAndSetPlayerCharacter();
    void CheckDailyBonuses();
    void CheckActiveThemePowerTotemBonuses();

    // ---- frame step ----
    void CheckPlayerPosition();
    void CheckNewRecord();
    void SpawnBoss();
    void skillDelegateCall(const SkillAsset& skill);

    // ---- boost meter, boost chests and the balloon wave ----
    void UpdateBoostValue(float value, bool resetValue);
    Gval::GLOBALTYPE GetRandomBoostType(Gval::GLOBALTYPE ignoreBoost);
    void CheckSpawnBoost(engine::GameObject* chunk);
    void InitBalloonFlyEnemies();
    void EndBalloonFlyEnemies();
    engine::GameObject* BalloonFlyEnemyIntheAir(engine::Vector3 pos, bool ForcePointsBalloon);
    engine::GameObject* CreateBalloonFlyingEnemyObject(engine::Vector3 pos, EnemyController*& enemy);
    void CheckBalloonFlyingEnemiesDistanceDestroy();

    // ---- end of a run ----
    // The end of the run after a crash: the vehicle stops, the crash camera and light come on and
    // the continue offer opens a few frames later. No killer after a fall.
    void EndLevel(engine::GameObject* killer);
    // The vehicle drives on after a crash, in the middle lane and slowed for a moment.
    void ContinueRun();
    // Switches to the look-at crash camera for good.
    void EnableEndLookAtCinemachineCameraAndDisableOthers();
    // The crash snapshot: a square picture of the crash scene with a score overlay.
    engine::Routine TakeRenderTexturePicture();
    // Runs step once a frame, from the next frame on, until it answers false: bulk work spread
    // over frames, owned by the run (it goes on when its caller is gone, and stops with the run).
    engine::Routine spreadOverFrames(std::function<bool()> step);

    // ---- silent removal of blockers ----
    // Removes the object, or the whole blocker a part belongs to: no effect, sound or count.
    void ImmediatelyDestroyBlocker(engine::GameObject* object);
    void CheckBlockerInsideColliderAndDestroyIfOverlap(engine::Vector3 origin, engine::Vector3 halfExtents, int layerMask);
    void CheckBlockerInsideColliderAndDestroyIfOverlap(engine::Vector3 origin, engine::Vector3 halfExtents);
    void CheckBlockerInsideColliderAndDestroyIfOverlapIgnoring(engine::Vector3 origin, engine::Vector3 halfExtents,
                                                               int ignoreObject);

    // ---- chunk choice ----
    void SetChunkLists();
    // What a run needs before it starts: a road template (the tutorial's on the first run) with a
    // chunk it can lay, the selected vehicle's record and the theme table with the run's theme.
    // The one line naming what is missing and its file; empty when the run can be driven.
    static std::string CannotDriveRun();
    // Why this chunk of the template cannot be laid (its length and counts); empty when it can.
    static std::string ChunkFault(const ChunkScript& chunk);
    void ClearChunkLists();
    static void RandomizeChunkList(std::vector<int>& list);
    void RandomNewChunkTypeInstantiationIndex();
    void InstantiateNewChunkPeace();
    int GetRandomChunkIndexBasedOnCurve();
    int ReturnRandomizedChunkTypeIndex(Gval::CHUNKTYPE kind);
    int ReturnSiblingIndex(const std::vector<int>& list);
    // The chunk kind a curve value asks for.
    static Gval::CHUNKTYPE ChunkTypeForCurveValue(float value);

    // ---- ground pool ----
    void Pool_TerrainChunkGrounds();
    engine::GameObject* GetPooledTerrainChunkGround(Gval::CHUNKTYPE kind);
    engine::GameObject* GetCorrectTerrainLayoutChunk(bool forceForActiveObjects);
    void UpdateTerrainLayoutGroups();
    void ClearOldTerrainGroundsButLeaveActive();
    void DynamiCallyChangeLevelGraphicsToDifferentTheme(Gval::THEME theme);

    // One extra generic blocker in the chunk of the caller (its grandparent or great-grandparent).
    void InstantiateSingleBlocker(engine::GameObject* caller, Gval::BLOCKERTYPE generic, engine::Vector3 position,
                                  engine::Quaternion rotation);

    // The vehicle's z (the run's forward position); 0 without a vehicle.
    float vehicleZ() const;
    // Whether a spare copy of the level template's chunk at this index waits to be laid.
    bool hasSpareChunk(int index) const {
        return index >= 0 && size_t(index) < spareChunks_.size() && bool(spareChunks_[size_t(index)]);
    }

private:
    // The frame step's parts that have code of their own.
    void stepBalloonWave(float dt);  // spawning and clean-up while the balloon wave runs
    void stepEndOfRun();             // the crash view: end delay and command, crash camera, distance

    // A content error of the run, logged once per text.
    void contentError(const std::string& text);
    std::vector<std::string> reportedErrors_;
    // The path of the level template for messages.
    std::string levelBlocksName() const;
    void registerGround(engine::GameObject* ground);
    engine::GameObject* newestChunk() const;

    // A spare copy of each chunk laid so far (by its place in the level template), made on a frame
    // after the chunk was laid, so a chunk's build frame only places it. The spares belong to one
    // level template and go with the run's end and the controller.
    engine::GameObject* copyChunk(int index, const engine::Vector3& at, const engine::Quaternion& rot);
    void makeSpareChunk();
    void dropSpareChunks();
    std::vector<engine::PreparedClone> spareChunks_;
    std::vector<int> spareChunksDue_;  // chunks laid whose spare is still to be made
    const engine::GameObject* spareChunksOf_ = nullptr;
    bool chunkLaidThisFrame_ = false;
};
