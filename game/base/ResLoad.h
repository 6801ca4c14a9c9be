#pragma once
// The resource registry: the one place through which the game reaches its authored content.
// It holds the game-wide data assets, loads the item, boost, ability, character, event-bonus and
// power-totem assets when it is created and keys them by kind, builds resource paths from
// enumeration member names, and keeps a cache of object templates filled by background loads.
// Main thread only. Paths have no extension; a path with nothing behind it gives none.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"

namespace engine {
class GameObject;
class Material;
class Sprite;
class Texture2D;
}
class AchievementsAsset;
class CharacterData;
class CharacterInfoAsset;
class CurveAsset;
class GeneralConfigsAsset;
class GlobalTypeInfoAsset;
class ItemAsset;
class LoginRewardAsset;
class PlayerAchievements;
class PreloadedGameResourcesAsset;
class ProgressAsset;
class RewardsAsset;
class ShopAsset;
class ThemeAssetObjects;

class ResLoad : public engine::Behaviour {
public:
    // Images under "GeneralImages/", by member name.
    ENGINE_NESTED_ENUM(EMenuImages, int,
        UI_Currency_Build = 0,
        UI_Currency_Coin = 1,
        UI_magnification_glass_plus = 2,
        UI_magnification_glass_minus = 3,
        UI_MenuBlock = 4,
        UI_MenuBlock_Pressed = 5,
        HatButton_frame = 6,
        HatButton_frame_pressed = 7,
        _unused = 8,
        CURRENCY_DuctTape = 9,
        CURRENCY_Koin = 10,
        UI_Stat_Icon_Damage = 11,
        Icon_XP = 12);

    // Effect templates under "Prefabs/Effects/", by member name.
    ENGINE_NESTED_ENUM(EffectPrefabs, int,
        None = 0,
        Boosts_Fists = 1,
        Boost_Magnet = 2,
        Explosion = 20,
        gameeffect_instakill = 21,
        Game_effect_hit_01 = 22,
        Game_Effect_Rock_Explosion = 23,
        Damage_Smoke_Light = 24,
        Damage_Smoke_Heavy = 25,
        Game_effect_startKick = 26,
        game_effect_vehiclehit = 27,
        WoodBreakEffect = 28,
        Game_effect_knockedout = 29,
        UI_Image_level_fill = 30,
        gameprojetile_Squirrel_Bullet = 31,
        gameprojetile_Hunter_Bullet = 32,
        gameeffect_toonbang = 33,
        Ground_Smoke_and_Dirt_Large = 34,
        Flying_Koin_Resource = 35,
        Glow_Vehicle_Selected = 36,
        Game_Effect_Rock_Explosion_Brown = 37,
        Mystery_Box_COMMON = 38,
        Mystery_Box_EPIC = 39,
        Glow_Mystery_Box_Contents = 40,
        Glow_Mystery_Box_Contents_COMMON = 41,
        Game_Effect_Underground_Buff = 42,
        Game_effect_hit_02 = 43,
        MapExplosion = 44,
        Glow_Chest_Inside = 45,
        Glow_Mystery_Box_Contents_RARE = 46,
        Glow_Mystery_Box_Contents_EPIC = 47,
        Glow_Mystery_Box_Contents_LEGENDARY = 48,
        Rainbow = 49,
        Shield_Explosion_Walrus = 50,
        Koin_fountain = 51,
        game_effect_shiedlhit = 52,
        flying_resource_koin_streak = 54,
        UI_Koin_Reward = 55,
        Particle_CoinsGained_Large = 56,
        Thrown_Ragdoll_Trail = 57,
        Menu_effect_explosion = 58,
        GreeneryBreakEffect = 59,
        Explosion_Huge = 60,
        Particle_CoinsGained_Small = 61,
        Paint_Trail = 62,
        Sparks = 63,
        Sparks_and_Flames = 64,
        Dynamite_Fuse_Burning = 65,
        Repair_Wrench = 66,
        Ground_WaterTrail = 67,
        Particle_CoinsGained_Medium = 68,
        Record_Score_Effect = 69,
        Effect_Gacha_Refresh = 70,
        Vehicle_Landing_Effect = 71,
        Boost_Slow_Speed = 72,
        Boost_Gain_HP = 73,
        Boost_Received = 74,
        Boost_Ended = 75,
        Item_Permanent_JumpStart_Rocket_01 = 76,
        Item_Permanent_JumpStart_Rocket_02 = 77,
        Item_Permanent_Shield_01 = 78,
        UI_Item_Rewards_Holder = 79,
        Game_Letter_Received = 80,
        Explosion_endcrash = 81,
        Explosion_ragdollgroundhit = 82,
        Particle_CoinsGained_Theme = 83,
        Effect_FingerTutorial = 84,
        Effect_Balloon_Pop = 85,
        Game_Effect_KoinBurst = 86,
        Boss_CharacterProjectileSpawnBuff_01 = 87,
        Game_effect_ragdoll_destroy = 88,
        Game_effect_ragdoll_nodamage = 89,
        Totem_Landing_Effect = 90,
        UI_MysteryBox_Reward = 91);

