/*
 * Keeps the player's progress record and converts it to and from the versioned blocks of a
 * save-data packet. Changes go through methods that check the slot or entry, alter the value and
 * count the change by category and in total, which is how a saver learns that something is
 * pending. Saving writes the version 3 layout through one shared writer. Loading accepts versions
 * 1 to 3, reads into a copy and takes the result over only if no block was refused, while version
 * 0 starts a first play instead.
 */
#include "game/playerdata/UserData.h"

#include <algorithm>
#include <span>
#include <limits>

#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"
#include "game/base/ByteData.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"

namespace {

// One int slot holds the boolean flags as bits, so flag changes are saved with the ints.
constexpr int intFlagsSlot = int(UserData::IntValues::BooleanFlags);

// Wrapping arithmetic as the stored values expect it, computed unsigned so that it is defined.
int32_t wrapAdd(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, unsigned is not: 2147483647 + 1 becomes -2147483648.
    return int32_t(uint32_t(a) + uint32_t(b));
}
int64_t wrapAdd(int64_t a, int64_t b) {
    return int64_t(uint64_t(a) + uint64_t(b));
}

// The change counters stop at the top instead of wrapping, so pending changes cannot come round to
// 0 and look saved. With the counter at 2147483646 and amount 5, the limit 2147483642 is passed
// and the result is 2147483647. Only positive amounts are checked.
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

// The name must match an enumerator known to enumTryParse; a miss is logged here, so callers need
// only handle the empty optional.
template <class E>
std::optional<E> findByName(const char* what, std::string_view name) {
    std::optional<E> found = engine::enumTryParse<E>(name);
    if (!found) engine::Log::error("UserData: no ", what, " is named \"", name, "\"");
    return found;
}

}  // namespace

// --- int and long slots ---

int32_t UserData::getInt(IntValues slot) const {
    // A refused slot reads as 0, which the caller cannot tell from a stored 0.
    if (!isIntSlot(slot)) {
        reportBadSlot("getInt", slot);
        return 0;
    }
    return _intValues[std::size_t(slot)];
}

// Counts a change even when the value is the same as before, so a needless call still makes a save
// pending.
void UserData::setInt(IntValues slot, int32_t value) {
    if (!isIntSlot(slot)) {
        reportBadSlot("setInt", slot);
        return;
    }
    _intValues[std::size_t(slot)] = value;
    countChange(changesInts);
}

// Returns the new value. A refused slot returns 0 and counts nothing.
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
    // Longs have their own category, apart from the ints, though both add to the same total.
    _longValues[std::size_t(slot)] = value;
    countChange(changesLongs);
}

int64_t UserData::modifyLong(LongValues slot, int64_t amount) {
    if (!isLongSlot(slot)) {
        reportBadSlot("modifyLong", slot);
        return 0;
    }
    int64_t& stored = _longValues[std::size_t(slot)];
    // Wraps past the 64-bit limits just as modifyInt does at 32 bits.
    stored = wrapAdd(stored, amount);
    countChange(changesLongs);
    return stored;
}

bool UserData::getIntFlag(IntValueFlag flag) const {
    const int bits = int(flag);
    // A mask of several bits counts as on only when all of them are set: with flags 5, mask 4
    // gives true, but mask 6 leaves 4 and gives false.
    return (_intValues[intFlagsSlot] & bits) == bits;
}

void UserData::setIntFlag(IntValueFlag flag, bool on) {
    int32_t& flags = _intValues[intFlagsSlot];
    // Only the bits of this flag change; the other flags in the slot are kept.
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
    // Compared before subtracting, so the byte cannot wrap: 3 points less 5 gives 0, not 254.
    entry->value2 = entry->value2 > pointsToRemove ? uint8_t(entry->value2 - pointsToRemove) : uint8_t(0);
    countChange(category);
}

