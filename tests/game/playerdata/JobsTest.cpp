/*
 * Runs the database jobs against a small SQLite file and checks what they write, what they read
 * back and the code they end with. The fixture starts the engine on an empty file, createTables()
 * adds the tables the jobs expect, and run() executes a job at once and hands it back with its
 * results filled in. Jobs that are meant to fail go to the engine directly, because run() counts a
 * failure as an error. Two tests use the worker instead: one to show when a record's values are
 * taken, the other to show that failing jobs still come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/playerdata/Jobs.h"
#include "tests/game/playerdata/DatabaseFixture.h"

using namespace dbtest;
using GT = Gval::GLOBALTYPE;

namespace {

class JobsTest : public EngineFixture {
protected:
    // The base goes first: start() needs the harness it makes. start() returns after the engine's
    // own start-up has ended, so a test can use the connection straight away.
    void SetUp() override {
        EngineFixture::SetUp();
        start();
    }
    // The version-1 tables and, for the statements the game keeps for later, tables of their shape.
    void createTables(bool saveTables) {
        for (const char* s : {"CREATE TABLE KeyValDevice (key TEXT, value TEXT);",
                              "CREATE TABLE Accounts (name TEXT, password TEXT, accountId BIGINT);",
                              "CREATE TABLE ClientConfig(version INT, id INT, name TEXT, data TEXT);",
                              "CREATE TABLE KeyValUser (accountId BIGINT, key TEXT, value TEXT);",
                              "CREATE TABLE ItemStats (accountId BIGINT, globalType INT, level INT, upgradePoints INT);"}) {
            ASSERT_TRUE(db->executeNonSelect(s)) << s;
        }
        // Without the flag the save tables stay missing, which the last test relies on.
        if (!saveTables) return;
        // The primary keys allow one row per type, and for abilities one per pair of character and
        // ability. The round trip test counts on this when it writes character 1 twice and expects
        // one row.
        for (const char* s : {"CREATE TABLE CharacterSave (globalType INT PRIMARY KEY, level INT);",
                              "CREATE TABLE VehicleSave (globalType INT PRIMARY KEY, level INT);",
                              "CREATE TABLE IntValue (enumValue INT PRIMARY KEY, value INT);",
                              "CREATE TABLE CharacterAbility (characterType INT, abilityType INT, level INT, "
                              "PRIMARY KEY (characterType, abilityType));"}) {
            ASSERT_TRUE(db->executeNonSelect(s)) << s;
        }
    }
    // Picks the call by the job's own read flag and returns the job under its concrete type, so
    // that a caller can go on to listData or returnRowid in the same expression. It returns a
    // value, so it can only use EXPECT: after a failure the test goes on with whatever the job
    // holds.
    template <class J>
    std::shared_ptr<J> run(std::shared_ptr<J> job) {
        if (job->read) {
            EXPECT_TRUE(db->executeSelect(job, true)) << job->getStatement();
        } else {
            EXPECT_TRUE(db->executeNonSelect(job, true)) << job->getStatement();
        }
        return job;
    }
};

TEST_F(JobsTest, EveryJobCarriesItsKindAndWhetherItReadsOrWantsARowId) {
    auto account = std::make_shared<Jobs::AccountData>();
    auto kv = std::make_shared<Jobs::KeyValue>();
    auto config = std::make_shared<Jobs::ClientConfig>();
    auto stats = std::make_shared<Jobs::ItemStats>();
    struct Case {
        JobPtr job;
        Jobs::ID id;
        bool read;
        // The value returnRowid has before the job runs. -1 asks for the rowid of the inserted
        // row, 0 does not. CreateItemStats is an insert too but starts at 0, so its caller gets no
        // rowid from it.
        int64_t rowid;
    };
    const Case cases[] = {
        {std::make_shared<Jobs::ReadAccounts>(), Jobs::ID::ReadAccounts, true, 0},
        {std::make_shared<Jobs::CreateAccount>(account), Jobs::ID::CreateAccount, false, -1},
        {std::make_shared<Jobs::UpdateAccount>(account), Jobs::ID::UpdateAccount, false, 0},
        {std::make_shared<Jobs::ReadClientConfig>(14), Jobs::ID::ReadClientConfig, true, 0},
        {std::make_shared<Jobs::CreateClientConfig>(config, 15), Jobs::ID::CreateClientConfig, false, -1},
        {std::make_shared<Jobs::UpdateClientConfig>(config, 16), Jobs::ID::UpdateClientConfig, false, 0},
        {std::make_shared<Jobs::ReadKeyValue>(Jobs::KeyValue::tableKeyValDevice, 0), Jobs::ID::ReadKeyValue, true, 0},
        {std::make_shared<Jobs::CreateKeyValue>(kv, 0), Jobs::ID::CreateKeyValue, false, -1},
        {std::make_shared<Jobs::UpdateKeyValue>(kv, Jobs::KeyValue::tableKeyValDevice), Jobs::ID::UpdateKeyValue, false, 0},
        {std::make_shared<Jobs::ReadItemStats>(1), Jobs::ID::ReadItemStats, true, 0},
        {std::make_shared<Jobs::CreateItemStats>(1, stats), Jobs::ID::CreateItemStats, false, 0},
        {std::make_shared<Jobs::UpdateItemStats>(1, stats), Jobs::ID::UpdateItemStats, false, 0},
        {std::make_shared<Jobs::ReadCharacterSaves>(), Jobs::ID::ReadCharacterSaves, true, 0},
        {std::make_shared<Jobs::UpdateCharacterSave>(1, 2), Jobs::ID::UpdateCharacterSave, false, 0},
        {std::make_shared<Jobs::ReadVehicleSaves>(), Jobs::ID::ReadVehicleSaves, true, 0},
        {std::make_shared<Jobs::UpdateVehicleSave>(1, 2), Jobs::ID::UpdateVehicleSave, false, 0},
        {std::make_shared<Jobs::ReadIntValues>(), Jobs::ID::ReadIntValues, true, 0},
        {std::make_shared<Jobs::UpdateIntValue>(1, 2), Jobs::ID::UpdateIntValue, false, 0},
        {std::make_shared<Jobs::ReadCharacterAbility>(), Jobs::ID::ReadCharacterAbility, true, 0},
        {std::make_shared<Jobs::UpdateCharacterAbility>(1, 2, 3), Jobs::ID::UpdateCharacterAbility, false, 0},
        {std::make_shared<Jobs::ClearCharacterAbilities>(1), Jobs::ID::ClearCharacterAbilities, false, 0},
        {std::make_shared<DatabaseBase::JobWriteDummy>("DELETE FROM IntValue;"), Jobs::ID::WriteDummy, false, 0},
        {std::make_shared<DatabaseBase::JobReadInt>("SELECT 1;"), Jobs::ID::ReadInt, true, 0},
        {std::make_shared<DatabaseBase::JobReadString>("SELECT 1;"), Jobs::ID::ReadString, true, 0},
    };
    // The entries of a braced list are built from first to last, so the instance ids must rise
    // along the table. Starting from 0 also requires the first id to be positive. Gaps are
    // allowed, as the comparison asks only for a larger number.
    int32_t previous = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.job->id, int16_t(c.id)) << c.job->getStatement();
        EXPECT_EQ(c.job->read, c.read) << c.job->getStatement();
        EXPECT_EQ(c.job->returnRowid, c.rowid) << c.job->getStatement();
        EXPECT_GT(c.job->instanceID, previous);
        previous = c.job->instanceID;
    }
}

TEST_F(JobsTest, AccountsRoundTripAndAnUpdateOfNoRowFails) {
    createTables(false);
    EXPECT_TRUE(run(std::make_shared<Jobs::ReadAccounts>())->listData.empty());
    auto a = std::make_shared<Jobs::AccountData>();
    a->name = "Nick";
    a->password = "pw";
    // 2^40 is 1099511627776, far beyond 32 bits: an id cut down anywhere on the way to the file
    // and back would show up in the last check.
    a->accountId = int64_t(1) << 40;
    auto create = run(std::make_shared<Jobs::CreateAccount>(a));
    EXPECT_EQ(create->returnRowid, 1);
    // The insert leaves the new rowid in the job and not in the record. It has to be copied over
    // before the update, which finds its row by that number.
    a->rowid = create->returnRowid;
    a->name = "Other";
    EXPECT_EQ(run(std::make_shared<Jobs::UpdateAccount>(a))->done.load(), Done::Done);
    // A copy, so that the wrong rowid does not end up in the record used so far.
    auto missing = std::make_shared<Jobs::AccountData>(*a);
    missing->rowid = 99;
    auto noRow = std::make_shared<Jobs::UpdateAccount>(missing);
    // The statement itself is valid and simply matches no row; the job's check of the result makes
    // the call return false. The table must come out unchanged, as the read below confirms.
    EXPECT_FALSE(db->executeNonSelect(noRow, true));
    EXPECT_EQ(noRow->done.load(), Done::CustomCheckFailed);

    const auto read = run(std::make_shared<Jobs::ReadAccounts>());
    ASSERT_EQ(read->listData.size(), 1u);
    EXPECT_EQ(read->listData[0]->rowid, 1);
    EXPECT_EQ(read->listData[0]->name, "Other");
    EXPECT_EQ(read->listData[0]->password, "pw");
    EXPECT_EQ(read->listData[0]->accountId, int64_t(1) << 40);
}

TEST_F(JobsTest, AJobWritesTheValuesItsRecordHadWhenItWasQueued) {
    createTables(false);
    auto a = std::make_shared<Jobs::AccountData>();
    a->name = "Queued";
    // With the worker held, the insert cannot run before the name has changed. Without the gate
    // the worker might be done first, and the test would pass even if the job read the shared
    // record late.
    auto gate = holdWorker();
    auto create = std::make_shared<Jobs::CreateAccount>(a);
    db->executeAsync(create);
    a->name = "Changed later";  // the worker never reads the record itself
    // Opened only after the change. From here on the worker runs the insert, and it has to use the
    // name from the time of queueing.
    gate->gate.set();
    ASSERT_TRUE(waitFor(*h, [&create] { return create->finished(); }));
    const auto read = run(std::make_shared<Jobs::ReadAccounts>());
    ASSERT_EQ(read->listData.size(), 1u);
    EXPECT_EQ(read->listData[0]->name, "Queued");
}

TEST_F(JobsTest, ClientConfigurationsClampTheirNumbers) {
    createTables(false);
    auto c = std::make_shared<Jobs::ClientConfig>();
    c->version = -5;
    c->id = 12;
    c->name = "Config";
    c->data = "AAAA";
    EXPECT_EQ(run(std::make_shared<Jobs::CreateClientConfig>(c, 15))->returnRowid, 1);
    c->version = 6;
    c->data = "BBBB";
    run(std::make_shared<Jobs::UpdateClientConfig>(c, 16));
    // Written as plain SQL to get numbers into the file that the record cannot hold. On reading,
    // 70000 becomes 32767 and -70000 becomes -32768, the ends of the signed 16-bit range; dropping
    // the upper bits would have given 4464 and -4464. The NULL name is read as an empty text.
    ASSERT_TRUE(db->executeNonSelect("INSERT INTO ClientConfig VALUES (70000, -70000, NULL, NULL);"));
    const auto read = run(std::make_shared<Jobs::ReadClientConfig>(14));
    ASSERT_EQ(read->listData.size(), 2u);
    EXPECT_EQ(read->listData[0]->version, 6);
    EXPECT_EQ(read->listData[0]->id, 12);
    EXPECT_EQ(read->listData[0]->data, "BBBB");
    EXPECT_EQ(read->listData[1]->version, 32767);
    EXPECT_EQ(read->listData[1]->id, -32768);
    EXPECT_EQ(read->listData[1]->name, "");
}

TEST_F(JobsTest, KeyValuesInsertTheKeyWithAnEmptyValueAndReadPerAccount) {
    createTables(false);
    auto device = std::make_shared<Jobs::KeyValue>();
    device->key = "Main_base_level_test";
    device->value = "not written";
    // The second argument chooses the table: with 0 the key goes to the device settings, with an
    // account id to the user settings under that account. The record's value is left out of the
    // insert and reaches the file only with an update.
    auto create = run(std::make_shared<Jobs::CreateKeyValue>(device, 0));
    ASSERT_GT(create->returnRowid, 0);
    auto user = std::make_shared<Jobs::KeyValue>();
    user->key = "UserKey";
    run(std::make_shared<Jobs::CreateKeyValue>(user, 42));
    // The same record under a second account: the table then holds UserKey twice, once for 42 and
    // once for 43.
    run(std::make_shared<Jobs::CreateKeyValue>(user, 43));

    const auto deviceRows = run(std::make_shared<Jobs::ReadKeyValue>(Jobs::KeyValue::tableKeyValDevice, 0));
    ASSERT_EQ(deviceRows->listData.size(), 1u);
    EXPECT_EQ(deviceRows->listData[0]->key, "Main_base_level_test");
    EXPECT_EQ(deviceRows->listData[0]->value, "");
    const auto userRows = run(std::make_shared<Jobs::ReadKeyValue>(Jobs::KeyValue::tableKeyValUser, 43));
    // One row and not two, so the read keeps to the account it was given.
    ASSERT_EQ(userRows->listData.size(), 1u);
    EXPECT_EQ(userRows->listData[0]->key, "UserKey");

    // As with accounts, the record needs the rowid from the insert before an update can find its
    // row.
    device->rowid = create->returnRowid;
    device->value = "5";
    run(std::make_shared<Jobs::UpdateKeyValue>(device, Jobs::KeyValue::tableKeyValDevice));
    EXPECT_EQ(run(std::make_shared<Jobs::ReadKeyValue>(Jobs::KeyValue::tableKeyValDevice, 0))->listData[0]->value, "5");

    // only the two table names ever become part of a statement
    auto other = std::make_shared<Jobs::ReadKeyValue>("Accounts; DROP TABLE Accounts", 0);
    EXPECT_FALSE(db->executeSelect(other, true));
    // A name that is not one of the two tables ends the job with the same code as a statement that
    // SQLite cannot prepare, and nothing has run by then.
    EXPECT_EQ(other->done.load(), Done::PrepareFailed);
    auto otherUpdate = std::make_shared<Jobs::UpdateKeyValue>(device, "Accounts");
    EXPECT_FALSE(db->executeNonSelect(otherUpdate, true));
    EXPECT_EQ(otherUpdate->done.load(), Done::PrepareFailed);
}

TEST_F(JobsTest, ItemStatsAndSavesRoundTrip) {
    createTables(true);
    // Type, level and points in this order. The row for account 8 is there to show that the update
    // and the read for account 7 leave other accounts out.
    auto stats = std::make_shared<Jobs::ItemStats>(GT::Character_Bear, 2, 30);
    run(std::make_shared<Jobs::CreateItemStats>(7, stats));
    run(std::make_shared<Jobs::CreateItemStats>(8, std::make_shared<Jobs::ItemStats>(GT::Enemy_Hunter, 1, 1)));
    stats->upgradePoints = 31;
    stats->levelIndex = 3;
    run(std::make_shared<Jobs::UpdateItemStats>(7, stats));
    const auto itemRows = run(std::make_shared<Jobs::ReadItemStats>(7));
    ASSERT_EQ(itemRows->listData.size(), 1u);
    EXPECT_EQ(itemRows->listData[0]->globalType, GT::Character_Bear);
    EXPECT_EQ(itemRows->listData[0]->levelIndex, 3);
    EXPECT_EQ(itemRows->listData[0]->upgradePoints, 31);

    run(std::make_shared<Jobs::UpdateCharacterSave>(1, 4));
    // Writes the same character again: 5 replaces 4, and the read below finds one row.
    run(std::make_shared<Jobs::UpdateCharacterSave>(1, 5));
    run(std::make_shared<Jobs::UpdateVehicleSave>(2, 6));
    run(std::make_shared<Jobs::UpdateIntValue>(16, -9));
    const auto characters = run(std::make_shared<Jobs::ReadCharacterSaves>());
    ASSERT_EQ(characters->listData.size(), 1u);
    EXPECT_EQ(characters->listData[0].globalType, GT(1));
    EXPECT_EQ(characters->listData[0].value, 5);
    // The table has no column for value2, so it stays 0 in what is read.
    EXPECT_EQ(characters->listData[0].value2, 0);
    const auto vehicles = run(std::make_shared<Jobs::ReadVehicleSaves>());
    ASSERT_EQ(vehicles->listData.size(), 1u);
    EXPECT_EQ(vehicles->listData[0].value, 6);
    EXPECT_TRUE(vehicles->listData[0].listAbilities.empty());
    const auto ints = run(std::make_shared<Jobs::ReadIntValues>());
    ASSERT_EQ(ints->listData.size(), 1u);
    EXPECT_EQ(ints->listData[0].index, 16);
    EXPECT_EQ(ints->listData[0].value, -9);

    run(std::make_shared<Jobs::UpdateCharacterAbility>(5, 7, 2));
    run(std::make_shared<Jobs::UpdateCharacterAbility>(5, 9, 1));
    run(std::make_shared<Jobs::UpdateCharacterAbility>(6, 7, 3));
    // The three rows come back grouped by character: 5 holds ability 7 at level 2 and ability 9 at
    // level 1, and 6 holds ability 7 at level 3. Ability 7 under both characters shows that the
    // groups do not mix.
    auto abilities = run(std::make_shared<Jobs::ReadCharacterAbility>());
    ASSERT_EQ(abilities->dict.size(), 2u);
    ASSERT_EQ(abilities->dict[GT(5)].size(), 2u);
    EXPECT_EQ(abilities->dict[GT(5)][0].globalType, GT(7));
    EXPECT_EQ(abilities->dict[GT(5)][0].value, 2);
    EXPECT_EQ(abilities->dict[GT(5)][1].globalType, GT(9));
    ASSERT_EQ(abilities->dict[GT(6)].size(), 1u);
    EXPECT_EQ(abilities->dict[GT(6)][0].value, 3);
    run(std::make_shared<Jobs::ClearCharacterAbilities>(5));
    // Clearing character 5 removes both of its abilities, and its group with them; only the group
    // of character 6 is left.
    EXPECT_EQ(run(std::make_shared<Jobs::ReadCharacterAbility>())->dict.size(), 1u);
}

TEST_F(JobsTest, StatementsOnTablesTheFileDoesNotHaveFailAtPrepare) {
    // The save tables are left out on purpose, so preparing each of the statements below fails for
    // want of a table.
    createTables(false);
    const JobPtr jobs[] = {std::make_shared<Jobs::ReadCharacterSaves>(),  std::make_shared<Jobs::UpdateCharacterSave>(1, 1),
                           std::make_shared<Jobs::ReadVehicleSaves>(),    std::make_shared<Jobs::UpdateVehicleSave>(1, 1),
                           std::make_shared<Jobs::ReadIntValues>(),       std::make_shared<Jobs::UpdateIntValue>(1, 1),
                           std::make_shared<Jobs::ReadCharacterAbility>(), std::make_shared<Jobs::UpdateCharacterAbility>(1, 1, 1),
                           std::make_shared<Jobs::ClearCharacterAbilities>(1)};
    // runAsync() goes on only after the job's callback has run, so this also checks that a job
    // which never got past prepare is handed back to the main thread. The worker has to survive
    // each failure to take the next job.
    for (const JobPtr& job : jobs) runAsync(job);
    for (const JobPtr& job : jobs) EXPECT_EQ(job->done.load(), Done::PrepareFailed) << job->getStatement();
}

}  // namespace
