/*
 * Turns a row of the mystery-box table into a filled reward record. Both rolls first go through
 * rollableRow, which either yields a row or leaves base koins in the record and ends the roll.
 * They then work on a copy of the row and call its searches, which read the rosters of
 * PlayerProgress and the items loaded by ResLoad. When no vehicle is found, giveThreeItems fills
 * the record instead.
 */
#include "game/progression/RewardsAsset.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/CharacterData.h"

ENGINE_REGISTER_AS(RewardsAsset::RewardInfo, "RewardsAsset::RewardInfo") {
    using R = RewardsAsset::RewardInfo;
    t.field("mysteryBoxType", &R::mysteryBoxType);
    t.field("randomCount_KoinValue_Multiplier", &R::randomCount_KoinValue_Multiplier);
    t.field("randomCount_Character_Chance", &R::randomCount_Character_Chance);
    t.field("randomCount_Item_Chance", &R::randomCount_Item_Chance);
    t.field("randomTypeCount", &R::randomTypeCount);
    t.field("randomAmount", &R::randomAmount);
    t.field("randomCount_Ability_Chance", &R::randomCount_Ability_Chance);
    t.field("random_items", &R::random_items);
    t.field("random_abilities", &R::random_abilities);
    t.field("treasureType", &R::treasureType);
    t.field("Treasure_Available_Time", &R::Treasure_Available_Time);
}

ENGINE_REGISTER(RewardsAsset) {
    t.base<engine::Asset>();
    t.field("rewardInfos", &RewardsAsset::rewardInfos);
}

namespace {

// How many loaded items one item search examines at most, restarts included.
constexpr int kItemExaminations = 100;

// Null means that ResLoad has no instance. A list that is present can still be empty, so callers
// test both.
const std::vector<std::shared_ptr<ItemAsset>>* loadedItems() {
    return ResLoad::instance ? &ResLoad::instance->itemAssets : nullptr;
}

}  // namespace

int32_t RewardsAsset::koinsBaseValue() {
    return ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset->KoinsBaseValue
                                                                       : 500;
}

// ---- the row's searches ----

std::shared_ptr<CharacterData> RewardsAsset::RewardInfo::returnRandom_Character() const {
    if (mysteryBoxType == Gval::MYSTERYBOXTYPES::NONE) return nullptr;
    const PlayerProgress::Roster* list = PlayerProgress::characters();
    if (!list || list->empty()) return nullptr;
    const int n = int(list->size());
    int at = engine::Random::range(0, n);
    // Walks the whole list once, wrapping at the end, so a match is found wherever the draw
    // starts. Matches after a long gap come up more often: in a list of 5 with matches at 1 and 2
    // only, the starts 3, 4, 0 and 1 all end at 1.
    for (int i = 0; i < n; ++i, at = (at + 1) % n) {
        const std::shared_ptr<CharacterData>& c = (*list)[size_t(at)];
        if (c && c->characterInfoAsset && c->characterInfoAsset->category == mysteryBoxType && !c->isUnlocked()) return c;
    }
    return nullptr;
}

std::shared_ptr<CharacterData> RewardsAsset::RewardInfo::returnRandom_Vehicle(bool tryToRandomLockedVehicle) const {
    if (mysteryBoxType == Gval::MYSTERYBOXTYPES::NONE) return nullptr;
    std::vector<std::shared_ptr<CharacterData>> candidates;
    if (const PlayerProgress::Roster* list = PlayerProgress::vehicles())
        for (const auto& v : *list)
            if (v && v->characterInfoAsset && v->characterInfoAsset->category == mysteryBoxType) candidates.push_back(v);
    if (candidates.empty()) return nullptr;
    const int n = int(candidates.size());
    int position = engine::Random::range(0, n);
    int steps = n;
    const int direction = engine::Random::range(0, 2) == 1 ? 1 : -1;
    // Adding n keeps the sum from going negative: with 4 candidates, a step back from 0 gives (0 -
    // 1 + 4) % 4 = 3.
    auto move = [&] { position = (position + direction + n) % n; };
    if (tryToRandomLockedVehicle) {
        while (steps > 0) {
            if (!candidates[size_t(position)]->isUnlocked()) return candidates[size_t(position)];
            move();
            --steps;
        }
    }
    // the upgrade search takes what the locked search left of the budget: after a whole pass only
    // the start position is tested
    if (PlayerProgress::canTakeUpgradeParts(*candidates[size_t(position)])) return candidates[size_t(position)];
    // Without the locked search steps is still n, so this loop can test each candidate, beginning
    // with the start position again. After a full locked pass it is 0 and the loop does not run.
    while (steps > 0) {
        if (PlayerProgress::canTakeUpgradeParts(*candidates[size_t(position)])) return candidates[size_t(position)];
        move();
        --steps;
    }
    return nullptr;
}

bool RewardsAsset::RewardInfo::IsItemRandomedAlready(const std::vector<std::shared_ptr<ItemAsset>>& ignoreItems,
                                                     Gval::GLOBALTYPE kind) {
    // Compares kinds, not items, so two different items of one kind count as the same. Null
    // entries are skipped because giveThreeItems passes a list whose open places are still null.
    for (const auto& item : ignoreItems)
        if (item && item->globalType == kind) return true;
    return false;
}

