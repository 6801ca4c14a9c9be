#pragma once
// Row records of the local database and every statement the game runs on it, one job class per
// statement. A job takes its records when it is made and copies their values when it is queued
// (on the main thread); the worker binds that copy, so a record may change at any time without the
// worker ever reading it. Read jobs collect their rows in their own lists, which their creator
// reads once the job has finished. Every value is bound; the only names placed into a statement
// text are the two key-value table names.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/Gval.h"
#include "game/playerdata/DatabaseBase.h"
#include "game/playerdata/UserData.h"

namespace Jobs {

// The stored per-player values of one item or kind: its level index and upgrade points.
struct ItemStats {
    Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;
    int levelIndex = 0;
    int upgradePoints = 0;

    ItemStats() = default;
    ItemStats(Gval::GLOBALTYPE type, int level, int points) : globalType(type), levelIndex(level), upgradePoints(points) {}
};

// One local account.
struct AccountData {
    int64_t rowid = 0;         // row id in Accounts; 0 until known, -1 when its insert failed
    std::string name, password;  // nick name; password for the game server (never logged)
    int64_t accountId = 0;     // the game-server account id
};

// One row of a key-value table.
struct KeyValue {
    static inline const std::string tableKeyValDevice = "KeyValDevice";
    static inline const std::string tableKeyValUser = "KeyValUser";

