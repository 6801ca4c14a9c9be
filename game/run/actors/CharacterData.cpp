/*
 * Joins one kind's stat sums and equipped items to its entry in the user data. Level changes and
 * unlocks are written to the user data, and a vehicle's record keeps the returned entry in
 * serverData for later level-ups. Whether a kind counts as unlocked rests on the databaseValues of
 * its slot 0 item alone.
 */
#include "game/run/actors/CharacterData.h"

#include "game/frame/Main.h"
#include "game/progression/ItemAsset.h"

CharacterData::CharacterData() : CharacterData(Gval::GLOBALTYPE::None) {}

// The inventory is handed the same stats object, so equipping writes straight into this record's
// sums. Members initialise in declaration order, so stats must be declared before inventory.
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

// Takes the first match in slot order and adds nothing up: with 10 in slot 0 and 5 in slot 1 the
// result is 10.
float CharacterData::getBaseStatFlatValue(Gval::STATTYPE stat) const {
    if (!inventory) return 0;
    for (const auto& item : inventory->equippedItems) {
        if (!item) continue;
        for (const auto& s : item->stats)
            if (s.statType == stat) return s.getFlatValue(item->getLevelIndex());
    }
    return 0;
}

void CharacterData::increaseVehicleLevelByOne(uint8_t pointsToRemove) {
    if (!serverData || !Main::instance || !Main::instance->userData) return;
    // Stops at 255, since 255 + 1 would wrap to 0 in a uint8_t.
    uint8_t level = serverData->value == 255 ? uint8_t(255) : uint8_t(serverData->value + 1);
    Main::instance->userData->setVehicleLevel(serverData, level, pointsToRemove);
    // Read back from the entry, so the record follows what the user data holds after the call.
    characterLevel = serverData->value;
}

namespace {
bool isVehicleRecord(const CharacterData& data) {
    return Main::instance && Main::instance->dictVehicles.count(data.globalType) != 0;
}
std::shared_ptr<ItemAsset> baseItem(const CharacterData& data) {
    if (!data.inventory || data.inventory->equippedItems.empty()) return nullptr;
    return data.inventory->equippedItems[0];
}
}  // namespace

void CharacterData::setUnlocked(const std::shared_ptr<CharacterData>& data) {
    if (!data || !Main::instance || !Main::instance->userData) return;
    if (auto item = baseItem(*data)) item->databaseValues = std::make_shared<Jobs::ItemStats>(item->globalType, 1, 0);
    UserData& ud = *Main::instance->userData;
    if (isVehicleRecord(*data)) {
        // Without this entry increaseVehicleLevelByOne returns at once.
        data->serverData = ud.addVehicleLevel(data->globalType, 1);
        data->setCharacterLevel(1);
    } else if (data->characterInfoAsset && data->characterInfoAsset->Playable_Character) {
        ud.addCharacterLevel(data->globalType, 1);
    }
}

void CharacterData::setLocked(const std::shared_ptr<CharacterData>& data) {
    if (!data || !isVehicleRecord(*data) || !Main::instance || !Main::instance->userData) return;
    if (auto item = baseItem(*data)) item->databaseValues.reset();
    Main::instance->userData->resetVehicleLevel(data->globalType, 0);
    data->serverData.reset();
}