    // Ids of the images a run preloads.
    ENGINE_NESTED_ENUM(PreloadedGameResourceId, int,
        None = 0,
        Mission_COLLECTKOINS = 1,
        Mission_COLLECTPOWERUPS = 2,
        Mission_DESTROYOBJECTS = 3,
        Mission_DESTROYOBJECTWITHTHROWNHUNTER = 4,
        Mission_GETSCORE = 5,
        Mission_KNOCKOUTHUNTERS = 6,
        Mission_REACHDISTANCE = 7,
        Mission_THROWHUNTERS = 8,
        Mission_All_Completed = 9,
        Daily_Event_General = 10,
        Icon_NewRecord = 11,
        VehiclePart_RARE = 12,
        VehiclePart_EPIC = 13,
        VehiclePart_LEGENDARY = 14,
        UI_MapIcon_plus = 15,
        UI_MapIcon_completed = 16,
        UI_FearMeter_filled_Enemy_Film_Crew_Man = 17,
        UI_FearMeter_filled_Enemy_Hunter = 18,
        UI_FearMeter_filled_Enemy_Repairman = 19,
        UI_FearMeter_filled_Enemy_Tourist = 20,
        UI_FearMeter_filled_Enemy_Wasteland_Dude = 21,
        UI_Gacha_Received = 22,
        Boss_WOODS_MayhemMeter = 23,
        Boss_CITY_MayhemMeter = 24,
        Boss_PARK_MayhemMeter = 25,
        Boss_FILMSET_MayhemMeter = 26,
        Boss_WASTELAND_MayhemMeter = 27,
        map_MINE = 28,
        Icon_Weekly_Hunts = 29,
        Icon_Daily_Event = 30,
        Boost_Fists = 31,
        Boost_Magnet = 32);

    // Map-key comparers: equal when the integer values are equal; the hash is the integer value.
    // One type serves as both the hash and the equality of an unordered map.
    struct GlobalTypeComparer {
        size_t operator()(Gval::GLOBALTYPE k) const { return size_t(int(k)); }
        bool operator()(Gval::GLOBALTYPE a, Gval::GLOBALTYPE b) const { return int(a) == int(b); }
    };
    struct SkillTypeComparer {
        size_t operator()(Gval::GLOBALTYPE k) const { return size_t(int(k)); }
        bool operator()(Gval::GLOBALTYPE a, Gval::GLOBALTYPE b) const { return int(a) == int(b); }
    };
    struct LocIdComparer {
        size_t operator()(Loc::ID k) const { return size_t(int(k)); }
        bool operator()(Loc::ID a, Loc::ID b) const { return int(a) == int(b); }
    };
    template <class V>
    using GlobalTypeMap = std::unordered_map<Gval::GLOBALTYPE, V, GlobalTypeComparer, GlobalTypeComparer>;
    template <class V>
    using SkillTypeMap = std::unordered_map<Gval::GLOBALTYPE, V, SkillTypeComparer, SkillTypeComparer>;
    template <class V>
    using LocIdMap = std::unordered_map<Loc::ID, V, LocIdComparer, LocIdComparer>;

    // A template load to wait on.
    class PrefabLoadInfo {
    public:
        ENGINE_NESTED_ENUM(LOADTYPE, int,
            Async = 0,
            Immediate = 1);

        // With alreadyLoaded set: done at once, no template, no request. Otherwise Async starts
        // a background load of the kind's template path and Immediate loads it at once; a kind
        // without a path (resource group None) is done at once.
        PrefabLoadInfo(Gval::GLOBALTYPE globalType, bool alreadyLoaded, LOADTYPE loadType);

        Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;
        bool loadDone = false;
        std::shared_ptr<engine::GameObject> prefab;           // the loaded template, or none
        std::shared_ptr<engine::Resources::Request> req;      // the pending background load, or none
    };

    // The template cache. A kind is absent, pending (an entry with no record and a load in
    // listPrefabLoading) or cached (a PrefabInfo, in use or not).
    class PrefabCollection {
    public:
        class PrefabInfo {
        public:
            PrefabInfo(std::shared_ptr<engine::GameObject> prefab, bool inUse);
            bool inUse = false;                          // wanted by the current flow
            std::shared_ptr<engine::GameObject> prefab;  // may be none
            int numGets = 0;                             // fetches through getPrefab
        };

