#pragma once
// An authored item: a vehicle stat item, boost, item, ability, event bonus or power totem. Its
// stats grow with the stored level of the player's copy (databaseValues).

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/playerdata/Jobs.h"

namespace engine {
class GameObject;
}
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

    std::shared_ptr<engine::GameObject> prefab;  // the model shown for the item
    std::vector<ItemStat> stats;
    Loc::ID itemName = Loc::ID::loc_none;
    Loc::ID itemDescription = Loc::ID::loc_none;
    Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;  // also names the item's stock slot
    Gval::ITEMTYPE itemType = Gval::ITEMTYPE::NONE;
    bool equipped = false;                          // set by an inventory
    float current_flat_value = 0;                   // authored; nothing reads it
    std::shared_ptr<Jobs::ItemStats> databaseValues;  // the player's stored values; none while not owned

    // The translated description with {0} the first stat's effect amount and {1} its radius, each
    // cut to a whole number (0 without a skill).
    std::string effectDescription() const;

    // The level index of the stored values, 0 without them.
    int getLevelIndex() const;
    // One level up for the stored values (nothing without them).
    void increaseLevel();
    // The upgrade points the next level asks at a level index: 5, 10, 20 ... (5 << level).
    static int upgradePointsforLevel(int levelIndex);

    // The asset is shared by every player of the process: before another account starts, it
    // forgets this one's stored values and equipped mark (the start-up sets them anew).
    void resetPlayerValues();
};
