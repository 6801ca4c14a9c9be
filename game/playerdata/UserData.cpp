#include "game/playerdata/UserData.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int intFlagsSlot = int(UserData::IntValues::BooleanFlags);

// Wrapping arithmetic as the stored values expect it, computed unsigned so that it is defined.
int32_t wrapAdd(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) + uint32_t(b));
}
int64_t wrapAdd(int64_t a, int64_t b) {
    return int64_t(uint64_t(a) + uint64_t(b));
}

int32_t saturatingAdd(int32_t counter, int32_t amount) {
    if (amount > 0 && counter > std::numeric_limits<int32_t>::max() - amount) {
        return std::numeric_limits<int32_t>::max();
    }
    return counter + amount;
}

// `None` is how content says "no slot", so only other numbers are reported.
template <class E>
void reportBadSlot(const char* operation, E slot) {
    if (int(slot) == 0) return;
    engine::Log::error("UserData::", operation, ": slot ", int(slot), " is not a valid slot; ignored");
}

template <class E>
std::optional<E> findByName(const char* what, std::string_view name) {
    std::optional<E> found = engine::enumTryParse<E>(name);
    if (!found) engine::Log::error("UserData: no ", what, " is named \"", name, "\"");
    return found;
}

}  // namespace

// --- int and long slots ---

int32_t UserData::getInt(IntValues slot) const {
    if (!isIntSlot(slot)) {
        reportBadSlot("getInt", slot);
        return 0;
    }
    return _intValues[std::size_t(slot)];
}

void UserData::setInt(IntValues slot, int32_t value) {
    if (!isIntSlot(slot)) {
        reportBadSlot("setInt", slot);
        return;
    }
    _intValues[std::size_t(slot)] = value;
    countChange(changesInts);
}

int32_t UserData::modifyInt(IntValues slot, int32_t amount) {
    if (!isIntSlot(slot)) {
        reportBadSlot("modifyInt", slot);
        return 0;
    }
    int32_t& stored = _intValues[std::size_t(slot)];
    stored = wrapAdd(stored, amount);
    countChange(changesInts);
    return stored;
}

int64_t UserData::getLong(LongValues slot) const {
    if (!isLongSlot(slot)) {
        reportBadSlot("getLong", slot);
        return 0;
    }
    return _longValues[std::size_t(slot)];
}

void UserData::setLong(LongValues slot, int64_t value) {
    if (!isLongSlot(slot)) {
        reportBadSlot("setLong", slot);
        return;
    }
    _longValues[std::size_t(slot)] = value;
    countChange(changesLongs);
}

int64_t UserData::modifyLong(LongValues slot, int64_t amount) {
    if (!isLongSlot(slot)) {
        reportBadSlot("modifyLong", slot);
        return 0;
    }
    int64_t& stored = _longValues[std::size_t(slot)];
    stored = wrapAdd(stored, amount);
    countChange(changesLongs);
    return stored;
}

bool UserData::getIntFlag(IntValueFlag flag) const {
    const int bits = int(flag);
    return (_intValues[intFlagsSlot] & bits) == bits;
}

void UserData::setIntFlag(IntValueFlag flag, bool on) {
    int32_t& flags = _intValues[intFlagsSlot];
    flags = on ? (flags | int(flag)) : (flags & ~int(flag));
    countChange(changesInts);
}

// --- names built at run time ---

std::optional<UserData::IntValues> UserData::findIntSlot(std::string_view name) {
    return findByName<IntValues>("int slot", name);
}

std::optional<UserData::BossDefeatedFlag> UserData::findBossDefeatedFlag(std::string_view name) {
    return findByName<BossDefeatedFlag>("defeated-boss flag", name);
}

std::optional<UserData::TreasuresAvailableForCollectDailyEventFlag> UserData::findTreasuresAvailableFlag(
    std::string_view name) {
    return findByName<TreasuresAvailableForCollectDailyEventFlag>("treasure-event flag", name);
}

