#pragma once
// The run-time record of one vehicle, playable character or enemy kind: its authored definition,
// the player's saved entry, its equipped items and their stat sums. One per kind, held in Main's
// lists for the life of the application.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/playerdata/UserData.h"
#include "game/progression/CharacterInfoAsset.h"

class SkillActivation;
class MainCharacterController;
class EnemyController;
namespace engine {
class GameObject;
}

class CharacterData {
public:
    CharacterData();
    explicit CharacterData(Gval::GLOBALTYPE type);

    std::shared_ptr<CharacterInfoAsset::StatsModify> stats;
    std::shared_ptr<CharacterInfoAsset::Inventory> inventory;  // its linked sums are `stats`
    std::shared_ptr<CharacterInfoAsset> characterInfoAsset;
    std::shared_ptr<UserData::GlobalTypeSave> serverData;      // none while the kind is locked
    Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;
    int characterLevel = 0;
    float healthFraction = 1;
    std::vector<std::shared_ptr<SkillActivation>> activeSkills;
    // Links kept for the menus and tools; a run does not read them.
    engine::Ref<engine::GameObject> instance;
    engine::Ref<MainCharacterController> myController;
    engine::Ref<EnemyController> myControllerEnemy;
    bool showingStats = false;

    int getCharacterLevel() const { return characterLevel; }
    void setCharacterLevel(int level) { characterLevel = level; }
    // True when the first equipped item has stored values.
    bool isUnlocked() const;
    // The first stat of that type among the equipped items, at its item's level; 0 when none.
    float getBaseStatFlatValue(Gval::STATTYPE stat) const;
    // The saved entry's upgrade points, 0 without an entry.
    int getUpradePoints() const;
    // Saved level + 1 (255 stays 255), upgrade points lowered by the argument (not below 0);
    // characterLevel becomes the new level. Needs a saved entry.
    void increaseVehicleLevelByOne(uint8_t pointsToRemove);
    // The same on a character's entry; characterLevel stays as it was.
    void increaseCharacterLevelByOne(uint8_t pointsToRemove);
    // Saved upgrade points + the argument, stopping at 255.
    void addVehicleUpgradePoints(uint8_t points);
    void addCharacterUpgradePoints(uint8_t points);
    // Saved usage count + 1, stopping at 255.
    void increaseVehicleUsageCountByOne();
    // A vehicle bought outright: unlocked when locked, then raised level by level to the top row
    // of its upgrade table; the first step spends all its points. Needs an upgrade table.
    void UpgradeToMaxLevel();

    // Unlocks the kind: its base item gets stored values (level 1, no points) and the player's
    // progress a level-1 entry (a vehicle's entry is bound to serverData and its level set to 1).
    static void setUnlocked(const std::shared_ptr<CharacterData>& data);
    // Locks a vehicle again: the base item's stored values and the saved entry go away.
    static void setLocked(const std::shared_ptr<CharacterData>& data);
};