std::shared_ptr<ItemAsset> RewardsAsset::RewardInfo::returnRandom_Item(
    const std::vector<std::shared_ptr<ItemAsset>>& ignoreItems) const {
    const std::vector<std::shared_ptr<ItemAsset>>* items = loadedItems();
    if (!items || items->empty()) return nullptr;
    if (random_items.empty()) return items->front();
    const size_t kinds = random_items.size();
    size_t r = size_t(engine::Random::range(0, int(kinds)));
    size_t i = 0;
    // The count carries on across restarts, which ends the loop even when each kind in
    // random_items is already taken. With two loaded kinds and three items to draw, the third draw
    // switches between the two until the count runs out, then gets the first loaded item, whatever
    // its kind.
    for (int examined = 0; examined < kItemExaminations && i < items->size(); ++examined) {
        const std::shared_ptr<ItemAsset>& item = (*items)[i];
        if (item && item->globalType == random_items[r]) {
            if (!IsItemRandomedAlready(ignoreItems, item->globalType)) return item;
            // Tries the next kind in the row's order rather than drawing again, so one call takes
            // a single number from the generator.
            r = (r + 1) % kinds;
            i = 0;  // the scan starts again from the first item
            continue;
        }
        ++i;
    }
    return items->front();
}

std::shared_ptr<ItemAsset> RewardsAsset::RewardInfo::returnRandom_Ability() const {
    if (!ResLoad::instance) return nullptr;
    const auto& abilities = ResLoad::instance->abilityAssets;
    if (!random_abilities.empty()) {
        // Only this one kind is tried; if no loaded ability has it, the first loaded ability is
        // returned, not one of another listed kind.
        const Gval::GLOBALTYPE kind = random_abilities[size_t(engine::Random::range(0, int(random_abilities.size())))];
        for (const auto& a : abilities)
            if (a && a->globalType == kind) return a;
    }
    return abilities.empty() ? nullptr : abilities.front();
}

int32_t RewardsAsset::RewardInfo::ReturnMultiplied_KoinValue() const {
    const int32_t base = koinsBaseValue();
    // With a base of 500, a multiplier of 3 gives 1500 and a multiplier of 0 gives 500.
    return randomCount_KoinValue_Multiplier > 0 ? base * randomCount_KoinValue_Multiplier : base;
}

// ---- the rolls ----

const RewardsAsset::RewardInfo* RewardsAsset::findRow(Gval::MYSTERYBOXTYPES rarity) const {
    for (const RewardInfo& row : rewardInfos)
        if (row.mysteryBoxType == rarity) return &row;
    return nullptr;
}

const RewardsAsset::RewardInfo* RewardsAsset::rollableRow(Gval::MYSTERYBOXTYPES rarity, const char* roll,
                                                          Reward& fallback) const {
    const RewardInfo* row = findRow(rarity);
    // The order matters: the row is tested for null before its item kinds are read. A null result
    // means the row can be rolled.
    const char* why = !row                       ? "the table has no row for it"
                      : row->random_items.empty() ? "its row names no item kinds"
                      : !loadedItems() || loadedItems()->empty() ? "no items are loaded"
                                                                 : nullptr;
    if (!why) return row;
    engine::Log::warning("RewardsAsset::", roll, ": ", engine::enumName(rarity), " pays ", koinsBaseValue(),
                         " koins only, as ", why);
    fallback.KoinValue = koinsBaseValue();
    return nullptr;
}

void RewardsAsset::giveThreeItems(const RewardInfo& row, Reward& reward) {
    // Both lists get their full size first, as the loop writes by index from the last place to the
    // first. The places already filled serve as the ignore list for the next draw.
    reward.reward_Items.assign(3, nullptr);
    reward.rewardItemsCount.assign(3, 0);
    for (int i = 2; i >= 0; --i) {
        reward.reward_Items[size_t(i)] = row.returnRandom_Item(reward.reward_Items);
        // The upper bound of range is excluded, hence the + 1: amounts from 2 to 4 call range(2,
        // 5).
        reward.rewardItemsCount[size_t(i)] = engine::Random::range(row.randomAmount.MinValue, row.randomAmount.MaxValue + 1);
    }
}

std::shared_ptr<RewardsAsset::Reward> RewardsAsset::getReward(Gval::MYSTERYBOXTYPES rarity) const {
    auto reward = std::make_shared<Reward>();
    const RewardInfo* found = rollableRow(rarity, "getReward", *reward);
    if (!found) return reward;
    const RewardInfo row = *found;
    const int a = engine::Random::range(0, 101);  // 0 to 100, both included
    bool done = false;
    // One number decides between the three outcomes. With a character chance of 10 and an item
    // chance of 60, 0 to 9 tries a character, 10 to 69 gives items and 70 to 100 tries a vehicle.
    if (a < row.randomCount_Character_Chance) {
        reward->reward_Character = row.returnRandom_Character();
        done = reward->reward_Character != nullptr;
    }
    // a character draw that found none goes on with the same number: items, never a vehicle
    if (!done && a < row.randomCount_Character_Chance + row.randomCount_Item_Chance) {
        giveThreeItems(row, *reward);
        done = true;
    }
    if (!done) {
        // Passing false skips the search for locked vehicles, so canTakeUpgradeParts alone decides
        // which candidate is taken.
        reward->reward_Vehicle = row.returnRandom_Vehicle(false);
        if (!reward->reward_Vehicle) giveThreeItems(row, *reward);
    }
    // Set after the branches, so the koins come with whichever outcome was rolled.
    reward->KoinValue = row.ReturnMultiplied_KoinValue();
    return reward;
}

std::shared_ptr<RewardsAsset::Reward> RewardsAsset::getRandomLockedVehicle(Gval::MYSTERYBOXTYPES rarity) const {
    auto reward = std::make_shared<Reward>();
    const RewardInfo* found = rollableRow(rarity, "getRandomLockedVehicle", *reward);
    if (!found) return reward;
    const RewardInfo row = *found;
    reward->reward_Vehicle = row.returnRandom_Vehicle(true);
    // KoinValue is left at 0 on this path, with a vehicle as well as with items; only the fallback
    // in rollableRow pays koins here.
    if (!reward->reward_Vehicle) giveThreeItems(row, *reward);
    return reward;
}