void UserData::addUpgradePoints(int category, const char* operation, const std::shared_ptr<GlobalTypeSave>& entry,
                                uint8_t points) {
    if (!entry) {
        engine::Log::error("UserData::", operation, ": no entry given; ignored");
        return;
    }
    // Added as int and capped at what the byte can hold: 250 + 10 is 260 and is stored as 255.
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
    // The usage count is the entry's third byte, beside level (value) and points (value2);
    // writeList stores them in that order.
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

// The list and the caller share the entry, so later edits through the returned pointer reach the
// record. Whether the kind is already listed is not checked; callers look it up first if they need
// it unique.
std::shared_ptr<UserData::CharacterSave> UserData::addEntry(int category,
                                                            std::vector<std::shared_ptr<CharacterSave>>& list,
                                                            Gval::GLOBALTYPE kind) {
    auto entry = std::make_shared<CharacterSave>(kind, uint8_t(0), uint8_t(0), uint8_t(0));
    list.push_back(entry);
    countChange(category);
    return entry;
}

// Goes through addEntry and then setVehicleLevel, so one call counts two changes. Points start at
// 0 and none are removed.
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

// Removes the first entry of this kind instead of setting it back; the level is not used. A
// pointer still held elsewhere stays valid, but edits through it no longer reach the record. The
// change is counted even when nothing matched.
void UserData::resetVehicleLevel(Gval::GLOBALTYPE kind, uint8_t /*level*/) {
    auto it = std::find_if(_vehicles.begin(), _vehicles.end(),
                           [kind](const std::shared_ptr<CharacterSave>& e) { return e && e->globalType == kind; });
    if (it != _vehicles.end()) _vehicles.erase(it);
    countChange(changesVehicles);
}

// Goes through the list in order, passing over null entries, so the first of two entries with the
// same kind wins. The result is shared with the record, not a copy.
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
    // A known kind keeps its place and gets the new level; a new one goes to the end. The order
    // matters when saving, as writeList stores the first five.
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

// Removes the sub-entries but leaves the entry's own level, points and uses.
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
    // Removes every sub-entry of this kind, and counts a change even if there was none.
    std::erase_if(entry->listAbilities, [kind](const GlobalTypeSave& s) { return s.globalType == kind; });
    countChange(changesVehicles);
}

// --- the gacha yard's boxes ---

void UserData::clearMysteryBox(int index) {
    // The index is checked against the fixed number of boxes, as a wrong one would write outside
    // the array.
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
    // The types share one 64-bit long, one bit each. A shift by a negative number or by 64 and
    // more is undefined, so such types are refused.
    if (bit < 0 || bit >= 64) {
        engine::Log::error("UserData::getTreasureTypeUnlocked: treasure type ", bit, " is out of range");
        return false;
    }
    // The shift binds tighter than the &. For type 5 the stored value 32 is shifted to 1, so the
    // type is unlocked; a stored 16 gives 0.
    return (uint64_t(getLong(LongValues::TresureTypeUnlocked)) >> bit & 1u) != 0;
}

void UserData::setTreasureTypeUnlocked(Gval::Treasure_Types type) {
    const int bit = int(type);
    if (bit < 0 || bit >= 64) {
        engine::Log::error("UserData::setTreasureTypeUnlocked: treasure type ", bit, " is out of range; ignored");
        return;
    }
    // The bit is built unsigned so that type 63 works too. setLong counts the change, so nothing
    // is counted here.
    const uint64_t set = uint64_t(getLong(LongValues::TresureTypeUnlocked)) | (uint64_t(1) << bit);
    setLong(LongValues::TresureTypeUnlocked, int64_t(set));
}

// --- change counters ---

void UserData::countChange(int category, int32_t amount) {
    // The category grows by the given amount, the total by one for each call, so the total need
    // not equal the sum of the categories.
    saveDataChanges[std::size_t(category)] = saturatingAdd(saveDataChanges[std::size_t(category)], amount);
    totalSaveChanges = saturatingAdd(totalSaveChanges, 1);
}

// Forgets what is pending without saving it. A caller that may have to count the changes again
// after a failed store must copy the counters first.
void UserData::clearSaveDataChangesCounters() {
    totalSaveChanges = 0;
    saveDataChanges.fill(0);
}

// --- the save data ---

