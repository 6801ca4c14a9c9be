/*
 * Registers the item asset with its stats and answers lookups on them. The stat and group lookups
 * scan their list from the front and return the first match, so authored order decides between
 * duplicates.
 */
#include "game/automation/ItemAsset.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/automation/SkillGroup.h"
#include "game/base/DataUtils.h"

using AutomationItemAsset::ItemAsset;

ENGINE_REGISTER_AS(ItemAsset::ItemStat, "AutomationItemAsset::ItemAsset::ItemStat") {
    t.field("StatType", &ItemAsset::ItemStat::StatType);
    t.field("SkillType", &ItemAsset::ItemStat::SkillType);
    t.field("Value", &ItemAsset::ItemStat::Value);
}

ENGINE_REGISTER_AS(ItemAsset, "AutomationItemAsset::ItemAsset") {
    t.base<engine::Asset>();
    t.field("Stats", &ItemAsset::Stats);
    t.field("SkillGroups", &ItemAsset::SkillGroups);
    t.field("itemName", &ItemAsset::itemName);
    t.field("itemDescription", &ItemAsset::itemDescription);
    t.field("globalType", &ItemAsset::globalType);
    t.field("equipped", &ItemAsset::equipped);
    t.field("txtName", &ItemAsset::txtName);
}

namespace AutomationItemAsset {

const std::vector<std::string> ItemAsset::SkillTypes = {
    "WaitSkill",
    "AutomationClickUiElementSkill",
    "AutomationWaitMenuPanelActiveSkill",
    "AutomationCustomCheck",
    "AutomationReportDone",
};

// A Flat stat with Value 10 and LevelingValue 2 ends in "+16" at level 3: 10 + 3 × 2.
std::string ItemAsset::ItemStat::GetUIText(int level) const {
    return engine::enumName(StatType) + " +" + DataUtils::floatToString(Value.GetValueAtLevel(level), 0);
}

// Returns a copy, so changing the result leaves the asset as it was.
ItemAsset::ItemStat ItemAsset::GetStatValues(Gval::STATTYPE statType) const {
    for (const ItemStat& s : Stats)
        if (s.StatType == statType) return s;
    engine::Log::debug("FIXME: No stat found!!!!! ", engine::enumName(statType));
    return Stats.empty() ? ItemStat{} : Stats.front();
}

// Unlike GetStatValues it never falls back to another stat, and a miss is not logged.
float ItemAsset::TryGetStatFlatValue(Gval::STATTYPE statType, int level) const {
    for (const ItemStat& s : Stats)
        if (s.StatType == statType) return s.Value.GetValueAtLevel(level);
    return 0;
}

// To visit every group of an action, pass the last result + 1 until -1 comes back. Null entries
// are skipped but keep their index. The clamp matters because a negative int cast to size_t would
// be huge and end the loop at once.
int ItemAsset::GetSkillGroupIndex(Gval::ITEMACTION action, int startIndex) const {
    // a negative start counts from the first group
    for (size_t i = size_t(std::max(startIndex, 0)); i < SkillGroups.size(); ++i)
        if (SkillGroups[i] && SkillGroups[i]->Action == action) return int(i);
    return -1;
}

std::string ItemAsset::GetItemName() const { return txtName.empty() ? engine::enumName(globalType) : txtName; }

} // namespace AutomationItemAsset
