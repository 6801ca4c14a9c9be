/*
 * Picks and opens the SQLite file, creates or completes its tables, and turns loads and stores
 * into jobs queued with executeAsync. Results come back through onDone callbacks or by polling
 * handedBack(), as the start-up routines do, so a job's fields are read only after it has come
 * back. load1 has to end before load2 starts, because load2 reads the tables load1 makes. Lists
 * and records in memory are shared with the jobs and usually change ahead of the file; a new row's
 * id reaches its record through a callback.
 */
#include "game/playerdata/Database.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/Tools.h"
#include "game/playerdata/LocalSave.h"

namespace {

// Joined to a folder in init; used alone, as a path relative to the working directory, when
// neither folder can be written.
const char* const databaseFileName = "db.sqlite";

// Every table the game uses. They are made anew (when missing) on every start, so that a file that
// lost some of them is completed, and files written at schema version 1 gain the item stats and the
// saved progress without a version change.
const char* const schemaTables[] = {
    "CREATE TABLE IF NOT EXISTS KeyValDevice (key TEXT, value TEXT);",
    "CREATE TABLE IF NOT EXISTS Accounts (name TEXT, password TEXT, accountId BIGINT);",
    "CREATE TABLE IF NOT EXISTS ClientConfig(version INT, id INT, name TEXT, data TEXT);",
    "CREATE TABLE IF NOT EXISTS KeyValUser (accountId BIGINT, key TEXT, value TEXT);",
    "CREATE TABLE IF NOT EXISTS ItemStats (accountId BIGINT, globalType INT, level INT, upgradePoints INT);",
    "CREATE TABLE IF NOT EXISTS SaveData (accountId BIGINT UNIQUE, data BLOB);",
};

// Takes a whole decimal number only: "42" and "+42" give 42, while "42x", an empty text and a
// number beyond 64 bits give none. The plus sign is stripped first because from_chars does not
// accept one.
std::optional<int64_t> parseInt64(std::string_view text) {
    text = engine::trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return value;
}

// Opens the path for writing, which creates the file; a file made empty by the probe is removed.
bool writable(const std::string& path) {
    // Without O_TRUNC an existing file keeps its content; a new one is readable and writable by
    // its owner only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    ::close(fd);
    // Size 0 means there is no content to lose. A failed lseek gives -1, which leaves the file in
    // place.
    if (size == 0) ::unlink(path.c_str());
    return true;
}

}  // namespace

// ---- the file ----

std::string Database::chooseDatabaseFile(const std::string& a, const std::string& b) {
    // An existing file beats a folder without one, so stored data is found again even if the other
    // folder is the preferred place for a new file.
    if (a == b) return b;
    const bool hasA = engine::Files::exists(a), hasB = engine::Files::exists(b);
    if (hasA && !hasB) return a;
    if (hasB && !hasA) return b;
    if (hasA && hasB) {
        const auto timeA = engine::Files::lastWriteTime(a), timeB = engine::Files::lastWriteTime(b);
        // b wins only when both times are known and its own is strictly later: 100 for a and 200
        // for b gives b, while equal times or an unreadable one give a.
        if (timeA && timeB && timeB.value > timeA.value) return b;
        return a;
    }
    const bool canA = writable(a), canB = writable(b);
    // With no file in either place b is preferred, and a is used only when b cannot be written.
    if (canB) return b;
    if (canA) return a;
    return databaseFileName;
}

void Database::init() {
    const std::string a = engine::Application::persistentDataPath() + "/" + databaseFileName;
    const std::string b = Tools::getPersistentDataPath() + "/" + databaseFileName;
    setFilepath(chooseDatabaseFile(a, b));
    listAccounts.clear();
    listClientconfig.clear();
    itemStatsDict.clear();
    // Published last, when the path is set and the caches are empty, so code going through
    // instance does not meet entries from before init.
    instance = this;
}

void Database::onApplicationQuit() {
    LocalSave::storeNow();
    DatabaseBase::onApplicationQuit();
}

// A further call with an open connection returns at once. A read-only open counts as success too,
// so the loads still run and show what is stored; only a failed open sets the start-up error.
bool Database::openDatabase() {
    if (db().isOpen()) return true;
    if (db().open(filepath())) {
        if (db().readOnly())
            engine::Log::warning("Database: '", filepath(), "' lies in a folder that cannot be written: it is opened read-only; "
                                 "the stored progress is shown and nothing will be stored");
        return true;
    }
    setStartupError(1);
    return false;
}

