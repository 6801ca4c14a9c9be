/*
 * Drives the game's database through whole starts and stops on a real SQLite file and compares the
 * objects in memory with the rows on disk. A start makes a component and runs its two load
 * routines to the end; changes are then queued as jobs, and settle() runs frames until the queue
 * is done. The rows() and exec() helpers open connections of their own, so a test can plant or
 * inspect what the file holds, whatever the component remembers. Main::account is shared by the
 * whole process, so the fixture clears it before and after each test. Some tests make the file
 * unopenable, read-only or full and check what is left.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/playerdata/DB.h"
#include "game/playerdata/Database.h"
#include "game/progression/ItemAsset.h"
#include "tests/game/playerdata/DatabaseFixture.h"

using namespace dbtest;
using GT = Gval::GLOBALTYPE;
using Key = Database::KeyValueDevice;

namespace {

// The game's database on the harness's data folder; restart() stops it and makes a new one on the
// same folder, as the next start of the application would.
class DatabaseTest : public ::testing::Test {
protected:
    // The account is cleared before anything else: one left by an earlier test would pass for one
    // that the start-up under test had loaded.
    void SetUp() override {
        Main::account.reset();
        testsupport::Harness::Options o;
        o.boot = boot;
        h = std::make_unique<testsupport::Harness>(o);
        // these tests run the database themselves: the start scene's own start-up stays out
        if (Loading::instance) engine::destroyImmediate(Loading::instance->gameObject());
        // The folder comes from the harness, so the path can only be built once the harness
        // exists.
        path = h->dataDir() + "/db.sqlite";
    }
    // The order matters: the component is destroyed while the engine it lives in still runs, and
    // only then does the harness go.
    void TearDown() override {
        stop();
        h.reset();
        Main::account.reset();
    }

    // Adds the component without running any load, so that a test can run load1() on its own.
    Database* create() {
        engine::GameObject* go = engine::GameObject::create("db");
        db = go->addComponent<Database>();
        return db;
    }
    // Runs frames until the routine has ended, for at most the 20 seconds waitFor() allows by
    // default. The ASSERT leaves only this helper: after a timeout the test counts as failed, but
    // the caller goes on.
    void runRoutine(engine::Routine routine) {
        engine::RoutineHandle handle = db->startRoutine(std::move(routine));
        ASSERT_TRUE(waitFor(*h, [&handle] { return !handle.running(); }));
    }
    // The start-up's two loads.
    void startUp() {
        // The order is fixed. After load1() alone the file has its tables and the Version row and
        // the client configurations are listed; the other device settings only appear once load2()
        // has run.
        create();
        runRoutine(db->load1());
        runRoutine(db->load2());
    }
    // May be called twice: db is cleared because the component dies with its game object, and
    // TearDown() calls this again after tests that have already stopped the database.
    void stop() {
        if (!db) return;
        engine::destroyImmediate(db->gameObject());
        db = nullptr;
    }
    // Main::account is not cleared here, so after a restart it is up to the load to replace the
    // old account.
    void restart() {
        stop();
        startUp();
    }
    // Reads the file directly, outside the engine.
    std::vector<SQLite::Row> rows(const std::string& select) {
        // ASSERT macros return without a value, so a function that returns rows has to use EXPECT
        // and carry on after a failure. Callers that index the result by number therefore check
        // its size first.
        SQLite s;
        std::vector<SQLite::Row> out;
        EXPECT_TRUE(s.open(path));
        EXPECT_TRUE(s.executeSelect(select, s.noBinds, out)) << select;
        return out;
    }
    // Called before the first start, this also brings the file into being, which is how the tests
    // plant an older or incomplete database.
    void exec(const std::string& statement) {
        SQLite s;
        ASSERT_TRUE(s.open(path));
        ASSERT_TRUE(s.executeNonSelect(statement)) << statement;
    }
    // Waits until everything queued has run (with short pauses between passes).
    void settle() {
        // The start-up leaves the pause between passes at 500 ms; 1 ms keeps the wait short. The
        // value belongs to this component, so one made by restart() begins again with its own.
        db->setThreadSleepMillis(1);
        ASSERT_TRUE(waitFor(*h, [this] { return db->allJobsDone(); }));
    }
    // Makes cells comparable whatever their type: the integer 1 and the text "1" both give "1". A
    // value that is neither text nor integer gives the marker, so it cannot be mistaken for an
    // empty text.
    static std::string text(const SQLite::Value& v) {
        if (const auto* s = std::get_if<std::string>(&v)) return *s;
        if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
        return "<none>";
    }

    bool boot = false;
    std::unique_ptr<testsupport::Harness> h;
    std::string path;
    Database* db = nullptr;
};

// With the game's start scene, for the frame controller's item operations.
class DatabaseWithMainTest : public DatabaseTest {
protected:
    // The flag has to be set in the constructor: gtest builds the fixture first and then calls
    // SetUp(), which copies the flag into the harness options.
    DatabaseWithMainTest() { boot = true; }
};

TEST_F(DatabaseTest, FirstStartCreatesTheSchemaAndAnAnonymousAccount) {
    startUp();
    EXPECT_EQ(db->filepath(), path);
    EXPECT_FALSE(db->openFailed());
    EXPECT_EQ(db->threadSleepMillis(), 500);
    EXPECT_TRUE(db->listClientconfig.empty());

    const auto tables = rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;");
    std::vector<std::string> names;
    for (const auto& r : tables) names.push_back(text(r[0]));
    EXPECT_EQ(names, (std::vector<std::string>{"Accounts", "ClientConfig", "ItemStats", "KeyValDevice", "KeyValUser",
                                                "SaveData"}));
    // Ordering by rowid shows the order of insertion: the version comes first, then the selected
    // account, then the remaining key.
    const auto device = rows("SELECT key, value FROM KeyValDevice ORDER BY rowid;");
    ASSERT_EQ(device.size(), 3u);
    EXPECT_EQ(text(device[0][0]) + "=" + text(device[0][1]), "Version=1");
    EXPECT_EQ(text(device[1][0]) + "=" + text(device[1][1]), "SelectedAccount=1");
    EXPECT_EQ(text(device[2][0]) + "=" + text(device[2][1]), "Main_base_level_test=");

    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->name, "ANONYMOUS_01");
    EXPECT_EQ(Main::account->password, "");
    EXPECT_EQ(Main::account->accountId, 1);
    EXPECT_EQ(Main::account->rowid, 1);
    ASSERT_EQ(db->listAccounts.size(), 1u);
    // This compares pointers: the current account is the listed object itself and not a copy, so a
    // change made through one is seen through the other.
    EXPECT_EQ(db->listAccounts[0], Main::account);
    ASSERT_TRUE(db->settingsDevice);
    EXPECT_EQ(db->settingsDevice->get(int(Key::SelectedAccount)), "1");
    EXPECT_GT(db->settingsDevice->getInstance(int(Key::Main_base_level_test))->rowid, 0);

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions. 0600 lets only the owner read
    // and write the file, which also holds the account passwords.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DatabaseTest, AccountsAndDeviceSettingsSurviveARestart) {
    startUp();
    auto second = std::make_shared<Jobs::AccountData>();
    second->name = "Rider";
    second->password = "s3cret-pass";
    second->accountId = 4242;
    db->createAccount(second);
    // The setting names an account by its accountId and not by its rowid: 4242 picks the second
    // row after the restart.
    db->settingsDevice->set(int(Key::SelectedAccount), "4242");
    db->settingsDevice->set(int(Key::Main_base_level_test), "7");
    EXPECT_EQ(db->settingsDevice->numChanged(), 2);
    // saveChanged() resets the count of changes itself, before any of its jobs has run. The list
    // it returns must therefore be queued, or the two changed values would stay in memory only.
    // The four jobs go to the worker as one list.
    const auto save = db->settingsDevice->saveChanged();
    EXPECT_EQ(save.size(), 4u);
    EXPECT_EQ(db->settingsDevice->numChanged(), 0);
    db->executeAsync(save);
    settle();
    // Row 1 is the anonymous account of the first start, so the new one must lie above it. The
    // rowid reaches the record only after the insert has run, hence the settle() before.
    EXPECT_GT(second->rowid, 1);

    restart();
    ASSERT_EQ(db->listAccounts.size(), 2u);
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->accountId, 4242);
    EXPECT_EQ(Main::account->name, "Rider");
    EXPECT_EQ(Main::account->password, "s3cret-pass");
    EXPECT_EQ(db->settingsDevice->get(int(Key::Main_base_level_test)), "7");
    // the second start creates nothing and adds no key
    EXPECT_EQ(rows("SELECT key FROM KeyValDevice;").size(), 3u);
    // The harness outlives the restart, so its log covers both starts, the one that stored the
    // password and the one that loaded it.
    for (const auto& line : h->logs()) EXPECT_EQ(line.text.find("s3cret-pass"), std::string::npos) << line.text;
}

TEST_F(DatabaseTest, TheSelectedAccountValueChoosesTheAccount) {
    struct Case {
        const char* selected;
        int64_t expectedId;
    };
    // "7" finds account 7, and so does " 7 ", as blanks around the number do not count. "abc" is
    // no number and "99" belongs to no account: both fall back to account 5, the first row
    // inserted below.
    const Case cases[] = {{"7", 7}, {"abc", 5}, {"", 5}, {"99", 5}, {" 7 ", 7}};
    for (const Case& c : cases) {
        // This start only makes sure the tables exist. It is stopped again before the rows are
        // replaced, so no running component holds the old accounts while the file changes under
        // it. The file itself is kept from case to case.
        startUp();
        stop();
        exec("DELETE FROM Accounts;");
        exec("INSERT INTO Accounts (name, password, accountId) VALUES ('five', '', 5), ('seven', '', 7);");
        exec(std::string("UPDATE KeyValDevice SET value = '") + c.selected + "' WHERE key = 'SelectedAccount';");
        startUp();
        ASSERT_TRUE(Main::account) << c.selected;
        EXPECT_EQ(Main::account->accountId, c.expectedId) << c.selected;
        stop();
    }
}

TEST_F(DatabaseTest, AStoredVersionIsNeverCreatedAgain) {
    // a negative version: no creation step runs, the client configurations still load
    exec("CREATE TABLE KeyValDevice (key TEXT, value TEXT);");
    exec("INSERT INTO KeyValDevice (key, value) VALUES ('Version', '-3');");
    exec("CREATE TABLE ClientConfig(version INT, id INT, name TEXT, data TEXT);");
    exec("INSERT INTO ClientConfig VALUES (70000, 2, 'Shop', 'QUJD');");
    create();
    runRoutine(db->load1());
    ASSERT_EQ(db->listClientconfig.size(), 1u);
    // 70000 does not fit a signed 16-bit number and is held at the largest one. Cutting off the
    // upper bits would have given 70000 - 65536 = 4464 instead.
    EXPECT_EQ(db->listClientconfig[0]->version, 32767);
    EXPECT_EQ(db->listClientconfig[0]->name, "Shop");
    EXPECT_EQ(db->listClientconfig[0]->data, "QUJD");
    EXPECT_TRUE(rows("SELECT name FROM sqlite_master WHERE name = 'Accounts';").empty());

    // a table without a version row: the creation fails as a whole, then the missing tables and
    // the version row are added, and the next start reads version 1
    stop();
    // Only the rows go; the table itself stays and is in the way when the creation tries to make
    // it again.
    exec("DELETE FROM KeyValDevice;");
    create();
    runRoutine(db->load1());
    EXPECT_EQ(rows("SELECT name FROM sqlite_master WHERE name = 'Accounts';").size(), 1u);
    const auto device = rows("SELECT key, value FROM KeyValDevice;");
    // One row only, because load2(), after which the other keys are present, is not run here.
    ASSERT_EQ(device.size(), 1u);
    EXPECT_EQ(text(device[0][0]) + "=" + text(device[0][1]), "Version=1");
    // The configuration planted at the top is still there, so adding the missing tables has left
    // the existing ones alone.
    EXPECT_EQ(db->listClientconfig.size(), 1u);
}

TEST_F(DatabaseTest, AFileThatLacksTablesIsCompletedAndKeepsItsRows) {
    // version 1 and an account, but no client configurations, user settings or saved progress
    exec("CREATE TABLE KeyValDevice (key TEXT, value TEXT);");
    exec("INSERT INTO KeyValDevice (key, value) VALUES ('Version', '1'), ('SelectedAccount', '42');");
    exec("CREATE TABLE Accounts (name TEXT, password TEXT, accountId BIGINT);");
    exec("INSERT INTO Accounts VALUES ('Kept', 'secret', 42);");
    startUp();
    for (const char* table : {"ClientConfig", "KeyValUser", "ItemStats", "SaveData"}) {
        EXPECT_EQ(rows(std::string("SELECT name FROM sqlite_master WHERE name = '") + table + "';").size(), 1u)
            << table;
    }
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->name, "Kept");
    // The stored account is enough: no anonymous one is added beside it.
    EXPECT_EQ(rows("SELECT rowid FROM Accounts;").size(), 1u);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

TEST_F(DatabaseTest, AccountRowsThatCannotBeReadLeaveAnAccountInMemoryAndSaySoOnce) {
    exec("CREATE TABLE KeyValDevice (key TEXT, value TEXT);");
    exec("INSERT INTO KeyValDevice (key, value) VALUES ('Version', '1'), ('SelectedAccount', '1');");
    exec("CREATE TABLE Accounts (nick TEXT);");  // not the columns the game reads
    exec("INSERT INTO Accounts VALUES ('someone');");
    startUp();
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->name, "ANONYMOUS_01");
    EXPECT_EQ(Main::account->accountId, 1);
    ASSERT_EQ(db->listAccounts.size(), 1u);
    // The two counts belong together: one error has the expected text, and one is also the total,
    // so the unreadable table causes no second message from a later step.
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "cannot be read"), 1);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 1);
    // nothing was written over the rows it could not read
    const auto stored = rows("SELECT nick FROM Accounts;");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(text(stored[0][0]), "someone");
}

TEST_F(DatabaseTest, AnAccountUpdateOfNoRowFailsAndTheAccountIsInsertedInstead) {
    startUp();
    auto unsaved = std::make_shared<Jobs::AccountData>();
    unsaved->rowid = -1;  // its insert failed earlier
    unsaved->name = "Registered";
    unsaved->accountId = 777;
    // Queued directly, the job fails and nothing more happens. It is updateAccount() further down
    // that answers the same failure with an insert.
    auto direct = std::make_shared<Jobs::UpdateAccount>(unsaved);
    db->executeAsync(direct);
    ASSERT_TRUE(waitFor(*h, [&direct] { return direct->finished(); }));
    // To SQLite an UPDATE that matches no row is a success. The job's own check of the result
    // turns it into CustomCheckFailed, and that is how a missing row gets noticed.
    EXPECT_EQ(direct->done.load(), Done::CustomCheckFailed);

    auto update = db->updateAccount(unsaved);
    settle();
    // The update keeps its failure code even though the account is stored in the end. Success
    // shows in the rowid, which goes from -1 to a positive number once the insert has run.
    EXPECT_EQ(update->done.load(), Done::CustomCheckFailed);
    EXPECT_GT(unsaved->rowid, 0);
    // an update of an existing row is Done
    unsaved->name = "Renamed";
    auto again = db->updateAccount(unsaved);
    settle();
    EXPECT_EQ(again->done.load(), Done::Done);

    restart();
    const auto stored = rows("SELECT name, accountId FROM Accounts WHERE accountId = 777;");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(text(stored[0][0]), "Renamed");
}

TEST_F(DatabaseTest, TwoUpdatesOfAnAccountWithoutARowInsertItOnce) {
    startUp();
    auto account = std::make_shared<Jobs::AccountData>();
    account->name = "First";
    account->accountId = 900;
    // No frame runs between the two calls, so the callback of the first update cannot have run
    // when the second is queued. Both updates find no row, and still only one insert may follow.
    auto first = db->updateAccount(account);
    account->password = "later";
    auto second = db->updateAccount(account);
    settle();
    EXPECT_EQ(first->done.load(), Done::CustomCheckFailed);
    EXPECT_EQ(second->done.load(), Done::CustomCheckFailed);
    EXPECT_GT(account->rowid, 0);
    EXPECT_EQ(std::count(db->listAccounts.begin(), db->listAccounts.end(), account), 1);
    const auto stored = rows("SELECT name, password FROM Accounts WHERE accountId = 900;");
    ASSERT_EQ(stored.size(), 1u);
    // The first update was queued while the password was still empty. The stored row must show the
    // newer state of the account, not the one from the first call.
    EXPECT_EQ(text(stored[0][1]), "later");
}

TEST_F(DatabaseWithMainTest, UpgradePointsSurviveARestart) {
    startUp();
    // Two additions to one item: 5 + 7 = 12 points at level 0, kept in a single row, as the row
    // count after the restart shows.
    DB::addUpgradePointsForItem(GT::Character_Bear, 5);
    DB::addUpgradePointsForItem(GT::Character_Bear, 7);
    auto item = std::make_shared<ItemAsset>();
    item->globalType = GT::Enemy_Hunter;
    ASSERT_TRUE(Main::instance);
    Main::instance->addNewItem(item);
    ASSERT_TRUE(item->databaseValues);
    EXPECT_EQ(item->databaseValues->upgradePoints, 1);
    // The item and the lookup share one object, so points added later through either are seen by
    // both.
    EXPECT_EQ(item->databaseValues, DB::getItemStats(GT::Enemy_Hunter));
    // Starting at -1 proves that the call writes both outputs, since neither expected value is -1.
    int level = -1, points = -1;
    ASSERT_TRUE(DB::getItemStats(GT::Character_Bear, level, points));
    EXPECT_EQ(points, 12);
    EXPECT_EQ(level, 0);
    settle();

    restart();
    ASSERT_TRUE(DB::getItemStats(GT::Character_Bear, level, points));
    EXPECT_EQ(points, 12);
    ASSERT_TRUE(DB::getItemStats(GT::Enemy_Hunter));
    EXPECT_EQ(DB::getItemStats(GT::Enemy_Hunter)->upgradePoints, 1);
    // An item without stats returns false and also sets both outputs to 0, so the 12 from the call
    // before does not linger.
    EXPECT_FALSE(DB::getItemStats(GT::None, level, points));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(points, 0);
    // One row for each of the two items, the bear and the hunter.
    EXPECT_EQ(rows("SELECT accountId FROM ItemStats;").size(), 2u);
    const auto unlocked = DB::getItemStats_HACKUNLOCKED(GT::Character_Bear);
    EXPECT_EQ(unlocked->upgradePoints, 0);
    // The unlocked variant is an object of its own with 0 points, apart from the stored stats with
    // their 12.
    EXPECT_NE(unlocked, DB::getItemStats(GT::Character_Bear));
}

TEST_F(DatabaseTest, AFileThatCannotBeOpenedLeavesAnAnonymousAccountInMemory) {
    std::filesystem::create_directory(path);  // a folder where the file should be
    startUp();
    EXPECT_TRUE(db->openFailed());
    EXPECT_NE(db->openFailureReason().find("db.sqlite"), std::string::npos);
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->name, "ANONYMOUS_01");
    // A rowid of -1 marks an account that has no row in the file.
    EXPECT_EQ(Main::account->rowid, -1);
    EXPECT_EQ(db->threadSleepMillis(), 500);
    // Nothing may stay queued for a database that never opened, or code that waits for the jobs to
    // finish would wait for ever.
    EXPECT_TRUE(db->allJobsDone());
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);  // the start-up reports it, once
}

TEST_F(DatabaseTest, ClientConfigurationsAreFoundByExactNameAndStored) {
    startUp();
    auto shop = std::make_shared<Jobs::ClientConfig>();
    shop->rowid = -1;
    shop->version = 3;
    shop->id = 9;
    shop->name = "Shop";
    shop->data = "AAEC";
    db->createClientconfig(shop);
    EXPECT_EQ(db->findClientConfig("Shop"), shop);  // listed at once
    // The lookup tells upper from lower case.
    EXPECT_FALSE(db->findClientConfig("shop"));
    settle();
    EXPECT_GT(shop->rowid, 0);
    shop->version = 4;
    shop->data = "BBEC";
    db->updateClientconfig(shop);
    settle();

    restart();
    // One entry after the restart: the update has changed the stored row and not added a second
    // one.
    ASSERT_EQ(db->listClientconfig.size(), 1u);
    EXPECT_EQ(db->findClientConfig("Shop")->version, 4);
    EXPECT_EQ(db->findClientConfig("Shop")->data, "BBEC");
}

TEST(DatabaseFileTest, TheCandidateFileIsChosenByExistenceAgeAndWritability) {
    namespace fs = std::filesystem;
    const std::string dir = testsupport::makeTempDir("skidlark-dbfile");
    const std::string a = dir + "/a/db.sqlite", b = dir + "/b/db.sqlite";
    fs::create_directories(dir + "/a");
    fs::create_directories(dir + "/b");
    // Writes a file and sets its time back by the given number of seconds. The content is no
    // database, which does not matter here because the choice depends on the file system alone.
    const auto put = [](const std::string& p, int ageSeconds) {
        ASSERT_TRUE(engine::Files::writeAllText(p, "x"));
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    };
    const auto clear = [&] {
        fs::remove(a);
        fs::remove(b);
    };
    EXPECT_EQ(Database::chooseDatabaseFile(a, a), a);
    // neither exists: both writable gives b, and the probe leaves no file behind
    EXPECT_EQ(Database::chooseDatabaseFile(a, b), b);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(b));
    // The folder of the second path does not exist, so no file could be made there and the first
    // is taken. With neither folder present, as in the next line, the answer is a bare file name,
    // relative to the working folder.
    EXPECT_EQ(Database::chooseDatabaseFile(a, dir + "/missing/db.sqlite"), a);
    EXPECT_EQ(Database::chooseDatabaseFile(dir + "/missing/db.sqlite", dir + "/gone/db.sqlite"), "db.sqlite");
    put(a, 0);
    EXPECT_EQ(Database::chooseDatabaseFile(a, b), a);
    clear();
    put(b, 0);
    EXPECT_EQ(Database::chooseDatabaseFile(a, b), b);
    // With both present the later write decides: a is 100 seconds old and b is new, so b wins.
    // Once b is set back to 200 seconds, a wins.
    put(a, 100);
    EXPECT_EQ(Database::chooseDatabaseFile(a, b), b);  // b written later
    put(b, 200);
    EXPECT_EQ(Database::chooseDatabaseFile(a, b), a);
    // One reading of the clock serves both files; two calls could differ and there would be no
    // tie. A tie goes to a, whereas b is preferred when neither file exists.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(a, now);
    fs::last_write_time(b, now);
    EXPECT_EQ(Database::chooseDatabaseFile(a, b), a);  // the same instant
    fs::remove_all(dir);
}

// A folder that cannot be written: the stored progress is shown, a line says nothing will be
// stored, a write fails with the cause and the file keeps every row. As root no folder refuses a
// write, so the test then tells the connection that this one does.
TEST_F(DatabaseTest, ADatabaseInAFolderThatCannotBeWrittenIsOpenedReadOnlyAndLosesNothing) {
    startUp();
    settle();
    exec("UPDATE Accounts SET name = 'Stored_Player' WHERE rowid = 1;");
    stop();
    const std::string folder = h->dataDir();
    const bool root = ::geteuid() == 0;
    // With mode 0500 the owner may list and enter the folder but create nothing in it, and SQLite
    // needs to create a journal beside the file in order to write.
    if (root) SQLite::folderWritable = [](const std::string&) { return false; };
    else ::chmod(folder.c_str(), 0500);
    startUp();
    settle();
    auto write = std::make_shared<DatabaseBase::JobWriteDummy>("INSERT INTO Accounts VALUES ('Extra', '', 7);");
    db->executeAsync(write);
    settle();
    stop();
    // The folder or the hook is restored before the first ASSERT below. A failed ASSERT returns at
    // once and would leave the folder locked, or the static hook set for the tests that follow.
    if (root) SQLite::folderWritable = nullptr;
    else ::chmod(folder.c_str(), 0700);

    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->name, "Stored_Player") << "the stored account is shown";
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "lies in a folder that cannot be written: it is opened read-only; "
                                                       "the stored progress is shown and nothing will be stored"), 1);
    EXPECT_FALSE(write->succeeded());
    EXPECT_GE(h->countLogs(engine::LogLevel::Error, "failed: the database is read-only"), 1);
    const auto accounts = rows("SELECT name FROM Accounts;");
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(text(accounts[0][0]), "Stored_Player");
}

// A full disk, simulated by a page limit on the game's own connection (the library then fails
// every write that needs a new page as it does on a full disk): the store fails with that cause,
// said once, and what was stored before stays.
TEST_F(DatabaseTest, AStoreOnAFullDiskSaysSoOnceAndKeepsWhatWasStored) {
    startUp();
    settle();
    const auto pages = rows("PRAGMA page_count;");
    ASSERT_EQ(pages.size(), 1u);
    // The page limit holds for one connection only, so it has to be set through a job on the
    // game's own and not through exec(). With 8 pages in the file the limit becomes 8, and the
    // first write that needs a ninth fails.
    auto limit = std::make_shared<DatabaseBase::JobReadString>("PRAGMA max_page_count = " + text(pages[0][0]) + ";");
    db->executeAsync(limit);
    settle();
    std::vector<std::shared_ptr<DatabaseBase::JobWriteDummy>> stores;
    for (int i = 0; i < 3; ++i) {
        // 200000 bytes are more than three pages even at SQLite's largest page size of 65536, so
        // the blob cannot fit into space left in an existing page.
        stores.push_back(std::make_shared<DatabaseBase::JobWriteDummy>(
            "INSERT OR REPLACE INTO SaveData (accountId, data) VALUES (1, randomblob(200000));"));
        db->executeAsync(stores.back());
    }
    settle();
    for (const auto& store : stores) EXPECT_FALSE(store->succeeded());
    // Three failed stores, one message: the same cause is not logged again for each attempt.
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error, "failed: the disk is full (database or disk is full)"), 1);
    stop();
    EXPECT_EQ(rows("SELECT name FROM Accounts;").size(), 1u);
    EXPECT_TRUE(rows("SELECT accountId FROM SaveData;").empty());
}

}  // namespace