namespace {

using Network::ByteArray;
using Network::ByteData;
using Network::BytesPtr;
using List = std::vector<std::shared_ptr<UserData::CharacterSave>>;

// Limit for both directions: the writer stores no more than this, and the reader keeps no more.
constexpr int maxSavedSubEntries = 5;
constexpr int intsRoom = int(UserData::IntValues::MAX) * 4;
constexpr int longsRoom = int(UserData::LongValues::MAX) * 8;

// A new array for each block, so that the shared writer does not add one block's bytes to
// another's.
void attach(ByteData& bd, int room) { bd.m_data = std::make_shared<ByteArray>(room); }

// Aims the shared reader at one block, from its first byte.
void aim(ByteData& bd, const BytesPtr& block) {
    bd.m_readData = block;
    bd.m_pos = 0;
    bd.m_length = block ? std::int32_t(block->size()) : 0;
    // Validity is reset for each block, so a block that was cut short does not make the next one
    // look cut.
    bd.m_valid = true;
}

std::size_t blockSize(const BytesPtr& block) { return block ? block->size() : 0; }

// One list in the full layout: int16 count, then per entry int16 kind, int8 level, points, uses, the
// sub-entry count m (at most 5) and m times (int16 kind, int8 level).
BytesPtr writeList(ByteData& bd, const List& list, int roomPerEntry, int extraRoom, const char* what) {
    // Null entries are left out of the count as well as the data; otherwise the reader would
    // expect more entries than were written.
    int n = 0;
    for (const auto& e : list) {
        if (e) {
            ++n;
        } else {
            engine::Log::error("UserData: the ", what, " list holds a null entry; not saved");
        }
    }
    attach(bd, roomPerEntry * n + extraRoom);
    bd.writeInt16(std::int16_t(n));
    for (const auto& e : list) {
        if (!e) continue;
        // An entry takes 6 bytes plus 3 for each sub-entry, so one with two sub-entries takes 12.
        // The reader has no other way to find the next entry, so order and widths must match
        // readCountedList.
        bd.writeInt16(std::int16_t(int(e->globalType)));
        bd.writeInt8(std::int8_t(e->value));
        bd.writeInt8(std::int8_t(e->value2));
        bd.writeInt8(std::int8_t(e->value3));
        const int m = std::min(int(e->listAbilities.size()), maxSavedSubEntries);
        bd.writeInt8(std::int8_t(m));
        for (int i = 0; i < m; ++i) {
            const UserData::GlobalTypeSave& sub = e->listAbilities[std::size_t(i)];
            bd.writeInt16(std::int16_t(int(sub.globalType)));
            bd.writeInt8(std::int8_t(sub.value));
        }
    }
    return bd.m_data->arr();
}

// A counted list (short layout, or full with points and uses) read into list. False for a malformed
// block, which leaves list untouched.
bool readCountedList(const BytesPtr& block, ByteData& bd, bool full, const char* what, List& list) {
    // The short layout has no points and uses: 4 bytes per entry plus 3 for each sub-entry.
    // Missing values become 0.
    aim(bd, block);
    // A block too small for its count is taken as an empty list, not as an error.
    const int count = blockSize(block) >= 2 ? bd.readInt16() : 0;
    if (count < 0) {
        engine::Log::error("UserData: save data ", what, " block announces ", count, " entries; save data dropped");
        return false;
    }
    List read;
    for (int i = 0; i < count; ++i) {
        const auto kind = Gval::GLOBALTYPE(int(bd.readInt16()));
        const auto level = std::uint8_t(bd.readInt8());
        const auto points = full ? std::uint8_t(bd.readInt8()) : std::uint8_t(0);
        const auto uses = full ? std::uint8_t(bd.readInt8()) : std::uint8_t(0);
        // Read as a signed byte, so a stored 200 arrives as -56 and is clamped to no sub-entries.
        const int announced = bd.readInt8();
        // An announced 7 gives m = 5; the loop further down then passes over the other two, 6
        // bytes, to reach the next entry.
        int m = std::clamp(announced, 0, maxSavedSubEntries);
        if (announced < 0 || announced > maxSavedSubEntries) {
            engine::Log::warning("UserData: save data ", what, " entry ", i, " announces ", announced,
                                 " sub-entries; ", m, " read");
        }
        // Checked once after the whole entry head: if it is incomplete, its values mean nothing
        // and the entry is dropped.
        if (!bd.m_valid) {
            engine::Log::error("UserData: save data ", what, " block ends inside entry ", i + 1, " of ", count,
                               "; the ", i, " whole entries are kept");
            break;
        }
        // The last entry of a cut block keeps the sub-entries it holds in full.
        auto entry = std::make_shared<UserData::CharacterSave>(kind, level, points, uses);
        for (int k = 0; k < m; ++k) {
            const auto subKind = Gval::GLOBALTYPE(int(bd.readInt16()));
            const auto subLevel = std::uint8_t(bd.readInt8());
            if (!bd.m_valid) break;
            entry->listAbilities.emplace_back(subKind, subLevel, std::uint8_t(0), std::uint8_t(0));
        }
        // Sub-entries past the fifth are skipped over, so that the next entry is read from its own bytes.
        for (int k = m; k < announced && bd.m_valid; ++k) {
            bd.readInt16();
            bd.readInt8();
        }
        // Also true when the bytes ran out while skipping surplus sub-entries; reading on would
        // only give entries made of nothing.
        const bool cut = !bd.m_valid;
        if (cut) {
            engine::Log::error("UserData: save data ", what, " block ends inside the sub-entries of entry ", i + 1,
                               " of ", count, "; it is kept with the ", entry->listAbilities.size(),
                               " it holds, after ", i, " whole entries");
        }
        read.push_back(std::move(entry));
        if (cut) break;
    }
    // The list is replaced here and nowhere earlier. A cut block still returns true with what
    // could be read; only a negative count refuses the load.
    list = std::move(read);
    return true;
}

// For an ints block of 10 bytes, size is 10 and whole is 2; the last two bytes make no value and
// are ignored.
void warnShort(const char* what, std::size_t size, std::size_t whole, int slots) {
    engine::Log::warning("UserData: save data ", what, " block of ", size, " bytes holds ", whole, " of ", slots,
                         " values; the others keep theirs");
}

}  // namespace