// ---- start-up ----

DatabaseBase::JobArray Database::updateToVersion1() {
    // The statements lack IF NOT EXISTS on purpose of the outcome: a table that is already there
    // makes its statement fail, and load1 sees that in the commit, the last job of the returned
    // array.
    JobArray t;
    t.push_back(begin());
    t.push_back(std::make_shared<JobWriteDummy>("CREATE TABLE KeyValDevice (key TEXT, value TEXT);"));
    t.push_back(std::make_shared<JobWriteDummy>("INSERT INTO KeyValDevice (key, value) VALUES('Version', '1');"));
    // The value matches accountId 1, which load2 gives the anonymous account it makes when the
    // table of accounts is empty.
    t.push_back(
        std::make_shared<JobWriteDummy>("INSERT INTO KeyValDevice (key, value) VALUES('SelectedAccount', '1');"));
    t.push_back(std::make_shared<JobWriteDummy>("CREATE TABLE Accounts (name TEXT, password TEXT, accountId BIGINT);"));
    t.push_back(
        std::make_shared<JobWriteDummy>("CREATE TABLE ClientConfig(version INT, id INT, name TEXT, data TEXT);"));
    t.push_back(std::make_shared<JobWriteDummy>("CREATE TABLE KeyValUser (accountId BIGINT, key TEXT, value TEXT);"));
    t.push_back(commit());
    executeAsync(t);
    return t;
}

engine::Routine Database::load1() {
    // Shortens the thread's sleep to 1 ms while the start-up waits on one job after another; load2
    // sets it to 500 when the queue is idle.
    setThreadSleepMillis(1);
    std::function<bool()> opened = [this] { return startupDone(); };
    co_await engine::waitUntil(opened);

    int32_t version = 0;
    // Asks SQLite's own catalogue first, since a SELECT on KeyValDevice would be an error in a new
    // file. If the table is absent, version stays 0 and the creation below runs.
    auto probe = std::make_shared<JobReadString>(
        "SELECT name FROM sqlite_master WHERE type='table' AND name='KeyValDevice';");
    executeAsync(probe);
    std::function<bool()> probed = [probe] { return probe->handedBack(); };
    co_await engine::waitUntil(probed);
    if (probe->succeeded() && probe->value == "KeyValDevice") {
        auto stored = std::make_shared<JobReadString>("SELECT value FROM KeyValDevice WHERE key='Version';");
        executeAsync(stored);
        std::function<bool()> read = [stored] { return stored->handedBack(); };
        co_await engine::waitUntil(read);
        // A missing or non-numeric version counts as 0 and leads to the creation below; a stored
        // "1" skips it.
        if (stored->succeeded()) version = engine::parseInt(stored->value).value_or(0);
    }

    // A negative version is left alone; a failed creation is tried again at the next start.
    bool created = true;
    // The body runs at most once: success sets version to 1, and failure breaks out with version
    // still 0, which lets the completing step below run as well.
    while (version == 0) {
        const JobArray schema = updateToVersion1();
        const JobPtr last = schema.back();
        std::function<bool()> ran = [last] { return last->handedBack(); };
        co_await engine::waitUntil(ran);
        if (!last->succeeded()) {
            created = false;
            break;
        }
        version = 1;
    }
    // Completes a file that lacks some of the tables (the creation above fails as a whole on a file
    // that has some of them); a version row that is missing altogether is the one just completed.
    if (version >= 0) {
        // This also follows a successful creation, since updateToVersion1 makes neither ItemStats
        // nor SaveData. Tables that exist are left as they are by IF NOT EXISTS.
        JobArray t{begin()};
        for (const char* table : schemaTables) t.push_back(std::make_shared<JobWriteDummy>(table));
        // A file with KeyValDevice but no Version row ends up here, because creating that table
        // again fails. Without the insert its version would read as 0 at each start; the NOT
        // EXISTS test prevents a second Version row.
        if (!created) {
            t.push_back(std::make_shared<JobWriteDummy>(
                "INSERT INTO KeyValDevice (key, value) SELECT 'Version', '1' WHERE NOT EXISTS "
                "(SELECT 1 FROM KeyValDevice WHERE key = 'Version');"));
        }
        t.push_back(commit());
        executeAsync(t);
    }

    const auto configs = loadClientConfigs();
    std::function<bool()> loaded = [configs] { return configs->handedBack(); };
    co_await engine::waitUntil(loaded);
}

