#pragma once
// The automation's own item asset: stats that grow with a level, and the skill groups it runs per
// action.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/automation/LevelableFloat.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"

class SkillGroup;

namespace AutomationItemAsset {

class ItemAsset : public engine::Asset {
public:
    struct ItemStat {
        Gval::STATTYPE StatType = Gval::STATTYPE::None;
        Gval::SKILLTYPE SkillType = Gval::SKILLTYPE::None;
        LevelableFloat Value;

        // The stat type's name, " +" and the value at the level without decimals.
        std::string GetUIText(int level) const;
    };

    // The registered names of the step types an item's groups can hold; not read by the runner.
    static const std::vector<std::string> SkillTypes;

    std::vector<ItemStat> Stats;
    std::vector<std::shared_ptr<SkillGroup>> SkillGroups;
    Loc::ID itemName = Loc::ID::loc_none;
    Loc::ID itemDescription = Loc::ID::loc_none;
    Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;
    bool equipped = false;
    std::string txtName;

    // The first stat of the type. When none has it: a debug line, and the first stat (an all-zero
    // stat when there is none).
    ItemStat GetStatValues(Gval::STATTYPE statType) const;
    // The value at the level of the first stat of the type; 0 when none has it.
    float TryGetStatFlatValue(Gval::STATTYPE statType, int level) const;
    // The index of the first group at or after startIndex whose Action matches; -1 when none.
    int GetSkillGroupIndex(Gval::ITEMACTION action, int startIndex) const;
    // txtName when set, else the name of globalType.
    std::string GetItemName() const;
};

} // namespace AutomationItemAsset
