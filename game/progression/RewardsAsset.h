#pragma once
// The authored mystery-box reward table: one row per box rarity, also the treasure of a theme step.
// A roll makes a new reward record from a row: a locked character, three items or a vehicle (to
// unlock, or one upgrade part for it), with the row's koins. Every draw comes from the game's one
// shared generator.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/base/Gval.h"
#include "game/base/RangedInt.h"

class CharacterData;
class ItemAsset;

class RewardsAsset : public engine::Asset {
public:
    // One granted reward, made per roll or per claim and shared with the panel that presents it.
    struct Reward {
        std::shared_ptr<CharacterData> reward_Vehicle;    // unlocked if locked, else one upgrade part
        std::shared_ptr<CharacterData> reward_Character;  // a locked character to unlock
        std::vector<std::shared_ptr<ItemAsset>> reward_Items;
        std::vector<int32_t> rewardItemsCount;            // per entry of reward_Items
        std::shared_ptr<ItemAsset> reward_Totem;          // a power-totem piece
        int32_t KoinValue = 0;
        int32_t ItemCount = 0;
        int32_t MysteryBoxCount = 0;
        bool doubleReward = false;
        Gval::MYSTERYBOXTYPES mysteryBox = Gval::MYSTERYBOXTYPES::NONE;  // a box the claim rolls
        Gval::MEDALREWARD medalReward = Gval::MEDALREWARD::NONE;
    };

    // One row of the table.
    struct RewardInfo {
        Gval::MYSTERYBOXTYPES mysteryBoxType = Gval::MYSTERYBOXTYPES::NONE;
        int32_t randomCount_KoinValue_Multiplier = 0;  // of KoinsBaseValue; 0 or less: the base alone
        int32_t randomCount_Character_Chance = 0;      // percent
        int32_t randomCount_Item_Chance = 0;           // percent, counted after the character chance
        RangedInt randomTypeCount;                     // a three-item reward always holds three
        RangedInt randomAmount;                        // count of each item, both ends included
        int32_t randomCount_Ability_Chance = 0;
        std::vector<Gval::GLOBALTYPE> random_items;
        std::vector<Gval::GLOBALTYPE> random_abilities;
        Gval::Treasure_Types treasureType = Gval::Treasure_Types::None;  // a theme step's treasure
        float Treasure_Available_Time = 0;

        // A locked character of the row's rarity, from a random start in the character list.
        std::shared_ptr<CharacterData> returnRandom_Character() const;
        // A vehicle of the row's rarity: with tryToRandomLockedVehicle a locked one first; then one
        // that can still take upgrade parts. Both searches share one budget of steps.
        std::shared_ptr<CharacterData> returnRandom_Vehicle(bool tryToRandomLockedVehicle) const;
        // An item of a kind from random_items not yet in ignoreItems; after 100 examinations, or
        // when the loaded items hold none, the first loaded item. None when no item is loaded.
        std::shared_ptr<ItemAsset> returnRandom_Item(const std::vector<std::shared_ptr<ItemAsset>>& ignoreItems) const;
        static bool IsItemRandomedAlready(const std::vector<std::shared_ptr<ItemAsset>>& ignoreItems,
                                          Gval::GLOBALTYPE kind);
        // The first loaded ability of a random kind of random_abilities, else the first loaded ability.
        std::shared_ptr<ItemAsset> returnRandom_Ability() const;
        // KoinsBaseValue times the multiplier when that is above 0, else KoinsBaseValue.
        int32_t ReturnMultiplied_KoinValue() const;
    };

    std::vector<RewardInfo> rewardInfos;

    // The first row of that rarity, or none.
    const RewardInfo* findRow(Gval::MYSTERYBOXTYPES rarity) const;
    // The mystery-box roll: a character, three items or a vehicle, always with the row's koins. A
    // rarity without a row, or a row without item kinds, gives KoinsBaseValue koins only.
    std::shared_ptr<Reward> getReward(Gval::MYSTERYBOXTYPES rarity) const;
    // A vehicle of the rarity, locked ones first, else three items; no koins. A rarity without a
    // row, or a row without item kinds, gives KoinsBaseValue koins only.
    std::shared_ptr<Reward> getRandomLockedVehicle(Gval::MYSTERYBOXTYPES rarity) const;

    // KoinsBaseValue of the loaded configuration (500 without one).
    static int32_t koinsBaseValue();

private:
    // The row to roll; or none after saying why, with the base koins put into fallback.
    const RewardInfo* rollableRow(Gval::MYSTERYBOXTYPES rarity, const char* roll, Reward& fallback) const;
    static void giveThreeItems(const RewardInfo& row, Reward& reward);
};