engine::Routine Database::load2() {
    auto keyValues = std::make_shared<Jobs::ReadKeyValue>(Jobs::KeyValue::tableKeyValDevice, 0);
    executeAsync(keyValues);
    const auto accounts = loadAccounts();
    // Both reads are queued before the one wait. listAccounts is filled by the accounts job's
    // onDone, so the steps below rely on that callback having run once handedBack() is true.
    std::function<bool()> read = [keyValues, accounts] { return keyValues->handedBack() && accounts->handedBack(); };
    co_await engine::waitUntil(read);
    // Account rows that cannot be read in a file that opened: said once, and the game plays on
    // with an account in memory that nothing stores, as for a file that cannot be opened.
    const bool accountsUnreadable = !openFailed() && !accounts->succeeded();
    if (accountsUnreadable) {
        engine::Log::error("Database: the accounts in '", filepath(), "' cannot be read (",
                           engine::enumName(accounts->done.load()),
                           "); the game goes on with an anonymous account that is not stored");
        // JobDone_ReadAccounts copies the rows whatever the outcome. Rows from a read that broke
        // off are dropped here, or the first branch below would select one of them.
        listAccounts.clear();
    }

    settingsDevice = std::make_shared<SettingSave>(0, keyValues->listData);
    // After a fresh creation Version and SelectedAccount have rows, so only Main_base_level_test
    // is inserted. The list is empty when all keys are stored, and then no transaction is queued.
    const JobArray missing = settingsDevice->addMissingKeysToDatabase();
    if (!missing.empty()) executeAsync(missing);

    if (!listAccounts.empty()) {
        const auto selected = settingsDevice->get(int(KeyValueDevice::SelectedAccount));
        // An empty or non-numeric setting becomes id 1, and selectAccount falls back to the first
        // listed account. With accounts 7 and 9 and the setting "x", id 1 matches neither and 7 is
        // selected.
        selectAccount(parseInt64(selected.value_or("")).value_or(1));
    } else if (accountsUnreadable) {
        auto anonymous = std::make_shared<Jobs::AccountData>();
        anonymous->name = "ANONYMOUS_01";
        anonymous->accountId = 1;
        AppState::account = anonymous;
        // Listed directly instead of through createAccount, which would queue an insert into the
        // table that could not be read.
        listAccounts.push_back(anonymous);
    } else {
        auto anonymous = std::make_shared<Jobs::AccountData>();
        anonymous->name = "ANONYMOUS_01";
        anonymous->accountId = 1;
        AppState::account = anonymous;
        createAccount(anonymous);
        const auto record = settingsDevice->getInstance(int(KeyValueDevice::SelectedAccount));
        // The value is set on the record itself, not through set(), so it is not marked changed;
        // the update queued next writes it. If the row was missing, its insert was queued earlier,
        // ahead of this update.
        record->value = std::to_string(anonymous->accountId);
        executeAsync(std::make_shared<Jobs::UpdateKeyValue>(record, Jobs::KeyValue::tableKeyValDevice));
    }
    // The selected account's item stats, so that what was stored in an earlier run is known.
    if (AppState::account) loadItemStats(AppState::account->accountId);

    // Waits for the whole queue and not just one job, because the callbacks of the jobs above
    // still set row ids and fill itemStatsDict.
    std::function<bool()> idle = [this] { return allJobsDone(); };
    co_await engine::waitUntil(idle);
    setThreadSleepMillis(500);
}

// ---- accounts ----

std::shared_ptr<Jobs::ReadAccounts> Database::loadAccounts(bool executeAutomatically) {
    // With executeAutomatically false the job is returned with its callback attached but not
    // queued; the caller then has to queue it. The other functions with this parameter work the
    // same way.
    auto job = std::make_shared<Jobs::ReadAccounts>();
    job->onDone = [this](const JobPtr& j) { JobDone_ReadAccounts(j); };
    if (executeAutomatically) executeAsync(job);
    return job;
}