        PrefabCollection();

        GlobalTypeMap<std::shared_ptr<PrefabInfo>> dictPrefabs;  // no record while the first load is pending
        std::vector<std::shared_ptr<PrefabLoadInfo>> listPrefabLoading;
        std::vector<Gval::GLOBALTYPE> listPrefabsToUnload;

        // A record to wait on; starts a background load when the kind is new. For a kind already
        // known (cached or pending) the record is done at once and nothing is queued.
        std::shared_ptr<PrefabLoadInfo> startLoadingPrefab(Gval::GLOBALTYPE kind);
        // Loads the kind's template at once unless it is cached; always true.
        bool loadPrefabImmediate(Gval::GLOBALTYPE kind);
        // The cached template (counting the fetch), or none.
        std::shared_ptr<engine::GameObject> getPrefab(Gval::GLOBALTYPE kind);
        // No background load pending.
        bool allPrefabLoadsDone() const;
        // No list, or every record in it done.
        bool allPrefabLoadsDone(const std::vector<std::shared_ptr<PrefabLoadInfo>>* list) const;
        void markAllPrefabsUnused();
        // Forgets every cached template not in use (the resource system frees it later).
        void unloadPrefabsNotInUse();
        // Takes over finished background loads; once per frame.
        void update();
    };

    static inline engine::Ref<ResLoad> instance;

    // ---- authored references ----
    std::shared_ptr<GlobalTypeInfoAsset> globalTypeInfoAsset;
    std::shared_ptr<GeneralConfigsAsset> generalConfigsAsset;
    std::shared_ptr<CurveAsset> curve;
    std::shared_ptr<ThemeAssetObjects> themeAssetObjects;
    std::shared_ptr<RewardsAsset> rewardsAsset_Gatcha;
    std::shared_ptr<ProgressAsset> progressAsset;
    std::shared_ptr<ShopAsset> shopAsset;
    std::shared_ptr<::PreloadedGameResourcesAsset> PreloadedGameResourcesAsset;
    std::shared_ptr<LoginRewardAsset> WeeklyLoginRewardAsset;
    std::vector<std::shared_ptr<ProgressAsset>> WeeklyHuntsProgress;
    std::shared_ptr<AchievementsAsset> achievementsAsset;
    std::shared_ptr<::PlayerAchievements> PlayerAchievements;

    // ---- loaded when created ----
    std::vector<std::shared_ptr<ItemAsset>> itemAssets;  // in gacha-list order
    GlobalTypeMap<std::shared_ptr<ItemAsset>> dictItemAssets;
    std::vector<std::shared_ptr<ItemAsset>> skillAssets;  // boosts
    SkillTypeMap<std::shared_ptr<ItemAsset>> dictSkillAssets;
    std::vector<Gval::GLOBALTYPE> boostGlobalTypes;
    std::vector<std::shared_ptr<ItemAsset>> abilityAssets;
    SkillTypeMap<std::shared_ptr<ItemAsset>> dictAbilityAssets;
    std::vector<std::shared_ptr<CharacterInfoAsset>> enemyAssets;  // every character asset
    GlobalTypeMap<std::shared_ptr<CharacterInfoAsset>> dictEnemyAssets;
    std::vector<std::shared_ptr<ItemAsset>> bonusAssets;
    std::vector<std::shared_ptr<ItemAsset>> TotemAssets;
    std::shared_ptr<PrefabCollection> prefabs;

    void awake() override;
    void update() override;

    // ---- asset lookups ----
    std::shared_ptr<ItemAsset> findItem(Gval::GLOBALTYPE kind) const;
    // Among the gacha-ordered items only.
    std::shared_ptr<ItemAsset> getItemAsset(Gval::GLOBALTYPE kind) const;
    std::shared_ptr<ItemAsset> getSkill(Gval::GLOBALTYPE kind) const;
    std::shared_ptr<ItemAsset> findAbility(Gval::GLOBALTYPE kind) const;
    std::shared_ptr<CharacterInfoAsset> findEnemy(Gval::GLOBALTYPE kind) const;
    std::shared_ptr<ItemAsset> getBonusAsset(Gval::GLOBALTYPE kind) const;

