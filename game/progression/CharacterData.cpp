/*
 * Ties one kind's record to the player's saved data. Level, point and usage changes go through the
 * UserData from AppState and act on the record's serverData entry, so they do nothing while either
 * is missing. Unlocking shows in two places: the stored values on the item in slot 0, which
 * isUnlocked reads, and the saved entry, which the level methods need.
 */
#include "game/progression/CharacterData.h"

#include <algorithm>

#include "game/base/AppState.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"

namespace {
UserData* userData() { return AppState::userData(); }
// Stops at 255, because 256 cast back to uint8_t would be 0 and a full level or count would start
// over.
uint8_t plusOne(uint8_t v) { return v == 255 ? uint8_t(255) : uint8_t(v + 1); }
}  // namespace

CharacterData::CharacterData() : CharacterData(Gval::GLOBALTYPE::None) {}

// The inventory shares the record's own stats object, so each recalculation shows up in stats.
// This relies on stats being declared before inventory, as members are built in declaration order.
CharacterData::CharacterData(Gval::GLOBALTYPE type)
    : stats(std::make_shared<CharacterInfoAsset::StatsModify>()),
      inventory(std::make_shared<CharacterInfoAsset::Inventory>(stats)),
      globalType(type) {
    activeSkills.reserve(1);
}

bool CharacterData::isUnlocked() const {
    return inventory && !inventory->equippedItems.empty() && inventory->equippedItems[0] &&
           inventory->equippedItems[0]->databaseValues != nullptr;
}

float CharacterData::getBaseStatFlatValue(Gval::STATTYPE stat) const {
    if (!inventory) return 0;
    // Slot order decides: the first match is returned, and later items with the same stat are not
    // added, unlike in the stats sums.
    for (const auto& item : inventory->equippedItems) {
        if (!item) continue;
        for (const auto& s : item->stats)
            if (s.statType == stat) return s.getFlatValue(item->getLevelIndex());
    }
    return 0;
}

void CharacterData::increaseVehicleLevelByOne(uint8_t pointsToRemove) {
    UserData* ud = userData();
    if (!serverData || !ud) return;
    ud->setVehicleLevel(serverData, plusOne(serverData->value), pointsToRemove);
    characterLevel = serverData->value;
}

int CharacterData::getUpradePoints() const { return serverData ? serverData->value2 : 0; }

void CharacterData::increaseCharacterLevelByOne(uint8_t pointsToRemove) {
    UserData* ud = userData();
    if (!serverData || !ud) return;
    ud->setCharacterLevel(serverData, plusOne(serverData->value), pointsToRemove);
}

void CharacterData::addVehicleUpgradePoints(uint8_t points) {
    if (UserData* ud = userData(); ud && serverData) ud->addVehicleUpgradePoints(serverData, points);
}

void CharacterData::addCharacterUpgradePoints(uint8_t points) {
    if (UserData* ud = userData(); ud && serverData) ud->addCharacterUpgradePoints(serverData, points);
}

void CharacterData::increaseVehicleUsageCountByOne() {
    if (UserData* ud = userData(); ud && serverData) ud->setVehicleUsageCount(serverData, plusOne(serverData->value3));
}

void CharacterData::UpgradeToMaxLevel() {
    // The aliasing constructor with an empty owner gives a pointer that tests as set but owns
    // nothing, so letting go of it does not delete this record.
    if (!isUnlocked()) setUnlocked(std::shared_ptr<CharacterData>(std::shared_ptr<CharacterData>(), this));
    const auto* table = characterInfoAsset ? characterInfoAsset->UpgradeValues.get() : nullptr;
    if (!table) return;
    // Taken once before the loop, because the steps raise characterLevel. With 10 rows and level 1
    // it is 9, ending at level 10; at 0 or less the loop is skipped.
    const int steps = int(table->Stats.size()) - characterLevel;
    for (int i = 0; i < steps; ++i) increaseVehicleLevelByOne(uint8_t(getUpradePoints()));
}

namespace {
bool isVehicleRecord(const CharacterData& data) {
    const PlayerProgress::RosterByKind* vehicles = PlayerProgress::vehiclesByKind();
    return vehicles && vehicles->count(data.globalType) != 0;
}
std::shared_ptr<ItemAsset> baseItem(const CharacterData& data) {
    if (!data.inventory || data.inventory->equippedItems.empty()) return nullptr;
    return data.inventory->equippedItems[0];
}
// The share of vehicles unlocked, as the all-vehicles achievement's progress.
void reportVehicleUnlocks() {
    TaskHandler* tasks = TaskHandler::instance.get();
    const PlayerProgress::Roster* roster = PlayerProgress::vehicles();
    if (!tasks || !roster || roster->empty()) return;
    const auto& vehicles = *roster;
    // With 3 of 12 vehicles unlocked the progress sent is 25.0. An empty roster slot counts in the
    // total but not as unlocked.
    const auto unlocked = std::count_if(vehicles.begin(), vehicles.end(), [](const auto& v) { return v && v->isUnlocked(); });
    tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_unlockallvehicles,
                                                              100.0 * double(unlocked) / double(vehicles.size()));
}
}  // namespace

void CharacterData::setUnlocked(const std::shared_ptr<CharacterData>& data) {
    UserData* record = userData();
    if (!data || !record) return;
    // Has to come before reportVehicleUnlocks, which counts through isUnlocked and would otherwise
    // leave this vehicle out.
    if (auto item = baseItem(*data)) item->databaseValues = std::make_shared<Jobs::ItemStats>(item->globalType, 1, 0);
    UserData& ud = *record;
    if (isVehicleRecord(*data)) {
        data->serverData = ud.addVehicleLevel(data->globalType, 1);
        data->setCharacterLevel(1);
        reportVehicleUnlocks();
    } else if (data->characterInfoAsset && data->characterInfoAsset->Playable_Character) {
        data->serverData = ud.addCharacterLevel(data->globalType, 1);
    }
}

void CharacterData::setLocked(const std::shared_ptr<CharacterData>& data) {
    UserData* ud = userData();
    if (!data || !isVehicleRecord(*data) || !ud) return;
    // isUnlocked reads these values, so dropping only the saved entry would leave the vehicle
    // showing as unlocked.
    if (auto item = baseItem(*data)) item->databaseValues.reset();
    ud->resetVehicleLevel(data->globalType, 0);
    data->serverData.reset();
}