std::shared_ptr<Jobs::CreateAccount> Database::createAccount(const std::shared_ptr<Jobs::AccountData>& account,
                                                             bool executeAutomatically) {
    auto job = std::make_shared<Jobs::CreateAccount>(account);
    job->onDone = [this](const JobPtr& j) { JobDone_CreateAccount(j); };
    listAccounts.push_back(account);
    if (executeAutomatically) {
        // Marked only when the insert is really queued: the mark is removed by its callback, and
        // one left behind would keep JobDone_UpdateAccount from ever inserting this account.
        // Marking comes before queuing so that the callback finds it.
        insertsPending_.insert(account.get());
        executeAsync(job);
    }
    return job;
}

std::shared_ptr<Jobs::UpdateAccount> Database::updateAccount(const std::shared_ptr<Jobs::AccountData>& account,
                                                             bool executeAutomatically) {
    auto job = std::make_shared<Jobs::UpdateAccount>(account);
    job->onDone = [this](const JobPtr& j) { JobDone_UpdateAccount(j); };
    if (executeAutomatically) executeAsync(job);
    return job;
}

// Unlike updateAccount this attaches no callback, so a failed update is not followed by an insert.
// JobDone_UpdateAccount depends on that to avoid starting itself again.
std::shared_ptr<Jobs::UpdateAccount> Database::saveAccount(const std::shared_ptr<Jobs::AccountData>& account,
                                                           bool executeAutomatically) {
    auto job = std::make_shared<Jobs::UpdateAccount>(account);
    if (executeAutomatically) executeAsync(job);
    return job;
}

void Database::selectAccount(int64_t accountId) {
    // With an empty list AppState::account keeps its present value; front() must not be called on
    // an empty vector.
    if (listAccounts.empty()) return;
    const auto it = std::find_if(listAccounts.begin(), listAccounts.end(),
                                 [accountId](const auto& a) { return a && a->accountId == accountId; });
    AppState::account = it != listAccounts.end() ? *it : listAccounts.front();
}

// Leaves listAccounts alone, since createAccount would list the account a second time.
void Database::insertAccount(const std::shared_ptr<Jobs::AccountData>& account) {
    auto job = std::make_shared<Jobs::CreateAccount>(account);
    job->onDone = [this](const JobPtr& j) { JobDone_CreateAccount(j); };
    insertsPending_.insert(account.get());
    executeAsync(job);
}

void Database::JobDone_ReadAccounts(const JobPtr& job) {
    // Replaces the whole list, so an account that exists only in memory drops out. load2 therefore
    // reads before it adds the anonymous one.
    listAccounts = static_cast<Jobs::ReadAccounts&>(*job).listData;
}

void Database::JobDone_CreateAccount(const JobPtr& job) {
    auto& create = static_cast<Jobs::CreateAccount&>(*job);
    if (create.d) {
        // The mark goes after a failed insert too. The row id is then not positive, so the next
        // update that finds no row can try the insert again.
        create.d->rowid = create.returnRowid;
        insertsPending_.erase(create.d.get());
    }
}

// Suppose three updates were queued before the row existed. The first to fail queues an insert and
// marks it pending, and the second sees the mark and stops. If the insert has returned row id 5 by
// the time the third is handled, that one is saved to row 5.
void Database::JobDone_UpdateAccount(const JobPtr& job) {
    // An account without a row (its insert failed or never ran) is stored by an insert.
    if (job->done.load() != JobDoneBase::CustomCheckFailed) return;
    const auto& account = static_cast<Jobs::UpdateAccount&>(*job).d;
    if (!account) return;
    if (std::find(listAccounts.begin(), listAccounts.end(), account) == listAccounts.end()) {
        listAccounts.push_back(account);
    }
    // Updates queued before the row existed fail one after the other: the account is inserted once.
    // One whose insert has come back meanwhile is written again, now to its row.
    if (account->rowid > 0) {
        saveAccount(account);
        return;
    }
    if (insertsPending_.count(account.get()) != 0) return;
    insertAccount(account);
}

// ---- item stats ----

std::shared_ptr<Jobs::ReadItemStats> Database::loadItemStats(int64_t accountId, bool executeAutomatically) {
    auto job = std::make_shared<Jobs::ReadItemStats>(accountId);
    job->onDone = [this](const JobPtr& j) { JobDone_ReadItemStats(j); };
    if (executeAutomatically) executeAsync(job);
    return job;
}