// --- vehicle and rider entries ---

void UserData::setLevel(int category, const char* operation, const std::shared_ptr<GlobalTypeSave>& entry,
                        uint8_t level, uint8_t pointsToRemove) {
    if (!entry) {
        engine::Log::error("UserData::", operation, ": no entry given; ignored");
        return;
    }
    entry->value = level;
    entry->value2 = entry->value2 > pointsToRemove ? uint8_t(entry->value2 - pointsToRemove) : uint8_t(0);
    countChange(category);
}

void UserData::addUpgradePoints(int category, const char* operation, const std::shared_ptr<GlobalTypeSave>& entry,
                                uint8_t points) {
    if (!entry) {
        engine::Log::error("UserData::", operation, ": no entry given; ignored");
        return;
    }
    const int sum = int(entry->value2) + int(points);
    entry->value2 = uint8_t(std::min(sum, 255));
    countChange(category);
}

void UserData::setVehicleLevel(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t level, uint8_t pointsToRemove) {
    setLevel(changesVehicles, "setVehicleLevel", entry, level, pointsToRemove);
}

void UserData::addVehicleUpgradePoints(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t points) {
    addUpgradePoints(changesVehicles, "addVehicleUpgradePoints", entry, points);
}

void UserData::setVehicleUsageCount(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t count) {
    if (!entry) {
        engine::Log::error("UserData::setVehicleUsageCount: no entry given; ignored");
        return;
    }
    entry->value3 = count;
    countChange(changesVehicles);
}

void UserData::setCharacterLevel(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t level,
                                 uint8_t pointsToRemove) {
    setLevel(changesCharacters, "setCharacterLevel", entry, level, pointsToRemove);
}

void UserData::addCharacterUpgradePoints(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t points) {
    addUpgradePoints(changesCharacters, "addCharacterUpgradePoints", entry, points);
}

std::shared_ptr<UserData::CharacterSave> UserData::addEntry(int category,
                                                            std::vector<std::shared_ptr<CharacterSave>>& list,
                                                            Gval::GLOBALTYPE kind) {
    auto entry = std::make_shared<CharacterSave>(kind, uint8_t(0), uint8_t(0), uint8_t(0));
    list.push_back(entry);
    countChange(category);
    return entry;
}

std::shared_ptr<UserData::CharacterSave> UserData::addVehicleLevel(Gval::GLOBALTYPE kind, uint8_t level) {
    auto entry = addEntry(changesVehicles, _vehicles, kind);
    setVehicleLevel(entry, level, 0);
    return entry;
}

std::shared_ptr<UserData::CharacterSave> UserData::addCharacterLevel(Gval::GLOBALTYPE kind, uint8_t level) {
    auto entry = addEntry(changesCharacters, _characters, kind);
    setCharacterLevel(entry, level, 0);
    return entry;
}

void UserData::resetVehicleLevel(Gval::GLOBALTYPE kind, uint8_t /*level*/) {
    auto it = std::find_if(_vehicles.begin(), _vehicles.end(),
                           [kind](const std::shared_ptr<CharacterSave>& e) { return e && e->globalType == kind; });
    if (it != _vehicles.end()) _vehicles.erase(it);
    countChange(changesVehicles);
}

std::shared_ptr<UserData::CharacterSave> UserData::findEntry(const std::vector<std::shared_ptr<CharacterSave>>& list,
                                                             Gval::GLOBALTYPE kind) {
    for (const auto& e : list) {
        if (e && e->globalType == kind) return e;
    }
    return nullptr;
}

std::shared_ptr<UserData::CharacterSave> UserData::findVehicleSave(Gval::GLOBALTYPE kind) const {
    return findEntry(_vehicles, kind);
}

std::shared_ptr<UserData::CharacterSave> UserData::findCharacterSave(Gval::GLOBALTYPE kind) const {
    return findEntry(_characters, kind);
}

