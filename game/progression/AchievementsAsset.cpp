/*
 * Registers the asset, its base type and its list-entry struct with the type registry, each field
 * under a string name paired with its member.
 */
#include "game/progression/AchievementsAsset.h"

#include "engine/scene/TypeRegistry.h"
#include "game/progression/ItemAsset.h"

ENGINE_REGISTER_AS(AchievementsAsset::AchievementInfo, "AchievementsAsset::AchievementInfo") {
    using I = AchievementsAsset::AchievementInfo;
    t.field("achievement", &I::achievement);
    t.field("achievementAsset", &I::achievementAsset);
}

ENGINE_REGISTER(AchievementsAsset) {
    t.base<engine::Asset>();
    t.field("AchievementInfos", &AchievementsAsset::AchievementInfos);
}
