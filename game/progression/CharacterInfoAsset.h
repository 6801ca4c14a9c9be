#pragma once
// The authored definition of one vehicle, playable character, enemy or boss kind, with the
// inventory and stat sums that a kind's run-time record keeps.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/EnumNames.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"

class ItemAsset;
class SkillActivation;
class SkillAsset;
class UpgradeAsset;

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

        // How modifyValue applies the sums.
        ENGINE_NESTED_ENUM(MODIFYTYPE, int,
            Increment = 0,
            Decrement = 1);

        void reset();
        void addValue(Gval::STATTYPE stat, float flat, float percentage);
        // Increment: (value + flat) × (1 + percent / 100); Decrement: (value − flat) × (1 − percent / 100).
        void modifyValue(Gval::STATTYPE stat, float& value, MODIFYTYPE mode) const;
        // The stat's chance, in percent, against a roll of the shared generator; needs a skill.
        bool tryActivateOnHitEffect(Gval::STATTYPE stat, Gval::GLOBALTYPE skillType,
                                    const std::shared_ptr<SkillAsset>& skill) const;
        bool tryActivateOnHitTakenEffect(Gval::STATTYPE stat, Gval::SKILLTYPE skillType,
                                         const std::shared_ptr<SkillAsset>& skill) const;
        void checkOnHitEffects(std::vector<std::shared_ptr<SkillActivation>>&) const {}
        void checOnHitTakenEffects(std::vector<std::shared_ptr<SkillActivation>>&) const {}

    private:
        bool rollChance(Gval::STATTYPE stat, const std::shared_ptr<SkillAsset>& skill) const;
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
        // Removes the last equipped item of that type (slot 0 included); false when none was.
        // The sums are recalculated either way.
        bool unequip(Gval::GLOBALTYPE type);
        // Puts `add` in the first slot from 1 up that holds remove's type (the base item in slot 0
        // is never replaced); nothing at all when either is none.
        void unequipAndReplace(const std::shared_ptr<ItemAsset>& remove, const std::shared_ptr<ItemAsset>& add);
        bool HasItem(Gval::GLOBALTYPE type) const;
        // The first item of that type in slot order, or none.
        std::shared_ptr<ItemAsset> getAbility(Gval::GLOBALTYPE type) const;
        // Abilities are asked for through getAbility; this one never finds any.
        bool hasAbility(Gval::GLOBALTYPE) const { return false; }
        // Resets the sums and adds each stat of every equipped item at the item's level.
        void recalculateStats();
    };

    CharacterInfoAsset() { PartsRequiredToBuild = 1; }

    bool Playable_Character = false;
    Loc::ID charNameId{};
    Loc::ID description{};
    Gval::GLOBALTYPE myType = Gval::GLOBALTYPE::None;
    Gval::MYSTERYBOXTYPES category = Gval::MYSTERYBOXTYPES::NONE;
    Gval::VehicleSize vehicleSize = Gval::VehicleSize::SMALL;
    Gval::THEME SpecialThemeBonus = Gval::THEME::NONE;  // bosses: the theme their defeat concerns
    std::shared_ptr<UpgradeAsset> UpgradeValues;        // vehicles: health and cost per level; may be absent
    std::vector<std::shared_ptr<ItemAsset>> myExtraStats;
    std::shared_ptr<ItemAsset> myBaseStats;
    int PartsRequiredToBuild = 1;
    CharacterLevelValues characterLevelValues;
    std::vector<Loc::ID> dialogs;  // bosses: speech texts

    // Run-time values; only resetDatabaseValues touches them.
    bool unlocked = false;
    int currLevelIndex = 0;
    int staminaUsed = 0;
    int64_t timestampLastStaminaRegen = 0;

    // The first stat of that type on the base-stat item, at its level index + levelAddValue; 0 when none.
    float getLevelFlatValue(Gval::STATTYPE stat, int levelAddValue) const;
    // How much the stat grows over levelAddValue levels, truncated toward zero.
    int getNextLevelStatIncrease(Gval::STATTYPE stat, int levelAddValue) const;
    void resetDatabaseValues();
};
