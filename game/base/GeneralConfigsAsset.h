#pragma once
// The game-wide tuning table: economy and rewards, run and control tuning, curves, colours,
// materials and textures. Authored once ("XFiles/Configs/GeneralConfigsAsset") and reached through
// the resource registry; the game never writes it. A field the content leaves out keeps the
// default below.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "game/base/Gval.h"
#include "game/base/RangedFloat.h"

namespace engine {
class GameObject;
class Material;
class Texture2D;
}  // namespace engine

class GeneralConfigsAsset : public engine::Asset {
public:
    // How much the chance of each chunk kind grows per chunk laid without it.
    struct ChunkInstantiationChances {
        int CHUNKTYPE_LOOT_INC = 0;
        int CHUNKTYPE_DYNAMIC_INC = 0;
        int CHUNKTYPE_MOVING_INC = 0;
        int CHUNKTYPE_DYNAMICVEHICLES_INC = 0;
        int CHUNKTYPE_GAP_INC = 0;
    };

    // From ThresholdValue on, IncreaseValue applies to the chunk difficulty.
    struct RampUpValues {
        int ThresholdValue = 0;
        int IncreaseValue = 0;
    };

    // The light colours of a run in one theme.
    struct ThemeObjectAndAmbientLightingColors {
        engine::Color Ambient;
        engine::Color DirectionalLightMost;
        engine::Color DirectionalLightTerrain;
        engine::Color DirectionalLightPlayer;
    };

    struct LeagueColors {
        engine::Color bright_color;
        engine::Color dark_color;
    };

    // One gacha yard layout: the number of boxes of each rarity.
    struct MysteryBoxChances {
        int MysteryBoxChance_COMMON = 0;
        int MysteryBoxChance_RARE = 0;
        int MysteryBoxChance_EPIC = 0;
        int MysteryBoxChance_LEGENDARY = 0;
    };

    // ---- economy and rewards ----
    int Cost_TryGatcha_Value = 500;  // koin price of one gacha draw; also the koin value of a diamond
    RangedFloat Gacha_Value1;
    int Scrapped_Get_Koins_Value = 100;
    std::vector<int> KoinsForLevelUpNeededPerMissingUpgradePart;  // by vehicle category
    int KoinsBaseValue = 500;
    int FirstTimeLoginBonus = 20000;
    int DailyLoginBonus = 5000;
    int WeeklyFearFactorGoalMaxValue = 3;
    int MaxKoinsCollectedDailyBonus = 20000;
    int MultiplierDailyTasksBonus = 3000;
    int MultiplierKoinsBonus = 4;
    int MultiplierThemeFearFactor = 2;
    int MultiplierDailyFearFactorBonus = 2;
    int SnapShotDailyReward = 500;
    int BossDefeatedDefaultReward = 2500;
    int MaxPlayerLevel = 30;
    std::vector<Gval::GLOBALTYPE> DailyLoginItemTypes;
    int AmountOfDailyLoginItemsToAddStock = 3;
    std::vector<MysteryBoxChances> mysteryBoxChances;
    std::vector<Gval::MYSTERYBOXTYPES> VehicleBoxYardLocation;
    std::vector<int> ThemeBossAttackMissionCount;  // by Gval::THEME value
    int WeeklyHuntAvailableAfterTimeInSeconds = 18000;
    int BossAvailableAfterTimeInSeconds = 43200;
    int MaxThemes = 6;

    // ---- run and control tuning ----
    RangedFloat JumpSensitivityMaxMinValues;
    float DefaultTouchSensitivity = 6;
    Gval::THEME DefaultTheme = Gval::THEME::CITY;
    float GeneralJumpDistance = 35;
    float NormalJumpHeight = 7.5f;
    float HeadDownValue = 1;
    float MaxGameSpeed = 160;
    float VehicleSpeedDivider = 7;
    float OverallSpeedReduceMultiplier = 1;
    float OverallMovingBlockerSpeedTimingAdjustment = 0.7f;
    float JetPackIgnitionTime = 2;
    float JetPackFlyingCeiling = 50;
    int MinChunkDifficultyRampUpValue = 25;
    std::vector<RampUpValues> ScoreDiffRampUp;
    std::vector<RampUpValues> RuncountDiffRampUp;
    ChunkInstantiationChances chunkInstantiationInc;
    std::vector<ChunkInstantiationChances> ThemesChunkInstantiationInc;  // by Gval::THEME value
    std::vector<engine::AnimationCurve> ChunkInstantiationCurves;
    std::vector<float> ThemeLayoutChangeDistances;
    std::vector<Gval::TERRAINTYPE> gapTerrains;
    std::vector<engine::AnimationCurve> BalloonFlyYPosition;
    std::vector<std::shared_ptr<engine::GameObject>> BalloonEnemyPointObjects;
    int AntiAliasingOffFpsLimit = 40;
    int MissClicksCountsToForceTutorial = 15;
    float event_block_time = 0.75f;