std::shared_ptr<Jobs::CreateItemStats> Database::createItemStats(int64_t accountId,
                                                                 const std::shared_ptr<Jobs::ItemStats>& stats,
                                                                 bool executeAutomatically) {
    auto job = std::make_shared<Jobs::CreateItemStats>(accountId, stats);
    // Entered before the job is queued, so lookups find the record at once. An earlier record of
    // the same kind is replaced in the map, though whoever holds it keeps it alive.
    if (stats) itemStatsDict[stats->globalType] = stats;
    if (executeAutomatically) executeAsync(job);
    return job;
}

std::shared_ptr<Jobs::UpdateItemStats> Database::updateItemStats(int64_t accountId,
                                                                 const std::shared_ptr<Jobs::ItemStats>& stats,
                                                                 bool executeAutomatically) {
    // No onDone is set; a caller that wants the outcome has to look at the returned job.
    auto job = std::make_shared<Jobs::UpdateItemStats>(accountId, stats);
    if (executeAutomatically) executeAsync(job);
    return job;
}

void Database::JobDone_ReadItemStats(const JobPtr& job) {
    // The map holds one account's stats at a time, so the previous entries go first, even when the
    // read brought no rows. Of two rows for one kind the later wins: 3 points, then 8, leaves 8.
    itemStatsDict.clear();
    for (const auto& row : static_cast<Jobs::ReadItemStats&>(*job).listData) itemStatsDict[row->globalType] = row;
}

// ---- saved progress ----

std::shared_ptr<Jobs::ReadSaveData> Database::loadSaveData(int64_t accountId) {
    // No callback here: the caller keeps the returned job, waits until it is handed back and takes
    // the block from it.
    auto job = std::make_shared<Jobs::ReadSaveData>(accountId);
    executeAsync(job);
    return job;
}

std::shared_ptr<Jobs::UpdateSaveData> Database::storeSaveData(int64_t accountId, std::vector<uint8_t> block,
                                                              StoreFinished finished) {
    auto job = std::make_shared<Jobs::UpdateSaveData>(accountId, std::move(block));
    // The callback runs after this function has returned, so it holds its own copy of finished. It
    // also uses this for the file path, which means the component has to outlive the job.
    job->onDone = [this, finished](const JobPtr& j) {
        // Empty on success; otherwise the quoted path and the outcome's name, as in "'db.sqlite':
        // CustomCheckFailed".
        const std::string why = j->succeeded() ? std::string()
                                               : "'" + filepath() + "': " + std::string(engine::enumName(j->done.load()));
        if (finished) {
            finished(j->succeeded(), why);
            return;
        }
        if (j->succeeded()) return;
        engine::Log::error("Database: the progress of account ", static_cast<Jobs::UpdateSaveData&>(*j).accountId(),
                           " could not be stored in ", why);
    };
    executeAsync(job);
    return job;
}

// ---- clearing ----

DatabaseBase::JobPtr Database::clearCharacterSaves(bool executeAutomatically) {
    JobPtr job = std::make_shared<JobWriteDummy>("DELETE FROM CharacterSave;");
    if (executeAutomatically) executeAsync(job);
    return job;
}

DatabaseBase::JobPtr Database::clearVehicleSaves(bool executeAutomatically) {
    JobPtr job = std::make_shared<JobWriteDummy>("DELETE FROM VehicleSave;");
    if (executeAutomatically) executeAsync(job);
    return job;
}

DatabaseBase::JobPtr Database::clearIntValues(bool executeAutomatically) {
    JobPtr job = std::make_shared<JobWriteDummy>("DELETE FROM IntValue;");
    if (executeAutomatically) executeAsync(job);
    return job;
}

// Static, since it needs nothing but the job; this lets SettingSave attach it without knowing a
// Database. The row id it stores is what makes addMissingKeysToDatabase pass over the record
// later.
void Database::JobDone_CreateKeyValue(const JobPtr& job) {
    auto& create = static_cast<Jobs::CreateKeyValue&>(*job);
    if (create.d) create.d->rowid = create.returnRowid;
}

// ---- device and account settings ----