void UserData::updateSubEntryLevel(int category, const char* operation, const std::shared_ptr<CharacterSave>& entry,
                                   Gval::GLOBALTYPE kind, uint8_t level) {
    if (!entry) {
        engine::Log::error("UserData::", operation, ": no entry given; ignored");
        return;
    }
    auto& subEntries = entry->listAbilities;
    auto it = std::find_if(subEntries.begin(), subEntries.end(),
                           [kind](const GlobalTypeSave& s) { return s.globalType == kind; });
    if (it != subEntries.end()) {
        it->value = level;
    } else {
        subEntries.emplace_back(kind, level, uint8_t(0), uint8_t(0));
    }
    countChange(category);
}

void UserData::updateVehicleItemLevel(const std::shared_ptr<CharacterSave>& entry, Gval::GLOBALTYPE kind,
                                      uint8_t level) {
    updateSubEntryLevel(changesVehicles, "updateVehicleItemLevel", entry, kind, level);
}

void UserData::updateCharacterAbilityLevel(const std::shared_ptr<CharacterSave>& entry, Gval::GLOBALTYPE kind,
                                           uint8_t level) {
    updateSubEntryLevel(changesCharacters, "updateCharacterAbilityLevel", entry, kind, level);
}

void UserData::clearSubEntries(int category, const char* operation, const std::shared_ptr<CharacterSave>& entry) {
    if (!entry) {
        engine::Log::error("UserData::", operation, ": no entry given; ignored");
        return;
    }
    entry->listAbilities.clear();
    countChange(category);
}

void UserData::clearVehicleItems(const std::shared_ptr<CharacterSave>& entry) {
    clearSubEntries(changesVehicles, "clearVehicleItems", entry);
}

void UserData::clearCharacterAbilities(const std::shared_ptr<CharacterSave>& entry) {
    clearSubEntries(changesCharacters, "clearCharacterAbilities", entry);
}

void UserData::clearVehicleItem(const std::shared_ptr<CharacterSave>& entry, Gval::GLOBALTYPE kind) {
    if (!entry) {
        engine::Log::error("UserData::clearVehicleItem: no entry given; ignored");
        return;
    }
    std::erase_if(entry->listAbilities, [kind](const GlobalTypeSave& s) { return s.globalType == kind; });
    countChange(changesVehicles);
}

// --- the gacha yard's boxes ---

void UserData::clearMysteryBox(int index) {
    if (index < 0 || index >= maxMysteryBoxes) {
        engine::Log::error("UserData::clearMysteryBox: index ", index, " is outside the yard; ignored");
        return;
    }
    _mysteryBoxes[std::size_t(index)] = 0;
    countChange(changesMysteryBoxes);
}

// --- treasure types ---

bool UserData::getTreasureTypeUnlocked(Gval::Treasure_Types type) const {
    const int bit = int(type);
    if (bit < 0 || bit >= 64) {
        engine::Log::error("UserData::getTreasureTypeUnlocked: treasure type ", bit, " is out of range");
        return false;
    }
    return (uint64_t(getLong(LongValues::TresureTypeUnlocked)) >> bit & 1u) != 0;
}

void UserData::setTreasureTypeUnlocked(Gval::Treasure_Types type) {
    const int bit = int(type);
    if (bit < 0 || bit >= 64) {
        engine::Log::error("UserData::setTreasureTypeUnlocked: treasure type ", bit, " is out of range; ignored");
        return;
    }
    const uint64_t set = uint64_t(getLong(LongValues::TresureTypeUnlocked)) | (uint64_t(1) << bit);
    setLong(LongValues::TresureTypeUnlocked, int64_t(set));
}

// --- change counters ---

void UserData::countChange(int category, int32_t amount) {
    saveDataChanges[std::size_t(category)] = saturatingAdd(saveDataChanges[std::size_t(category)], amount);
    totalSaveChanges = saturatingAdd(totalSaveChanges, 1);
}

void UserData::clearSaveDataChangesCounters() {
    totalSaveChanges = 0;
    saveDataChanges.fill(0);
}