    // ---- curves ----
    engine::AnimationCurve generalJumpCurve;
    engine::AnimationCurve generalInputJumpCurve;
    engine::AnimationCurve koinPitchCurve;
    engine::AnimationCurve KoinGameplayFlyCurve;
    engine::AnimationCurve VehicleUpgradeBarScalingValues;
    engine::AnimationCurve GameSpeedIncreaseCurve;  // evaluated at distance / 100
    engine::AnimationCurve FlyUpFromJumppoint;
    engine::AnimationCurve SplitKoinsCurvature;
    engine::AnimationCurve JetPackScalingCurve;
    engine::AnimationCurve hunterHitPitchCurve;
    engine::AnimationCurve ThrowRagdoll_FromFiveToZeroLevel;
    engine::AnimationCurve ThrowRagdoll_FromLevelTenToZeroLevel;
    engine::AnimationCurve ThrowRagdoll_FromLevelTwentyToZeroLevel;
    engine::AnimationCurve ThrowRagdoll_BossFight;
    engine::AnimationCurve BounceRagdollFromZeroLevel;
    engine::AnimationCurve FlyingObstaclesForceCurve;
    engine::AnimationCurve FlyingYPositionScreenPositionAdjustment;

    // ---- colours, materials and textures ----
    std::vector<engine::Color> categoryColors;  // entry category - 1
    std::vector<engine::Color> themeColors;     // by Gval::THEME value
    engine::Color AchievementBackgroundColor;
    std::vector<ThemeObjectAndAmbientLightingColors> themeObjectAndAmbientLightingColors;  // by Gval::THEME value
    engine::Color FogColor_MINE = engine::Color(0.52f, 0.38f, 0.3f, 1.0f);
    engine::Color FogColor_UNDERGROUND;
    engine::Color FogColor_WASTELANDFILMSET;
    engine::Color FogColor_CITYPARKWOODS;
    engine::Color MenuAmbientColor;
    engine::Color GamePlayAmbientColor;
    std::vector<engine::Color> mysteryBoxColors;
    std::vector<engine::Color> medalColors;
    std::vector<LeagueColors> leagueColors;
    LeagueColors friendHighScoreColors;
    std::shared_ptr<engine::Material> Vehicle_Display_VertexLit;
    std::shared_ptr<engine::Material> Vehicle_DisplayMaterial_Darkened;
    std::shared_ptr<engine::Material> Character_Darkened;
    std::vector<std::shared_ptr<engine::Material>> Texture_Worldmap_Atlas_Materials;
    std::vector<std::shared_ptr<engine::Texture2D>> Texture_Worldmap_Atlas_Textures;  // one per colour-blind mode
    std::shared_ptr<engine::Texture2D> Texture_Worldmap_Atlas_Dark;
    // The engine has no font asset: the font is named by its resource path, empty for the
    // default font.
    std::string defaultFontAsset;

    // ---- bonuses, timings and switches ----
    int ThemeOpenBonus = 1000;
    int LeagueBonus_BAMBOO = 1000;
    int LeagueBonus_BRONZE = 1000;
    int LeagueBonus_SILVER = 1000;
    int LeagueBonus_GOLD = 1000;
    int ChunkDefaultLength = 200;
    int TreasureAvailableAfterTimeInSeconds = 86400;
    float OverallJetPackIncreaseMultiplier = 1;
    float JetPackMaxTime = 20;
    float LiftUpObjectsWhenFlyingValue = 8;
    uint8_t BossProjectileSpawnPattern = 0;

    // Has no effect.
    void updateAssetValues() {}
};
