#pragma once
// The authored definition of one vehicle, playable character, enemy or boss kind, with the
// inventory and stat sums that a kind's run-time record keeps.

#include <array>
#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "game/frame/Gval.h"
#include "game/frame/Loc.h"

class ItemAsset;

class CharacterInfoAsset : public engine::Asset {
public:
    // Base values of the kind; Health and Damage are rewritten at start-up from the base stats.
    struct CharacterLevelValues {
        float Health = 0;
        float Defence = 0;
        float speed = 0;
        float turnSpeed = 0;
        float Damage = 0;
    };

    // Stat sums of the equipped items, by Gval::STATTYPE value.
    class StatsModify {
    public:
        std::array<float, size_t(Gval::STATTYPE::COUNT)> statsFlat{};
        std::array<float, size_t(Gval::STATTYPE::COUNT)> statsPercentage{};

        void reset();
        void addValue(Gval::STATTYPE stat, float flat, float percentage);
    };

    // The items equipped on a kind; slot 0 is the kind's own base-stat item. Keeps the linked
    // stat sums current.
    class Inventory {
    public:
        explicit Inventory(std::shared_ptr<StatsModify> stats);

        std::vector<std::shared_ptr<ItemAsset>> equippedItems;
        std::shared_ptr<StatsModify> linkedStats;

        // Marks the item equipped, appends it and recalculates the sums.
        void equip(const std::shared_ptr<ItemAsset>& item);
        // Resets the sums and adds each stat of every equipped item at the item's level.
        void recalculateStats();
    };

    bool Playable_Character = false;
    Gval::GLOBALTYPE myType = Gval::GLOBALTYPE::None;
    Gval::MYSTERYBOXTYPES category = Gval::MYSTERYBOXTYPES::NONE;
    Gval::THEME SpecialThemeBonus = Gval::THEME::NONE;  // bosses: the theme their defeat concerns
    std::vector<std::shared_ptr<ItemAsset>> myExtraStats;
    std::shared_ptr<ItemAsset> myBaseStats;
    CharacterLevelValues characterLevelValues;
    std::vector<Loc::ID> dialogs;  // bosses: speech texts
};
