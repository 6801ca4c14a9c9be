#include "game/progression/ItemAsset.h"

#include <cmath>

#include "engine/core/Convert.h"
#include "engine/core/Format.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/SkillAsset.h"

ENGINE_REGISTER_AS(ItemAsset::ItemStat, "ItemAsset::ItemStat") {
    t.field("statType", &ItemAsset::ItemStat::statType);
    t.field("flatValue", &ItemAsset::ItemStat::flatValue);
    t.field("skillAsset", &ItemAsset::ItemStat::skillAsset);
    t.field("increasePerLevel", &ItemAsset::ItemStat::increasePerLevel);
}

ENGINE_REGISTER(ItemAsset) {
    t.base<engine::Asset>();
    t.field("prefab", &ItemAsset::prefab);
    t.field("stats", &ItemAsset::stats);
    t.field("itemName", &ItemAsset::itemName);
    t.field("itemDescription", &ItemAsset::itemDescription);
    t.field("globalType", &ItemAsset::globalType);
    t.field("itemType", &ItemAsset::itemType);
    t.field("current_flat_value", &ItemAsset::current_flat_value);
}

float ItemAsset::ItemStat::getFlatValue(int levelIndex) const {
    // the power is taken in double and rounded to float, as the float power function does
    float factor = float(std::pow(double(increasePerLevel), double(levelIndex)));
    return flatValue * factor;
}

std::string ItemAsset::effectDescription() const {
    float damage = 0, radius = 0;
    if (!stats.empty() && stats[0].skillAsset) {
        damage = stats[0].skillAsset->effectDamage;
        radius = stats[0].skillAsset->effectRadius;
    }
    const std::string text = engine::replaceAll(Loc::getString(itemDescription), "{0}", std::to_string(engine::toInt(damage)));
    return engine::replaceAll(text, "{1}", std::to_string(engine::toInt(radius)));
}

int ItemAsset::getLevelIndex() const { return databaseValues ? databaseValues->levelIndex : 0; }

void ItemAsset::increaseLevel() {
    if (databaseValues) databaseValues->levelIndex += 1;
}

int ItemAsset::upgradePointsforLevel(int levelIndex) { return int(uint32_t(5) << (uint32_t(levelIndex) & 31u)); }

void ItemAsset::resetPlayerValues() {
    databaseValues.reset();
    equipped = false;
}
