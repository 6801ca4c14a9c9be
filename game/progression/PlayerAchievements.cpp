#include "game/progression/PlayerAchievements.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(PlayerAchievements::PlayerAchievementInfo, "PlayerAchievements::PlayerAchievementInfo") {
    using I = PlayerAchievements::PlayerAchievementInfo;
    t.field("AchiId", &I::AchiId);
    t.field("AndroidID", &I::AndroidID);
    t.field("IOSID", &I::IOSID);
}

ENGINE_REGISTER(PlayerAchievements) {
    t.base<engine::Asset>();
    t.field("PlayerAchievementInfos", &PlayerAchievements::PlayerAchievementInfos);
}

std::string PlayerAchievements::GetSocialPlatformAchiId(Loc::ID achiid) const {
    for (const auto& info : PlayerAchievementInfos)
        if (info.AchiId == achiid) return info.AndroidID;
    return "none";
}

Loc::ID PlayerAchievements::GetSocialPlatformLocId(const std::string& serviceId) const {
    for (const auto& info : PlayerAchievementInfos)
        if (info.AndroidID == serviceId) return info.AchiId;
    return Loc::ID::loc_none;
}
