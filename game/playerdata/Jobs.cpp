/*
 * Supplies the SQL text, parameter binding and row reading for the game's local tables. A job's
 * constructor passes its id to the base with a flag that is true for reading jobs and false for
 * writing ones. Jobs that hold a record copy it in _takeValues, and _writeValues later binds from
 * that copy. _readValues handles one row per call and adds it to the job's result. The write and
 * read helpers take no column index, so their call order must match the placeholders or the SELECT
 * list.
 */
#include "game/playerdata/Jobs.h"

namespace Jobs {

namespace {

// The ids are declared as int32_t but passed to the base as int16_t; the highest, 36, fits easily.
// A new id must stay at or below 32767.
int16_t idOf(ID id) { return int16_t(id); }

// SQL parameters can stand for values but not for table names, so a table name has to be joined
// into the text. This exact, case-sensitive comparison limits such names to the two constants.
bool isKeyValueTable(const std::string& table) {
    return table == KeyValue::tableKeyValDevice || table == KeyValue::tableKeyValUser;
}

}  // namespace

// ---- accounts ----

ReadAccounts::ReadAccounts() : Job(idOf(ID::ReadAccounts), true) {}
std::string ReadAccounts::getStatement() { return "SELECT rowid, name, password, accountId FROM Accounts;"; }
// The reads follow the SELECT list: rowid, name, password, accountId. Swapping the two string
// reads would still compile and would put the password into the name.
void ReadAccounts::_readValues() {
    auto row = std::make_shared<AccountData>();
    row->rowid = readInt64();
    row->name = readString();
    row->password = readString();
    row->accountId = readInt64();
    listData.push_back(std::move(row));
}

CreateAccount::CreateAccount(std::shared_ptr<AccountData> d) : Job(idOf(ID::CreateAccount), false), d(std::move(d)) {
    // Starts at -1, the same number AccountData::rowid uses for a failed insert.
    returnRowid = -1;
}
std::string CreateAccount::getStatement() {
    return "INSERT INTO Accounts (name, password, accountId) VALUES (?, ?, ?);";
}
// With a null record the copy keeps its defaults, so empty strings and account id 0 would be
// bound.
void CreateAccount::_takeValues() {
    if (d) values_ = *d;
}
void CreateAccount::_writeValues() {
    writeString(values_.name);
    writeString(values_.password);
    writeInt64(values_.accountId);
}

UpdateAccount::UpdateAccount(std::shared_ptr<AccountData> d) : Job(idOf(ID::UpdateAccount), false), d(std::move(d)) {}
std::string UpdateAccount::getStatement() {
    return "UPDATE Accounts SET name = ?, password = ?, accountId = ? WHERE rowid = ?;";
}
void UpdateAccount::_takeValues() {
    if (d) values_ = *d;
}
// The rowid goes last because its placeholder stands in the WHERE clause, after the three SET
// values.
void UpdateAccount::_writeValues() {
    writeString(values_.name);
    writeString(values_.password);
    writeInt64(values_.accountId);
    writeInt64(values_.rowid);
}

// ---- client configurations ----

ReadClientConfig::ReadClientConfig(int16_t id) : Job(id, true) {}
std::string ReadClientConfig::getStatement() { return "SELECT rowid, version, id, name, data FROM ClientConfig;"; }
void ReadClientConfig::_readValues() {
    auto row = std::make_shared<ClientConfig>();
    row->rowid = readInt64();
    row->version = readInt16();
    row->id = readInt16();
    row->name = readString();
    row->data = readString();
    listData.push_back(std::move(row));
}

// The id parameter is the job's id, chosen by the caller instead of taken from idOf. It is
// unrelated to ClientConfig::id, which is bound as a column value.
CreateClientConfig::CreateClientConfig(std::shared_ptr<ClientConfig> d, int16_t id) : Job(id, false), d(std::move(d)) {
    returnRowid = -1;
}
std::string CreateClientConfig::getStatement() {
    return "INSERT INTO ClientConfig (version, id, name, data) VALUES(?, ?, ?, ?);";
}
void CreateClientConfig::_takeValues() {
    if (d) values_ = *d;
}
void CreateClientConfig::_writeValues() {
    writeInt16(values_.version);
    writeInt16(values_.id);
    writeString(values_.name);
    writeString(values_.data);
}

UpdateClientConfig::UpdateClientConfig(std::shared_ptr<ClientConfig> d, int16_t id) : Job(id, false), d(std::move(d)) {}
// The row is found by name, so the record's rowid is not needed here. Rows sharing that name would
// all be changed.
std::string UpdateClientConfig::getStatement() {
    return "UPDATE ClientConfig SET version = ?, id = ?, data = ? WHERE name = ?;";
}
void UpdateClientConfig::_takeValues() {
    if (d) values_ = *d;
}
// The name is bound last here, whereas CreateClientConfig binds it before the data. Both are
// strings, so a mix-up would raise no type error.
void UpdateClientConfig::_writeValues() {
    writeInt16(values_.version);
    writeInt16(values_.id);
    writeString(values_.data);
    writeString(values_.name);
}

// ---- key-value tables ----

ReadKeyValue::ReadKeyValue(const std::string& table, int64_t accountId)
    : Job(idOf(ID::ReadKeyValue), true), accountId_(accountId) {
    if (!isKeyValueTable(table)) return;
    // Account 0 gives a text without a placeholder. Account 7 on KeyValUser gives "SELECT rowid,
    // key, value FROM KeyValUser WHERE accountId = ?;", and _writeValues then binds the 7.
    statement_ = accountId == 0 ? "SELECT rowid, key, value FROM " + table + ";"
                                : "SELECT rowid, key, value FROM " + table + " WHERE accountId = ?;";
}
void ReadKeyValue::_writeValues() {
    // This must test the same condition as the constructor, since the placeholder exists only for
    // a nonzero account.
    if (accountId_ != 0) writeInt64(accountId_);
}
void ReadKeyValue::_readValues() {
    auto row = std::make_shared<KeyValue>();
    row->rowid = readInt64();
    row->key = readString();
    row->value = readString();
    listData.push_back(std::move(row));
}

CreateKeyValue::CreateKeyValue(std::shared_ptr<KeyValue> d, int64_t accountId)
    : Job(idOf(ID::CreateKeyValue), false), d(std::move(d)), accountId_(accountId) {
    returnRowid = -1;
}
// The value is a literal empty string, so a value already set in the record is not stored by this
// job. It takes an UpdateKeyValue with the new row's rowid to write it.
std::string CreateKeyValue::getStatement() {
    if (accountId_ == 0) return "INSERT INTO " + KeyValue::tableKeyValDevice + " (key, value) VALUES (?, '');";
    return "INSERT INTO " + KeyValue::tableKeyValUser + " (accountId, key, value) VALUES (?, ?, '');";
}
void CreateKeyValue::_takeValues() {
    if (d) key_ = d->key;
}
// The key is the first parameter for account 0 and the second otherwise. For account 7 and key
// "volume", 7 is bound first and then "volume".
void CreateKeyValue::_writeValues() {
    if (accountId_ != 0) writeInt64(accountId_);
    writeString(key_);
}

UpdateKeyValue::UpdateKeyValue(std::shared_ptr<KeyValue> d, const std::string& table)
    : Job(idOf(ID::UpdateKeyValue), false), d(std::move(d)) {
    // Rows are matched by rowid, so the key itself can be changed as well. The record therefore
    // needs the rowid of an existing row.
    if (isKeyValueTable(table)) statement_ = "UPDATE " + table + " SET key = ?, value = ? WHERE rowid = ?;";
}
void UpdateKeyValue::_takeValues() {
    if (d) values_ = *d;
}
void UpdateKeyValue::_writeValues() {
    writeString(values_.key);
    writeString(values_.value);
    writeInt64(values_.rowid);
}

// ---- item stats ----

ReadItemStats::ReadItemStats(int64_t accountId) : Job(idOf(ID::ReadItemStats), true), accountId_(accountId) {}
std::string ReadItemStats::getStatement() {
    return "SELECT globalType, level, upgradePoints FROM ItemStats WHERE accountId = ?;";
}
void ReadItemStats::_writeValues() { writeInt64(accountId_); }
// The level column fills levelIndex. The account id is not selected, and the rows do not carry it;
// it is known only from the job.
void ReadItemStats::_readValues() {
    auto row = std::make_shared<ItemStats>();
    row->globalType = Gval::GLOBALTYPE(readInt32());
    row->levelIndex = readInt32();
    row->upgradePoints = readInt32();
    listData.push_back(std::move(row));
}

CreateItemStats::CreateItemStats(int64_t accountId, std::shared_ptr<ItemStats> d)
    : Job(idOf(ID::CreateItemStats), false), d(std::move(d)), accountId_(accountId) {}
std::string CreateItemStats::getStatement() {
    return "INSERT INTO ItemSTats (accountId, globalType, level, upgradePoints) VALUES (?, ?, ?, ?);";
}
void CreateItemStats::_takeValues() {
    if (d) values_ = *d;
}
// The account id comes from the job because ItemStats has no field for it.
void CreateItemStats::_writeValues() {
    writeInt64(accountId_);
    writeInt32(int32_t(values_.globalType));
    writeInt32(values_.levelIndex);
    writeInt32(values_.upgradePoints);
}

UpdateItemStats::UpdateItemStats(int64_t accountId, std::shared_ptr<ItemStats> d)
    : Job(idOf(ID::UpdateItemStats), false), d(std::move(d)), accountId_(accountId) {}
std::string UpdateItemStats::getStatement() {
    return "UPDATE ItemStats SET level = ?, upgradepoints = ? WHERE globalType = ? AND accountId = ?;";
}
void UpdateItemStats::_takeValues() {
    if (d) values_ = *d;
}
// The order differs from CreateItemStats: the two new values come first, then the type and account
// that select the row. All but the account are 32-bit integers, so a wrong order would go
// unnoticed.
void UpdateItemStats::_writeValues() {
    writeInt32(values_.levelIndex);
    writeInt32(values_.upgradePoints);
    writeInt32(int32_t(values_.globalType));
    writeInt64(accountId_);
}

// ---- saves ----

ReadCharacterSaves::ReadCharacterSaves() : Job(idOf(ID::ReadCharacterSaves), true) {}
std::string ReadCharacterSaves::getStatement() { return "SELECT globalType, level FROM CharacterSave;"; }
void ReadCharacterSaves::_readValues() {
    // The columns are read into locals first because C++ does not fix the order in which function
    // arguments are evaluated. Reading them inside emplace_back could swap kind and level.
    const auto kind = Gval::GLOBALTYPE(readInt32());
    const auto level = uint8_t(readInt32());
    // The table holds just the type and level, so the remaining two constructor arguments are
    // given as 0.
    listData.emplace_back(kind, level, uint8_t(0), uint8_t(0));
}

UpdateCharacterSave::UpdateCharacterSave(int16_t globalType, uint8_t level)
    : Job(idOf(ID::UpdateCharacterSave), false), globalType_(globalType), level_(level) {}
std::string UpdateCharacterSave::getStatement() {
    // OR REPLACE removes an old row only where a unique or primary key conflicts. The table needs
    // such a key on globalType, or each save would add another row.
    return "INSERT OR REPLACE INTO CharacterSave (globalType, level) VALUES (?, ?);";
}
void UpdateCharacterSave::_writeValues() {
    writeInt32(globalType_);
    writeInt32(level_);
}

ReadVehicleSaves::ReadVehicleSaves() : Job(idOf(ID::ReadVehicleSaves), true) {}
std::string ReadVehicleSaves::getStatement() { return "SELECT globalType, level FROM VehicleSave;"; }
// Same steps as for characters, and the rows even share the CharacterSave type. The uint8_t cast
// keeps levels from 0 to 255; a stored 256 would become 0.
void ReadVehicleSaves::_readValues() {
    const auto kind = Gval::GLOBALTYPE(readInt32());
    const auto level = uint8_t(readInt32());
    listData.emplace_back(kind, level, uint8_t(0), uint8_t(0));
}

UpdateVehicleSave::UpdateVehicleSave(int16_t globalType, uint8_t level)
    : Job(idOf(ID::UpdateVehicleSave), false), globalType_(globalType), level_(level) {}
std::string UpdateVehicleSave::getStatement() {
    return "INSERT OR REPLACE INTO VehicleSave (globalType, level) VALUES (?, ?);";
}
void UpdateVehicleSave::_writeValues() {
    writeInt32(globalType_);
    writeInt32(level_);
}

ReadIntValues::ReadIntValues() : Job(idOf(ID::ReadIntValues), true) {}
std::string ReadIntValues::getStatement() { return "SELECT enumValue, value FROM IntValue;"; }
void ReadIntValues::_readValues() {
    IntValueSave row;
    row.index = readInt32();
    row.value = readInt32();
    listData.push_back(row);
}

UpdateIntValue::UpdateIntValue(int16_t slot, int32_t value)
    : Job(idOf(ID::UpdateIntValue), false), slot_(slot), value_(value) {}
std::string UpdateIntValue::getStatement() {
    // Replacing relies on enumValue being unique in the table, so that a slot keeps one row.
    return "INSERT OR REPLACE INTO IntValue (enumValue, value) VALUES (?, ?);";
}
void UpdateIntValue::_writeValues() {
    writeInt32(slot_);
    writeInt32(value_);
}

ReadCharacterAbility::ReadCharacterAbility() : Job(idOf(ID::ReadCharacterAbility), true) {}
std::string ReadCharacterAbility::getStatement() {
    return "SELECT characterType, abilityType, level FROM CharacterAbility;";
}
void ReadCharacterAbility::_readValues() {
    const auto character = Gval::GLOBALTYPE(readInt32());
    const auto ability = Gval::GLOBALTYPE(readInt32());
    const auto level = uint8_t(readInt32());
    // The map creates a character's list at its first row. Rows (3, 10, 1) and (3, 11, 2) give one
    // entry for 3 holding abilities 10 and 11.
    dict[character].emplace_back(ability, level, uint8_t(0), uint8_t(0));
}

UpdateCharacterAbility::UpdateCharacterAbility(int16_t characterType, int16_t abilityType, uint8_t level)
    : Job(idOf(ID::UpdateCharacterAbility), false),
      characterType_(characterType),
      abilityType_(abilityType),
      level_(level) {}
std::string UpdateCharacterAbility::getStatement() {
    // The key that triggers a replacement has to cover characterType and abilityType together.
    // With characterType alone, storing a second ability would delete the first.
    return "INSERT OR REPLACE INTO CharacterAbility (characterType, abilityType, level) VALUES (?, ?, ?);";
}
void UpdateCharacterAbility::_writeValues() {
    writeInt32(characterType_);
    writeInt32(abilityType_);
    writeInt32(level_);
}

ClearCharacterAbilities::ClearCharacterAbilities(int16_t characterType)
    : Job(idOf(ID::ClearCharacterAbilities), false), characterType_(characterType) {}
// Removes the character's abilities of every type and level in one statement.
std::string ClearCharacterAbilities::getStatement() { return "DELETE FROM CharacterAbility WHERE characterType = ?;"; }
void ClearCharacterAbilities::_writeValues() { writeInt32(characterType_); }

// ---- saved progress ----

ReadSaveData::ReadSaveData(int64_t accountId) : Job(idOf(ID::ReadSaveData), true), accountId_(accountId) {}
std::string ReadSaveData::getStatement() { return "SELECT data FROM SaveData WHERE accountId = ?;"; }
void ReadSaveData::_writeValues() { writeInt64(accountId_); }
// Runs only when a row exists, so found tells an account without a row from one whose stored block
// is empty.
void ReadSaveData::_readValues() {
    data = readByteArray();
    found = true;
}

// The job owns its block, moved in here, so it needs no _takeValues step.
UpdateSaveData::UpdateSaveData(int64_t accountId, std::vector<uint8_t> data)
    : Job(idOf(ID::UpdateSaveData), false), accountId_(accountId), data_(std::move(data)) {}
std::string UpdateSaveData::getStatement() {
    return "INSERT OR REPLACE INTO SaveData (accountId, data) VALUES (?, ?);";
}
void UpdateSaveData::_writeValues() {
    writeInt64(accountId_);
    writeByteArray(data_);
}

}  // namespace Jobs
