#pragma once
// An authored item: a vehicle stat item, boost, item, ability, event bonus or power totem. Its
// stats grow with the stored level of the player's copy (databaseValues).

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "game/frame/Gval.h"
#include "game/playerdata/Jobs.h"

class SkillAsset;

class ItemAsset : public engine::Asset {
public:
    struct ItemStat {
        Gval::STATTYPE statType = Gval::STATTYPE::None;
        float flatValue = 0;          // the value at level index 0
        std::shared_ptr<SkillAsset> skillAsset;
        float increasePerLevel = 1;   // factor per level

        // The value at a level index: flatValue × increasePerLevel ^ level.
        float getFlatValue(int levelIndex) const;
    };

    Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;
    Gval::ITEMTYPE itemType = Gval::ITEMTYPE::NONE;
    std::vector<ItemStat> stats;
    bool equipped = false;                          // set by an inventory
    std::shared_ptr<Jobs::ItemStats> databaseValues;  // the player's stored values; none while not owned

    // The level index of the stored values, 0 without them.
    int getLevelIndex() const;

    // The asset is shared by every player of the process: before another account starts, it
    // forgets this one's stored values and equipped mark (the start-up sets them anew).
    void resetPlayerValues();
};