// The block counts in the packet are still 0 here; its write fills them in. The change counters
// are not touched, so clearing them is left to the caller.
std::shared_ptr<Network::PacketSaveDataSkidlark> UserData::generateFullSaveDataDump() const {
    auto packet = std::make_shared<Network::PacketSaveDataSkidlark>(Network::PacketID::SaveDataSkidlark);
    packet->version = std::int16_t(saveDataVersion);
    _generateSaveData_v3(*packet);
    return packet;
}

// Ints, longs and boxes still have their version 1 layout; only the two lists use the full one.
// One writer serves all blocks in turn.
void UserData::_generateSaveData_v3(Network::PacketSaveDataSkidlark& packet) const {
    ByteData bd;
    packet.ints = _generateSaveData_v1_ints(bd);
    packet.longs = _generateSaveData_v1_longs(bd);
    packet.vehicles = _generateSaveData_v3_vehicles(bd);
    packet.characters = _generateSaveData_v3_characters(bd);
    packet.mysteryBoxes = _generateSaveData_v1_mysteryBoxes(bd);
    packet.extra = std::make_shared<Network::Bytes>();
}

BytesPtr UserData::_generateSaveData_v1_ints(ByteData& bd) const {
    attach(bd, intsRoom);
    // The array is written in slot order without names, so a slot's number is part of the format:
    // renumbering slots would give old saves a new meaning. Slots added at the end are fine, since
    // a shorter block leaves them as they are.
    bd.writeInt32s(_intValues);
    return bd.m_data->arr();
}

BytesPtr UserData::_generateSaveData_v1_longs(ByteData& bd) const {
    attach(bd, longsRoom);
    bd.writeInt64s(_longValues);
    return bd.m_data->arr();
}

BytesPtr UserData::_generateSaveData_v3_vehicles(ByteData& bd) const {
    return writeList(bd, _vehicles, 18, 2, "vehicle");
}

BytesPtr UserData::_generateSaveData_v3_characters(ByteData& bd) const {
    return writeList(bd, _characters, 20, 0, "rider");
}