    int64_t rowid = 0;  // 0 while the row does not exist
    std::string key;
    std::string value;
    uint8_t _changed = 0;  // 1 when changed since the last save
};

// One client configuration sent by the game server.
struct ClientConfig {
    int64_t rowid = 0;
    int16_t version = 0;
    int16_t id = 0;
    std::string name;  // the configuration's type name
    std::string data;  // its bytes in Base64
    uint8_t _applied = 0;
};

struct IntValueSave {
    int32_t index = 0;  // a UserData::IntValues slot
    int32_t value = 0;
};

enum class ID : int32_t {
    None = 0,
    WriteDummy = 1,
    ReadInt = 2,
    ReadString = 3,
    Reserved4 = 4,
    Reserved5 = 5,
    Reserved6 = 6,
    Reserved7 = 7,
    Reserved8 = 8,
    Reserved9 = 9,
    Reserved10 = 10,
    ReadAccounts = 11,
    CreateAccount = 12,
    UpdateAccount = 13,
    ReadClientConfig = 14,
    CreateClientConfig = 15,
    UpdateClientConfig = 16,
    ReadKeyValue = 17,
    CreateKeyValue = 18,
    UpdateKeyValue = 19,
    ReadItemStats = 20,
    CreateItemStats = 21,
    UpdateItemStats = 22,
    ReadCharacterSaves = 23,
    UpdateCharacterSave = 24,
    ClearChracterSaves = 25,
    ReadVehicleSaves = 26,
    UpdateVehicleSave = 27,
    ClearVehicleSaves = 28,
    ReadIntValues = 29,
    UpdateIntValue = 30,
    ClearIntValues = 31,
    ReadCharacterAbility = 32,
    UpdateCharacterAbility = 33,
    ClearCharacterAbilities = 34,
    ReadSaveData = 35,
    UpdateSaveData = 36,
};

using Job = DatabaseBase::Job;

// ---- accounts ----

class ReadAccounts : public Job {
public:
    ReadAccounts();
    std::string getStatement() override;
    std::vector<std::shared_ptr<AccountData>> listData;

protected:
    void _readValues() override;
};

class CreateAccount : public Job {
public:
    explicit CreateAccount(std::shared_ptr<AccountData> d);
    std::string getStatement() override;
    std::shared_ptr<AccountData> d;

protected:
    void _takeValues() override;
    void _writeValues() override;

private:
    AccountData values_;
};

// An update that changes no row (the account has no row yet) fails with CustomCheckFailed.
class UpdateAccount : public Job {
public:
    explicit UpdateAccount(std::shared_ptr<AccountData> d);
    std::string getStatement() override;
    std::shared_ptr<AccountData> d;

protected:
    void _takeValues() override;
    void _writeValues() override;
    bool _checkChanges(int64_t changedRows) override { return changedRows > 0; }

private:
    AccountData values_;
};

// ---- client configurations ----

class ReadClientConfig : public Job {
public:
    explicit ReadClientConfig(int16_t id);
    std::string getStatement() override;
    std::vector<std::shared_ptr<ClientConfig>> listData;

protected:
    void _readValues() override;
};

class CreateClientConfig : public Job {
public:
    CreateClientConfig(std::shared_ptr<ClientConfig> d, int16_t id);
    std::string getStatement() override;
    std::shared_ptr<ClientConfig> d;

protected:
    void _takeValues() override;
    void _writeValues() override;

private:
    ClientConfig values_;
};

class UpdateClientConfig : public Job {
public:
    UpdateClientConfig(std::shared_ptr<ClientConfig> d, int16_t id);
    std::string getStatement() override;
    std::shared_ptr<ClientConfig> d;

protected:
    void _takeValues() override;
    void _writeValues() override;

private:
    ClientConfig values_;
};

// ---- key-value tables (KeyValue::tableKeyValDevice or tableKeyValUser) ----

// Account id 0: every row of the table; otherwise the rows of that account.
class ReadKeyValue : public Job {
public:
    ReadKeyValue(const std::string& table, int64_t accountId);
    std::string getStatement() override { return statement_; }
    std::vector<std::shared_ptr<KeyValue>> listData;

protected:
    void _writeValues() override;
    void _readValues() override;

private:
    int64_t accountId_;
    std::string statement_;  // empty (not preparable) for a table that is not one of the two
};

// Inserts the record's key with an empty value: into the device table for account 0, else into
// the user table for that account.
class CreateKeyValue : public Job {
public:
    CreateKeyValue(std::shared_ptr<KeyValue> d, int64_t accountId);
    std::string getStatement() override;
    std::shared_ptr<KeyValue> d;

protected:
    void _takeValues() override;
    void _writeValues() override;

private:
    int64_t accountId_;
    std::string key_;
};

class UpdateKeyValue : public Job {
public:
    UpdateKeyValue(std::shared_ptr<KeyValue> d, const std::string& table);
    std::string getStatement() override { return statement_; }
    std::shared_ptr<KeyValue> d;

protected:
    void _takeValues() override;
    void _writeValues() override;

private:
    std::string statement_;  // empty (not preparable) for a table that is not one of the two
    KeyValue values_;
};

// ---- item stats ----

class ReadItemStats : public Job {
public:
    explicit ReadItemStats(int64_t accountId);
    std::string getStatement() override;
    std::vector<std::shared_ptr<ItemStats>> listData;

protected:
    void _writeValues() override;
    void _readValues() override;

private:
    int64_t accountId_;
};

class CreateItemStats : public Job {
public:
    CreateItemStats(int64_t accountId, std::shared_ptr<ItemStats> d);
    std::string getStatement() override;
    std::shared_ptr<ItemStats> d;

protected:
    void _takeValues() override;
    void _writeValues() override;

private:
    int64_t accountId_;
    ItemStats values_;
};

class UpdateItemStats : public Job {
public:
    UpdateItemStats(int64_t accountId, std::shared_ptr<ItemStats> d);
    std::string getStatement() override;
    std::shared_ptr<ItemStats> d;

protected:
    void _takeValues() override;
    void _writeValues() override;

private:
    int64_t accountId_;
    ItemStats values_;
};

// ---- saves of vehicles, characters, int slots and abilities ----

class ReadCharacterSaves : public Job {
public:
    ReadCharacterSaves();
    std::string getStatement() override;
    std::vector<UserData::CharacterSave> listData;

protected:
    void _readValues() override;
};

class UpdateCharacterSave : public Job {
public:
    UpdateCharacterSave(int16_t globalType, uint8_t level);
    std::string getStatement() override;

protected:
    void _writeValues() override;

private:
    int16_t globalType_;
    uint8_t level_;
};

class ReadVehicleSaves : public Job {
public:
    ReadVehicleSaves();
    std::string getStatement() override;
    std::vector<UserData::CharacterSave> listData;

protected:
    void _readValues() override;
};

class UpdateVehicleSave : public Job {
public:
    UpdateVehicleSave(int16_t globalType, uint8_t level);
    std::string getStatement() override;

protected:
    void _writeValues() override;

private:
    int16_t globalType_;
    uint8_t level_;
};

class ReadIntValues : public Job {
public:
    ReadIntValues();
    std::string getStatement() override;
    std::vector<IntValueSave> listData;

protected:
    void _readValues() override;
};

class UpdateIntValue : public Job {
public:
    UpdateIntValue(int16_t slot, int32_t value);
    std::string getStatement() override;

protected:
    void _writeValues() override;

private:
    int16_t slot_;
    int32_t value_;
};

// Per character kind, its abilities in row order.
class ReadCharacterAbility : public Job {
public:
    ReadCharacterAbility();
    std::string getStatement() override;
    std::map<Gval::GLOBALTYPE, std::vector<UserData::GlobalTypeSave>> dict;

protected:
    void _readValues() override;
};

class UpdateCharacterAbility : public Job {
public:
    UpdateCharacterAbility(int16_t characterType, int16_t abilityType, uint8_t level);
    std::string getStatement() override;

protected:
    void _writeValues() override;

private:
    int16_t characterType_;
    int16_t abilityType_;
    uint8_t level_;
};

class ClearCharacterAbilities : public Job {
public:
    explicit ClearCharacterAbilities(int16_t characterType);
    std::string getStatement() override;

protected:
    void _writeValues() override;

private:
    int16_t characterType_;
};

// ---- saved progress (SaveData: one save-data block per account) ----

class ReadSaveData : public Job {
public:
    explicit ReadSaveData(int64_t accountId);
    std::string getStatement() override;
    bool found = false;  // the account has a row
    std::vector<uint8_t> data;

protected:
    void _writeValues() override;
    void _readValues() override;

private:
    int64_t accountId_;
};

// Writes the block as the account's row, replacing the one it had.
class UpdateSaveData : public Job {
public:
    UpdateSaveData(int64_t accountId, std::vector<uint8_t> data);
    std::string getStatement() override;
    int64_t accountId() const { return accountId_; }

protected:
    void _writeValues() override;

private:
    int64_t accountId_;
    std::vector<uint8_t> data_;
};

}  // namespace Jobs
