/*
 * Registers a kind's authored fields by name and keeps the flat stat sums of its equipped items.
 * Equipping leads to a full rebuild of the sums, written into a StatsModify object that the
 * inventory shares with its creator.
 */
#include "game/run/actors/CharacterInfoAsset.h"

#include "engine/scene/TypeRegistry.h"
#include "game/progression/ItemAsset.h"

ENGINE_REGISTER_AS(CharacterInfoAsset::CharacterLevelValues, "CharacterInfoAsset::CharacterLevelValues") {
    using V = CharacterInfoAsset::CharacterLevelValues;
    t.field("Health", &V::Health);
    t.field("Defence", &V::Defence);
    t.field("speed", &V::speed);
    t.field("turnSpeed", &V::turnSpeed);
    t.field("Damage", &V::Damage);
}

ENGINE_REGISTER(CharacterInfoAsset) {
    t.base<engine::Asset>();
    t.field("Playable_Character", &CharacterInfoAsset::Playable_Character);
    t.field("myType", &CharacterInfoAsset::myType);
    t.field("category", &CharacterInfoAsset::category);
    t.field("SpecialThemeBonus", &CharacterInfoAsset::SpecialThemeBonus);
    t.field("myExtraStats", &CharacterInfoAsset::myExtraStats);
    t.field("myBaseStats", &CharacterInfoAsset::myBaseStats);
    t.field("characterLevelValues", &CharacterInfoAsset::characterLevelValues);
    t.field("dialogs", &CharacterInfoAsset::dialogs);
}

void CharacterInfoAsset::StatsModify::reset() {
    statsFlat.fill(0);
    statsPercentage.fill(0);
}

void CharacterInfoAsset::StatsModify::addValue(Gval::STATTYPE stat, float flat, float percentage) {
    int i = int(stat);
    // A value outside the arrays, COUNT included, is dropped without a sign to the caller.
    if (i < 0 || size_t(i) >= statsFlat.size()) return;
    statsFlat[size_t(i)] += flat;
    statsPercentage[size_t(i)] += percentage;
}

CharacterInfoAsset::Inventory::Inventory(std::shared_ptr<StatsModify> stats) : linkedStats(std::move(stats)) {
    // This reserves room only: the list starts empty, so slot 0 exists after the first equip.
    equippedItems.reserve(5);
}

void CharacterInfoAsset::Inventory::equip(const std::shared_ptr<ItemAsset>& item) {
    if (item) item->equipped = true;
    // A null item is appended too and takes up a slot, so code that walks the list has to test
    // each entry.
    equippedItems.push_back(item);
    recalculateStats();
}

void CharacterInfoAsset::Inventory::recalculateStats() {
    if (!linkedStats) return;
    // Starting from zero keeps repeated calls from counting an item twice: items with 10 and 5 of
    // one stat give 15 however often this runs.
    linkedStats->reset();
    for (const auto& item : equippedItems) {
        if (!item) continue;
        int level = item->getLevelIndex();
        for (const auto& s : item->stats) linkedStats->addValue(s.statType, s.getFlatValue(level), 0);
    }
}