    // ---- records of Main's lists (first match in list order) ----
    static std::shared_ptr<CharacterData> getVehicleData(Gval::GLOBALTYPE kind);
    // index is written only when found
    static std::shared_ptr<CharacterData> getVehicleData(Gval::GLOBALTYPE kind, int& index);
    // index is 0 when not found
    static std::shared_ptr<CharacterData> getPlayerData(Gval::GLOBALTYPE kind, int& index);
    // 0 when not found
    static int getVehicleIndex(Gval::GLOBALTYPE kind);
    static std::shared_ptr<CharacterData> getCharacterData(Gval::GLOBALTYPE kind);
    static std::shared_ptr<CharacterData> getCharacterData(Gval::GLOBALTYPE kind, int& index);
    static std::shared_ptr<CharacterData> getEnemyData(Gval::GLOBALTYPE kind);
    // A playable asset among the characters, any other among the enemies.
    static std::shared_ptr<CharacterData> getCharacterData(const std::shared_ptr<CharacterInfoAsset>& asset);
    // Vehicle_RARE, _EPIC, _LEGENDARY select their rarity; any other kind the common vehicles.
    static std::vector<std::shared_ptr<CharacterData>> GetAllVehiclesByCategory(Gval::GLOBALTYPE kind);
    static int GetUnlockedVehiclesCount();

    // ---- random draws and price ----
    static std::shared_ptr<CharacterData> returnRandomPlayerData();
    std::shared_ptr<ItemAsset> returnRandomItem() const;
    std::shared_ptr<ItemAsset> returnRandomItem(Gval::ITEMTYPE itemType) const;
    std::shared_ptr<ItemAsset> returnRandomAbility(const std::vector<Gval::GLOBALTYPE>& excludeAbilities) const;
    std::shared_ptr<CharacterData> returnRandomTroopData(bool isUnlocked, Gval::GLOBALTYPE_FLAG ignoreglobalTypeFlag) const;
    static int getItemPrice(int levelId, float multiPlyer);

    // ---- path builders ----
    static std::shared_ptr<engine::Sprite> loadMenuIcon(EMenuImages image);
    static std::shared_ptr<engine::Sprite> loadItemIcon(Loc::ID id);
    static std::shared_ptr<engine::GameObject> loadEffectPrefab(EffectPrefabs effect);
    static std::shared_ptr<engine::GameObject> loadPriceItem();
    static std::shared_ptr<engine::GameObject> loadPrefab(const std::string& s);
    static std::shared_ptr<engine::Sprite> LoadMenuMissionImage(Gval::TaskType type);
    static std::shared_ptr<engine::Sprite> LoadMenuTotemImage(Gval::GLOBALTYPE kind, bool available);
    static std::shared_ptr<engine::Sprite> loadCharacterIcon(Gval::GLOBALTYPE kind, const std::string& extradefinitionString);
    static std::shared_ptr<engine::Sprite> loadObstacleIcon(Gval::GLOBALTYPE kind, const std::string& extradefinitionString);
    static std::shared_ptr<engine::Sprite> loadItemMiniIcon(Gval::GLOBALTYPE kind);
    static std::shared_ptr<engine::Sprite> GetCorrectWeeklyHuntEnemyIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetCorrectWeeklyHuntEnemyIcon(Gval::GLOBALTYPE kind);
    static std::shared_ptr<engine::Texture2D> getHorizontTexture(Gval::THEME theme);
    static std::shared_ptr<engine::Material> GetSkyboxMaterial(Gval::THEME theme);
    static std::shared_ptr<engine::Sprite> GetCorrectPartIcon(Gval::MYSTERYBOXTYPES box, Gval::GLOBALTYPE kind);
    static std::shared_ptr<engine::Sprite> GetCorrectPartIcon(Gval::MYSTERYBOXTYPES box);
    static std::shared_ptr<engine::Sprite> GetCorrectPartIcon(Gval::GLOBALTYPE kind);
    static std::shared_ptr<engine::GameObject> GetCorrectPartModel(Gval::MYSTERYBOXTYPES box);
    // A copy of the effect at the position, no rotation, destroyed after destroyTime seconds;
    // none when the effect has no template.
    static engine::GameObject* instantiateEffectCallDestroy(EffectPrefabs effect, const engine::Vector3& position,
                                                            float destroyTime);

    // ---- images preloaded for a run (through the run controller) ----
    static std::shared_ptr<engine::Sprite> GetPreloadedMissionImage(Gval::TaskType type);
    static std::shared_ptr<engine::Sprite> GetPreloadedFearFactorEnemyImage();

    // The template path of a kind: "Prefabs/" + its resource group + "/" + its name; empty when
    // the group is None (or no info table is set).
    static std::string prefabPath(Gval::GLOBALTYPE kind);

private:
    void loadTables();
    void orderItemsByGachaLists();
};
