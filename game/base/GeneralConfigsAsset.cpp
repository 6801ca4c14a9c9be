#include "game/base/GeneralConfigsAsset.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(GeneralConfigsAsset::ChunkInstantiationChances, "GeneralConfigsAsset::ChunkInstantiationChances") {
    using R = GeneralConfigsAsset::ChunkInstantiationChances;
    t.field("CHUNKTYPE_LOOT_INC", &R::CHUNKTYPE_LOOT_INC);
    t.field("CHUNKTYPE_DYNAMIC_INC", &R::CHUNKTYPE_DYNAMIC_INC);
    t.field("CHUNKTYPE_MOVING_INC", &R::CHUNKTYPE_MOVING_INC);
    t.field("CHUNKTYPE_DYNAMICVEHICLES_INC", &R::CHUNKTYPE_DYNAMICVEHICLES_INC);
    t.field("CHUNKTYPE_GAP_INC", &R::CHUNKTYPE_GAP_INC);
}

ENGINE_REGISTER_AS(GeneralConfigsAsset::RampUpValues, "GeneralConfigsAsset::RampUpValues") {
    using R = GeneralConfigsAsset::RampUpValues;
    t.field("ThresholdValue", &R::ThresholdValue);
    t.field("IncreaseValue", &R::IncreaseValue);
}

ENGINE_REGISTER_AS(GeneralConfigsAsset::ThemeObjectAndAmbientLightingColors,
                   "GeneralConfigsAsset::ThemeObjectAndAmbientLightingColors") {
    using R = GeneralConfigsAsset::ThemeObjectAndAmbientLightingColors;
    t.field("Ambient", &R::Ambient);
    t.field("DirectionalLightMost", &R::DirectionalLightMost);
    t.field("DirectionalLightTerrain", &R::DirectionalLightTerrain);
    t.field("DirectionalLightPlayer", &R::DirectionalLightPlayer);
}

ENGINE_REGISTER_AS(GeneralConfigsAsset::LeagueColors, "GeneralConfigsAsset::LeagueColors") {
    using R = GeneralConfigsAsset::LeagueColors;
    t.field("bright_color", &R::bright_color);
    t.field("dark_color", &R::dark_color);
}

ENGINE_REGISTER_AS(GeneralConfigsAsset::MysteryBoxChances, "GeneralConfigsAsset::MysteryBoxChances") {
    using R = GeneralConfigsAsset::MysteryBoxChances;
    t.field("MysteryBoxChance_COMMON", &R::MysteryBoxChance_COMMON);
    t.field("MysteryBoxChance_RARE", &R::MysteryBoxChance_RARE);
    t.field("MysteryBoxChance_EPIC", &R::MysteryBoxChance_EPIC);
    t.field("MysteryBoxChance_LEGENDARY", &R::MysteryBoxChance_LEGENDARY);
}