BytesPtr UserData::_generateSaveData_v1_mysteryBoxes(ByteData& bd) const {
    attach(bd, maxMysteryBoxes);
    // One byte per box and no count in front; the reader relies on the fixed number of boxes.
    for (std::uint8_t b : _mysteryBoxes) bd.writeInt8(std::int8_t(b));
    return bd.m_data->arr();
}

// An invalid packet, an unknown version or a refused list leaves the record as it was. The method
// returns nothing, so a caller does not learn of this from the call itself.
void UserData::loadFromSaveDataPacket(const Network::PacketSaveDataSkidlark& packet) {
    if (!packet.m_valid) {
        engine::Log::error("UserData::loadFromSaveDataPacket: the save-data packet is invalid (a negative or "
                           "cut-off block); the record is left as it was");
        return;
    }
    const int version = packet.version;
    // Version 0 means there is no progress to read: the blocks are ignored and the first-play
    // values are set.
    if (version == 0) {
        const FeatureOnOff* f =
            Settings::instance && Settings::instance->features ? Settings::instance->features.get() : nullptr;
        // Without settings or features f is null, and the resets run as in the normal case.
        if (!(f && f->UnlockAllThemes)) FirstPlayDataResets();
        return;
    }
    if (version < 1 || version > 3) {
        engine::Log::error("UserData::loadFromSaveDataPacket: save data version ", version,
                           " is not known; the record is left as it was");
        return;
    }
    // Starts as a copy, so values that a short block does not hold keep their present state. The
    // copied lists share their entries with this record, but the loaders build new lists instead
    // of editing entries, so a refused load changes nothing here.
    UserData scratch = *this;
    ByteData bd;
    const bool read = version == 1   ? scratch._loadSaveData_v1(packet, bd)
                      : version == 2 ? scratch._loadSaveData_v2(packet, bd)
                                     : scratch._loadSaveData_v3(packet, bd);
    if (!read) return;
    // Only the saved data is taken over. The change counters stay as they are, so loading does not
    // itself make a save pending. Entry pointers fetched before the load no longer belong to the
    // record and must be looked up again.
    _intValues = scratch._intValues;
    _longValues = scratch._longValues;
    _vehicles = std::move(scratch._vehicles);
    _characters = std::move(scratch._characters);
    _mysteryBoxes = scratch._mysteryBoxes;
}

bool UserData::_loadSaveData_v1(const Network::PacketSaveDataSkidlark& packet, ByteData& bd) {
    _loadSaveData_v1_ints(packet.ints, bd);
    _loadSaveData_v1_longs(packet.longs, bd);
    _loadSaveData_v1_vehicles(packet.vehicles, bd);
    // The only step of version 1 that can refuse: its vehicles have no count that could be
    // negative.
    if (!_loadSaveData_v1_characters(packet.characters, bd)) return false;
    _loadSaveData_v1_mysteryBoxes(packet.mysteryBoxes, bd);
    return true;
}

bool UserData::_loadSaveData_v2(const Network::PacketSaveDataSkidlark& packet, ByteData& bd) {
    _loadSaveData_v1_ints(packet.ints, bd);
    _loadSaveData_v1_longs(packet.longs, bd);
    // Version 2 brought the counted vehicle list; the riders keep the layout they had in version
    // 1.
    if (!_loadSaveData_v2_vehicles(packet.vehicles, bd)) return false;
    if (!_loadSaveData_v1_characters(packet.characters, bd)) return false;
    _loadSaveData_v1_mysteryBoxes(packet.mysteryBoxes, bd);
    return true;
}

bool UserData::_loadSaveData_v3(const Network::PacketSaveDataSkidlark& packet, ByteData& bd) {
    _loadSaveData_v1_ints(packet.ints, bd);
    _loadSaveData_v1_longs(packet.longs, bd);
    // A refusal may come after ints and longs have been read; that does no harm, as this runs on
    // the scratch copy.
    if (!_loadSaveData_v3_vehicles(packet.vehicles, bd)) return false;
    if (!_loadSaveData_v3_characters(packet.characters, bd)) return false;
    _loadSaveData_v1_mysteryBoxes(packet.mysteryBoxes, bd);
    return true;
}

