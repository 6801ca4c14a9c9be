/*
 * Registers the authored definition and computes the stat sums behind a kind's record. An
 * Inventory rebuilds its linked StatsModify from the equipped items when its methods change the
 * slots; modifyValue applies those sums to a caller's value, and the on-hit checks turn them into
 * a chance. Code that edits equippedItems directly, or changes an equipped item's level, must call
 * recalculateStats for the sums to follow. The level lookups read the base-stat item, not the
 * sums.
 */
#include "game/progression/CharacterInfoAsset.h"

#include "engine/core/Convert.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/ItemAsset.h"
#include "game/base/UpgradeAsset.h"

ENGINE_REGISTER_AS(CharacterInfoAsset::CharacterLevelValues, "CharacterInfoAsset::CharacterLevelValues") {
    using V = CharacterInfoAsset::CharacterLevelValues;
    t.field("Health", &V::Health);
    t.field("Defence", &V::Defence);
    t.field("speed", &V::speed);
    t.field("turnSpeed", &V::turnSpeed);
    t.field("Damage", &V::Damage);
}

// The run-time values unlocked, currLevelIndex, staminaUsed and timestampLastStaminaRegen are not
// registered as fields.
ENGINE_REGISTER(CharacterInfoAsset) {
    t.base<engine::Asset>();
    t.field("Playable_Character", &CharacterInfoAsset::Playable_Character);
    t.field("charNameId", &CharacterInfoAsset::charNameId);
    t.field("description", &CharacterInfoAsset::description);
    t.field("myType", &CharacterInfoAsset::myType);
    t.field("category", &CharacterInfoAsset::category);
    t.field("vehicleSize", &CharacterInfoAsset::vehicleSize);
    t.field("SpecialThemeBonus", &CharacterInfoAsset::SpecialThemeBonus);
    t.field("UpgradeValues", &CharacterInfoAsset::UpgradeValues);
    t.field("myExtraStats", &CharacterInfoAsset::myExtraStats);
    t.field("myBaseStats", &CharacterInfoAsset::myBaseStats);
    t.field("PartsRequiredToBuild", &CharacterInfoAsset::PartsRequiredToBuild);
    t.field("characterLevelValues", &CharacterInfoAsset::characterLevelValues);
    t.field("dialogs", &CharacterInfoAsset::dialogs);
}

void CharacterInfoAsset::StatsModify::reset() {
    statsFlat.fill(0);
    statsPercentage.fill(0);
}

void CharacterInfoAsset::StatsModify::addValue(Gval::STATTYPE stat, float flat, float percentage) {
    int i = int(stat);
    // Guards both arrays, which are sized by COUNT: a value outside them, COUNT itself included,
    // is ignored.
    if (i < 0 || size_t(i) >= statsFlat.size()) return;
    statsFlat[size_t(i)] += flat;
    statsPercentage[size_t(i)] += percentage;
}

CharacterInfoAsset::Inventory::Inventory(std::shared_ptr<StatsModify> stats) : linkedStats(std::move(stats)) {
    equippedItems.reserve(5);
}

void CharacterInfoAsset::Inventory::equip(const std::shared_ptr<ItemAsset>& item) {
    if (item) item->equipped = true;
    // An empty pointer still takes a slot; the loops over the slots skip it.
    equippedItems.push_back(item);
    recalculateStats();
}

void CharacterInfoAsset::Inventory::recalculateStats() {
    if (!linkedStats) return;
    // Starting from zero keeps repeated calls from adding the same items again. Percentages are
    // passed as 0 below, so item stats reach only the flat sums.
    linkedStats->reset();
    for (const auto& item : equippedItems) {
        if (!item) continue;
        int level = item->getLevelIndex();
        for (const auto& s : item->stats) linkedStats->addValue(s.statType, s.getFlatValue(level), 0);
    }
}