ENGINE_REGISTER(GeneralConfigsAsset) {
    t.base<engine::Asset>();
    t.field("Cost_TryGatcha_Value", &GeneralConfigsAsset::Cost_TryGatcha_Value);
    t.field("Gacha_Value1", &GeneralConfigsAsset::Gacha_Value1);
    t.field("Scrapped_Get_Koins_Value", &GeneralConfigsAsset::Scrapped_Get_Koins_Value);
    t.field("KoinsForLevelUpNeededPerMissingUpgradePart", &GeneralConfigsAsset::KoinsForLevelUpNeededPerMissingUpgradePart);
    t.field("KoinsBaseValue", &GeneralConfigsAsset::KoinsBaseValue);
    t.field("FirstTimeLoginBonus", &GeneralConfigsAsset::FirstTimeLoginBonus);
    t.field("DailyLoginBonus", &GeneralConfigsAsset::DailyLoginBonus);
    t.field("WeeklyFearFactorGoalMaxValue", &GeneralConfigsAsset::WeeklyFearFactorGoalMaxValue);
    t.field("MaxKoinsCollectedDailyBonus", &GeneralConfigsAsset::MaxKoinsCollectedDailyBonus);
    t.field("MultiplierDailyTasksBonus", &GeneralConfigsAsset::MultiplierDailyTasksBonus);
    t.field("MultiplierKoinsBonus", &GeneralConfigsAsset::MultiplierKoinsBonus);
    t.field("MultiplierThemeFearFactor", &GeneralConfigsAsset::MultiplierThemeFearFactor);
    t.field("MultiplierDailyFearFactorBonus", &GeneralConfigsAsset::MultiplierDailyFearFactorBonus);
    t.field("SnapShotDailyReward", &GeneralConfigsAsset::SnapShotDailyReward);
    t.field("BossDefeatedDefaultReward", &GeneralConfigsAsset::BossDefeatedDefaultReward);
    t.field("MaxPlayerLevel", &GeneralConfigsAsset::MaxPlayerLevel);
    t.field("DailyLoginItemTypes", &GeneralConfigsAsset::DailyLoginItemTypes);
    t.field("AmountOfDailyLoginItemsToAddStock", &GeneralConfigsAsset::AmountOfDailyLoginItemsToAddStock);
    t.field("mysteryBoxChances", &GeneralConfigsAsset::mysteryBoxChances);
    t.field("VehicleBoxYardLocation", &GeneralConfigsAsset::VehicleBoxYardLocation);
    t.field("ThemeBossAttackMissionCount", &GeneralConfigsAsset::ThemeBossAttackMissionCount);
    t.field("WeeklyHuntAvailableAfterTimeInSeconds", &GeneralConfigsAsset::WeeklyHuntAvailableAfterTimeInSeconds);
    t.field("BossAvailableAfterTimeInSeconds", &GeneralConfigsAsset::BossAvailableAfterTimeInSeconds);
    t.field("MaxThemes", &GeneralConfigsAsset::MaxThemes);
    t.field("JumpSensitivityMaxMinValues", &GeneralConfigsAsset::JumpSensitivityMaxMinValues);
    t.field("DefaultTouchSensitivity", &GeneralConfigsAsset::DefaultTouchSensitivity);
    t.field("DefaultTheme", &GeneralConfigsAsset::DefaultTheme);
    t.field("GeneralJumpDistance", &GeneralConfigsAsset::GeneralJumpDistance);
    t.field("NormalJumpHeight", &GeneralConfigsAsset::NormalJumpHeight);
    t.field("HeadDownValue", &GeneralConfigsAsset::HeadDownValue);
    t.field("MaxGameSpeed", &GeneralConfigsAsset::MaxGameSpeed);
    t.field("VehicleSpeedDivider", &GeneralConfigsAsset::VehicleSpeedDivider);
    t.field("OverallSpeedReduceMultiplier", &GeneralConfigsAsset::OverallSpeedReduceMultiplier);
    t.field("OverallMovingBlockerSpeedTimingAdjustment", &GeneralConfigsAsset::OverallMovingBlockerSpeedTimingAdjustment);
    t.field("JetPackIgnitionTime", &GeneralConfigsAsset::JetPackIgnitionTime);
    t.field("JetPackFlyingCeiling", &GeneralConfigsAsset::JetPackFlyingCeiling);
    t.field("MinChunkDifficultyRampUpValue", &GeneralConfigsAsset::MinChunkDifficultyRampUpValue);
    t.field("ScoreDiffRampUp", &GeneralConfigsAsset::ScoreDiffRampUp);
    t.field("RuncountDiffRampUp", &GeneralConfigsAsset::RuncountDiffRampUp);
    t.field("chunkInstantiationInc", &GeneralConfigsAsset::chunkInstantiationInc);
    t.field("ThemesChunkInstantiationInc", &GeneralConfigsAsset::ThemesChunkInstantiationInc);
    t.field("ChunkInstantiationCurves", &GeneralConfigsAsset::ChunkInstantiationCurves);
    t.field("ThemeLayoutChangeDistances", &GeneralConfigsAsset::ThemeLayoutChangeDistances);
    t.field("gapTerrains", &GeneralConfigsAsset::gapTerrains);
    t.field("BalloonFlyYPosition", &GeneralConfigsAsset::BalloonFlyYPosition);
    t.field("BalloonEnemyPointObjects", &GeneralConfigsAsset::BalloonEnemyPointObjects);
    t.field("AntiAliasingOffFpsLimit", &GeneralConfigsAsset::AntiAliasingOffFpsLimit);
    t.field("MissClicksCountsToForceTutorial", &GeneralConfigsAsset::MissClicksCountsToForceTutorial);
    t.field("event_block_time", &GeneralConfigsAsset::event_block_time);
    t.field("generalJumpCurve", &GeneralConfigsAsset::generalJumpCurve);
    t.field("generalInputJumpCurve", &GeneralConfigsAsset::generalInputJumpCurve);
    t.field("koinPitchCurve", &GeneralConfigsAsset::koinPitchCurve);
    t.field("KoinGameplayFlyCurve", &GeneralConfigsAsset::KoinGameplayFlyCurve);
    t.field("VehicleUpgradeBarScalingValues", &GeneralConfigsAsset::VehicleUpgradeBarScalingValues);
    t.field("GameSpeedIncreaseCurve", &GeneralConfigsAsset::GameSpeedIncreaseCurve);
    t.field("FlyUpFromJumppoint", &GeneralConfigsAsset::FlyUpFromJumppoint);
    t.field("SplitKoinsCurvature", &GeneralConfigsAsset::SplitKoinsCurvature);
    t.field("JetPackScalingCurve", &GeneralConfigsAsset::JetPackScalingCurve);
    t.field("hunterHitPitchCurve", &GeneralConfigsAsset::hunterHitPitchCurve);
    t.field("ThrowRagdoll_FromFiveToZeroLevel", &GeneralConfigsAsset::ThrowRagdoll_FromFiveToZeroLevel);
    t.field("ThrowRagdoll_FromLevelTenToZeroLevel", &GeneralConfigsAsset::ThrowRagdoll_FromLevelTenToZeroLevel);
    t.field("ThrowRagdoll_FromLevelTwentyToZeroLevel", &GeneralConfigsAsset::ThrowRagdoll_FromLevelTwentyToZeroLevel);
    t.field("ThrowRagdoll_BossFight", &GeneralConfigsAsset::ThrowRagdoll_BossFight);
    t.field("BounceRagdollFromZeroLevel", &GeneralConfigsAsset::BounceRagdollFromZeroLevel);
    t.field("FlyingObstaclesForceCurve", &GeneralConfigsAsset::FlyingObstaclesForceCurve);
    t.field("FlyingYPositionScreenPositionAdjustment", &GeneralConfigsAsset::FlyingYPositionScreenPositionAdjustment);
    t.field("categoryColors", &GeneralConfigsAsset::categoryColors);
    t.field("themeColors", &GeneralConfigsAsset::themeColors);
    t.field("AchievementBackgroundColor", &GeneralConfigsAsset::AchievementBackgroundColor);
    t.field("themeObjectAndAmbientLightingColors", &GeneralConfigsAsset::themeObjectAndAmbientLightingColors);
    t.field("FogColor_MINE", &GeneralConfigsAsset::FogColor_MINE);
    t.field("FogColor_UNDERGROUND", &GeneralConfigsAsset::FogColor_UNDERGROUND);
    t.field("FogColor_WASTELANDFILMSET", &GeneralConfigsAsset::FogColor_WASTELANDFILMSET);
    t.field("FogColor_CITYPARKWOODS", &GeneralConfigsAsset::FogColor_CITYPARKWOODS);
    t.field("MenuAmbientColor", &GeneralConfigsAsset::MenuAmbientColor);
    t.field("GamePlayAmbientColor", &GeneralConfigsAsset::GamePlayAmbientColor);
    t.field("mysteryBoxColors", &GeneralConfigsAsset::mysteryBoxColors);
    t.field("medalColors", &GeneralConfigsAsset::medalColors);
    t.field("leagueColors", &GeneralConfigsAsset::leagueColors);
    t.field("friendHighScoreColors", &GeneralConfigsAsset::friendHighScoreColors);
    t.field("Vehicle_Display_VertexLit", &GeneralConfigsAsset::Vehicle_Display_VertexLit);
    t.field("Vehicle_DisplayMaterial_Darkened", &GeneralConfigsAsset::Vehicle_DisplayMaterial_Darkened);
    t.field("Character_Darkened", &GeneralConfigsAsset::Character_Darkened);
    t.field("Texture_Worldmap_Atlas_Materials", &GeneralConfigsAsset::Texture_Worldmap_Atlas_Materials);
    t.field("Texture_Worldmap_Atlas_Textures", &GeneralConfigsAsset::Texture_Worldmap_Atlas_Textures);
    t.field("Texture_Worldmap_Atlas_Dark", &GeneralConfigsAsset::Texture_Worldmap_Atlas_Dark);
    t.field("defaultFontAsset", &GeneralConfigsAsset::defaultFontAsset);
    t.field("ThemeOpenBonus", &GeneralConfigsAsset::ThemeOpenBonus);
    t.field("LeagueBonus_BAMBOO", &GeneralConfigsAsset::LeagueBonus_BAMBOO);
    t.field("LeagueBonus_BRONZE", &GeneralConfigsAsset::LeagueBonus_BRONZE);
    t.field("LeagueBonus_SILVER", &GeneralConfigsAsset::LeagueBonus_SILVER);
    t.field("LeagueBonus_GOLD", &GeneralConfigsAsset::LeagueBonus_GOLD);
    t.field("ChunkDefaultLength", &GeneralConfigsAsset::ChunkDefaultLength);
    t.field("TreasureAvailableAfterTimeInSeconds", &GeneralConfigsAsset::TreasureAvailableAfterTimeInSeconds);
    t.field("OverallJetPackIncreaseMultiplier", &GeneralConfigsAsset::OverallJetPackIncreaseMultiplier);
    t.field("JetPackMaxTime", &GeneralConfigsAsset::JetPackMaxTime);
    t.field("LiftUpObjectsWhenFlyingValue", &GeneralConfigsAsset::LiftUpObjectsWhenFlyingValue);
    t.field("BossProjectileSpawnPattern", &GeneralConfigsAsset::BossProjectileSpawnPattern);
}
