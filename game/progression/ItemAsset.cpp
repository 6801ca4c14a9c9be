#include "game/progression/ItemAsset.h"

#include <cmath>

#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/SkillAsset.h"

ENGINE_REGISTER_AS(ItemAsset::ItemStat, "ItemAsset::ItemStat") {
    t.field("statType", &ItemAsset::ItemStat::statType);
    t.field("flatValue", &ItemAsset::ItemStat::flatValue);
    t.field("skillAsset", &ItemAsset::ItemStat::skillAsset);
    t.field("increasePerLevel", &ItemAsset::ItemStat::increasePerLevel);
}

ENGINE_REGISTER(ItemAsset) {
    t.base<engine::Asset>();
    t.field("globalType", &ItemAsset::globalType);
    t.field("itemType", &ItemAsset::itemType);
    t.field("stats", &ItemAsset::stats);
}

float ItemAsset::ItemStat::getFlatValue(int levelIndex) const {
    // the power is taken in double and rounded to float, as the float power function does
    float factor = float(std::pow(double(increasePerLevel), double(levelIndex)));
    return flatValue * factor;
}

int ItemAsset::getLevelIndex() const { return databaseValues ? databaseValues->levelIndex : 0; }

void ItemAsset::resetPlayerValues() {
    databaseValues.reset();
    equipped = false;
}