bool CharacterInfoAsset::Inventory::unequip(Gval::GLOBALTYPE type) {
    bool found = false;
    // Counts down without the unsigned index wrapping: with 3 items it visits 2, 1, 0. Erasing
    // moves later items down a slot, so removing slot 0 makes the next item the first.
    for (size_t i = equippedItems.size(); i-- > 0;) {
        if (equippedItems[i] && equippedItems[i]->globalType == type) {
            equippedItems.erase(equippedItems.begin() + std::ptrdiff_t(i));
            found = true;
            break;
        }
    }
    recalculateStats();
    return found;
}

void CharacterInfoAsset::Inventory::unequipAndReplace(const std::shared_ptr<ItemAsset>& remove,
                                                      const std::shared_ptr<ItemAsset>& add) {
    if (!remove || !add) return;
    for (size_t i = 1; i < equippedItems.size(); ++i) {
        if (equippedItems[i] && equippedItems[i]->globalType == remove->globalType) {
            equippedItems[i] = add;
            break;
        }
    }
    recalculateStats();
}

bool CharacterInfoAsset::Inventory::HasItem(Gval::GLOBALTYPE type) const { return getAbility(type) != nullptr; }

std::shared_ptr<ItemAsset> CharacterInfoAsset::Inventory::getAbility(Gval::GLOBALTYPE type) const {
    for (const auto& item : equippedItems)
        if (item && item->globalType == type) return item;
    return nullptr;
}

void CharacterInfoAsset::StatsModify::modifyValue(Gval::STATTYPE stat, float& value, MODIFYTYPE mode) const {
    int i = int(stat);
    if (i < 0 || size_t(i) >= statsFlat.size()) return;
    const float flat = statsFlat[size_t(i)], percent = statsPercentage[size_t(i)];
    // With value 100, flat 20 and percent 50, Increment gives 120 × 1.5 = 180 and Decrement 80 ×
    // 0.5 = 40. Decrement does not undo Increment: 180 would come back as 160 × 0.5 = 80.
    if (mode == MODIFYTYPE::Increment) value = (value + flat) * (1 + percent / 100);
    else value = (value - flat) * (1 - percent / 100);
}

bool CharacterInfoAsset::StatsModify::rollChance(Gval::STATTYPE stat, const std::shared_ptr<SkillAsset>& skill) const {
    float chance = 0;
    modifyValue(stat, chance, MODIFYTYPE::Increment);
    // Needed because a roll of 0 would otherwise pass a chance of 0. It also leaves the shared
    // generator untouched when there is no chance.
    if (chance <= 0) return false;
    // a roll in [0, 1): the generator's closed range with its top end read as 0
    float roll = engine::Random::value();
    if (roll >= 1) roll = 0;
    // With flat 25 and no percentage, rolls up to 0.25 succeed. A missing skill is tested only
    // here, so it still uses up one random number.
    return chance >= roll * 100 && skill != nullptr;
}

bool CharacterInfoAsset::StatsModify::tryActivateOnHitEffect(Gval::STATTYPE stat, Gval::GLOBALTYPE,
                                                             const std::shared_ptr<SkillAsset>& skill) const {
    return rollChance(stat, skill);
}

bool CharacterInfoAsset::StatsModify::tryActivateOnHitTakenEffect(Gval::STATTYPE stat, Gval::SKILLTYPE,
                                                                  const std::shared_ptr<SkillAsset>& skill) const {
    return rollChance(stat, skill);
}

float CharacterInfoAsset::getLevelFlatValue(Gval::STATTYPE stat, int levelAddValue) const {
    if (!myBaseStats) return 0;
    for (const auto& s : myBaseStats->stats)
        if (s.statType == stat) return s.getFlatValue(myBaseStats->getLevelIndex() + levelAddValue);
    return 0;
}

int CharacterInfoAsset::getNextLevelStatIncrease(Gval::STATTYPE stat, int levelAddValue) const {
    // Growth from 10.5 to 14.2 is 3.7 and gives 3. The fraction is dropped after the subtraction;
    // truncating each value first would give 14 − 10 = 4.
    return engine::toInt(getLevelFlatValue(stat, levelAddValue) - getLevelFlatValue(stat, 0));
}

void CharacterInfoAsset::resetDatabaseValues() {
    unlocked = false;
    currLevelIndex = 0;
    staminaUsed = 0;
    timestampLastStaminaRegen = 0;
}