void UserData::_loadSaveData_v1_ints(const BytesPtr& block, ByteData& bd) {
    aim(bd, block);
    // Limited by both sides: a longer block has its surplus ignored, and a shorter one fills the
    // first n slots. A block of 10 bytes gives n = 2.
    const std::size_t n = std::min(blockSize(block) / 4, _intValues.size());
    if (n < _intValues.size()) warnShort("ints", blockSize(block), n, int(_intValues.size()));
    bd.readInt32s(std::span(_intValues.data(), n));
}

void UserData::_loadSaveData_v1_longs(const BytesPtr& block, ByteData& bd) {
    aim(bd, block);
    // The same rule with 8 bytes per value: 20 bytes give two longs, and the remaining slots keep
    // theirs.
    const std::size_t n = std::min(blockSize(block) / 8, _longValues.size());
    if (n < _longValues.size()) warnShort("longs", blockSize(block), n, int(_longValues.size()));
    bd.readInt64s(std::span(_longValues.data(), n));
}

void UserData::_loadSaveData_v1_mysteryBoxes(const BytesPtr& block, ByteData& bd) {
    aim(bd, block);
    // One byte is one box, so there is no partial value to drop; a null block gives n = 0 and
    // changes no box.
    const std::size_t n = std::min(blockSize(block), _mysteryBoxes.size());
    if (n < _mysteryBoxes.size()) warnShort("mystery-box", blockSize(block), n, int(_mysteryBoxes.size()));
    for (std::size_t i = 0; i < n; ++i) _mysteryBoxes[i] = std::uint8_t(bd.readInt8());
}

void UserData::_loadSaveData_v1_vehicles(const BytesPtr& block, ByteData& bd) {
    aim(bd, block);
    List read;
    // Version 1 vehicles have no count and no sub-entries, only records of 3 bytes, so the number
    // comes from the size: 10 bytes give 3 records and the last byte is ignored.
    const std::size_t records = blockSize(block) >= 3 ? blockSize(block) / 3 : 0;
    for (std::size_t i = 0; i < records; ++i) {
        const auto kind = Gval::GLOBALTYPE(int(bd.readInt16()));
        const auto level = std::uint8_t(bd.readInt8());
        if (!bd.m_valid) break;
        read.push_back(std::make_shared<CharacterSave>(kind, level, std::uint8_t(0), std::uint8_t(0)));
    }
    // The list is replaced even when the block is empty, unlike the value blocks, which keep what
    // they do not cover.
    _vehicles = std::move(read);
}

bool UserData::_loadSaveData_v2_vehicles(const BytesPtr& block, ByteData& bd) {
    return readCountedList(block, bd, false, "version 2 vehicles", _vehicles);
}

bool UserData::_loadSaveData_v3_vehicles(const BytesPtr& block, ByteData& bd) {
    return readCountedList(block, bd, true, "version 3 vehicles", _vehicles);
}

bool UserData::_loadSaveData_v1_characters(const BytesPtr& block, ByteData& bd) {
    // Serves versions 1 and 2 alike, hence the layout instead of a version in the messages.
    return readCountedList(block, bd, false, "short-layout riders", _characters);
}

bool UserData::_loadSaveData_v3_characters(const BytesPtr& block, ByteData& bd) {
    return readCountedList(block, bd, true, "version 3 riders", _characters);
}

// --- first play ---

void UserData::FirstPlayDataResets() {
    // Set through setInt, so these six slots count as changes and the new player's record is
    // pending for a save.
    for (IntValues slot : {IntValues::Progress_THEME_FILMSET, IntValues::Progress_THEME_MINE,
                           IntValues::Progress_THEME_PARK, IntValues::Progress_THEME_WASTELAND,
                           IntValues::Progress_THEME_WOODS, IntValues::Progress_THEME_CITY}) {
        setInt(slot, -1);
    }
    // Runs after the theme slots are set, so they stay at -1 even when the callback is not set or
    // returns false; in both cases the error is logged.
    if (!firstPlayOpenings || !firstPlayOpenings(*this)) {
        engine::Log::error("UserData::FirstPlayDataResets: this is not the frame controller's record; the default "
                           "theme and the first-play tutorial steps are left as they are");
    }
}