Database::SettingSave::SettingSave(int64_t userID, const std::vector<std::shared_ptr<Jobs::KeyValue>>& rows)
    : userID(userID), max(userID == 0 ? int32_t(KeyValueDevice::COUNT) : int32_t(KeyValueUser::COUNT)) {
    // max counts the unused slot 0 as well: the device keys give 4 slots with 1 to 3 filled below,
    // and the account keys give only slot 0, so the loop does not run.
    values.resize(std::size_t(max));
    for (int i = 1; i < max; ++i) {
        const std::string name =
            userID == 0 ? engine::enumName(KeyValueDevice(i)) : engine::enumName(KeyValueUser(i));
        // Rows are found by the enum member's name, so members may be reordered, but renaming one
        // cuts it off from its stored value. Of several rows with the same key the first is taken.
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->key == name; });
        if (it != rows.end()) {
            values[std::size_t(i)] = *it;
        } else {
            // A key without a row still gets a record, so slots 1 to max - 1 are never left null
            // by the constructor. Its row id of 0 marks it as missing for
            // addMissingKeysToDatabase.
            auto record = std::make_shared<Jobs::KeyValue>();
            record->key = name;
            values[std::size_t(i)] = record;
        }
    }
}

const std::string& Database::SettingSave::table() const {
    return userID != 0 ? Jobs::KeyValue::tableKeyValUser : Jobs::KeyValue::tableKeyValDevice;
}

std::optional<std::string> Database::SettingSave::get(int index) const {
    // Passing this check is what allows the slot to be followed without a null test. For the
    // device keys 1 to 3 pass, while 0 and 4 give none.
    if (index < 1 || index >= max) return std::nullopt;
    return values[std::size_t(index)]->value;
}

// Hands out the shared record itself. Writing to its value directly changes the cache but sets no
// mark, so saveChanged would not pick it up.
std::shared_ptr<Jobs::KeyValue> Database::SettingSave::getInstance(int index) const {
    if (index < 1 || index >= max) return nullptr;
    return values[std::size_t(index)];
}

void Database::SettingSave::set(int index, const std::string& value) {
    if (index < 1 || index >= max) return;
    Jobs::KeyValue& record = *values[std::size_t(index)];
    record.value = value;
    // Counts records, not calls: setting the same key twice before a save leaves _numChanged at 1.
    // Storing an equal value marks the record too.
    if (record._changed == 0) {
        record._changed = 1;
        ++_numChanged;
    }
}

void Database::SettingSave::saveChanged(DatabaseBase::JobArray& out) {
    for (int i = 1; i < max; ++i) {
        const auto& record = values[std::size_t(i)];
        if (record->_changed == 0) continue;
        out.push_back(std::make_shared<Jobs::UpdateKeyValue>(record, table()));
        // The mark is cleared when the job is made, not when it has run, so each job in out has to
        // be queued; a dropped one is not made again until the next set() on that key.
        record->_changed = 0;
    }
    _numChanged = 0;
}

DatabaseBase::JobArray Database::SettingSave::saveChanged() {
    DatabaseBase::JobArray t;
    // begin and commit are added even when no record has changed, so this array is never empty,
    // unlike that of addMissingKeysToDatabase.
    t.push_back(DatabaseBase::begin());
    saveChanged(t);
    t.push_back(DatabaseBase::commit());
    return t;
}

DatabaseBase::JobArray Database::SettingSave::addMissingKeysToDatabase() {
    DatabaseBase::JobArray t;
    for (int i = 1; i < max; ++i) {
        const auto& record = values[std::size_t(i)];
        // The row id is filled in by the insert's callback. A second call before the jobs have
        // come back would therefore make the same inserts again.
        if (record->rowid != 0) continue;
        // begin is added only with the first missing key, so an empty array means that nothing is
        // missing. One missing key gives three jobs: begin, insert, commit.
        if (t.empty()) t.push_back(DatabaseBase::begin());
        auto job = std::make_shared<Jobs::CreateKeyValue>(record, userID);
        job->onDone = &Database::JobDone_CreateKeyValue;
        t.push_back(job);
    }
    if (!t.empty()) t.push_back(DatabaseBase::commit());
    return t;
}

ENGINE_REGISTER(Database) { t.base<DatabaseBase>(); }
