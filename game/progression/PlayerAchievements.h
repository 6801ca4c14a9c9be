#pragma once
// The authored list of the game's achievements with their ids on the game-services platform.

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/base/Loc.h"

class PlayerAchievements : public engine::Asset {
public:
    struct PlayerAchievementInfo {
        Loc::ID AchiId = Loc::ID::loc_none;  // the achievement's text id, its name inside the game
        std::string AndroidID;               // its id on the game-services platform
        std::string IOSID;                   // authored; nothing reads it
    };
    ENGINE_NESTED_ENUM(IDTypeToGet, int, None = 0, AndroidId = 1, IOSId = 2);

    std::vector<PlayerAchievementInfo> PlayerAchievementInfos;

    // The platform id of the first entry for the achievement; "none" without one.
    std::string GetSocialPlatformAchiId(Loc::ID achiid) const;
    // The achievement of the first entry with that platform id; loc_none (0) without one.
    Loc::ID GetSocialPlatformLocId(const std::string& serviceId) const;
};
