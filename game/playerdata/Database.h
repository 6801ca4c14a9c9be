#pragma once
// The game's local database: the file "db.sqlite" in the data folder, with what belongs to the
// device: the schema version, the selected local account, the local accounts (game-server account
// id, nick name, password), the client configurations the game server sends, the item stats, and,
// while the game plays without a server, each account's progress as its save-data block.
//
// The start-up adds this component to a kept object and runs load1, then (after the translations)
// load2, awaiting each. From then on AppState::account, listAccounts, settingsDevice and
// listClientconfig are valid. When the file cannot be opened (openFailed(); openFailureReason()
// says why) both loads still end: every job fails, and load2 leaves an anonymous account in
// memory as AppState::account. So does a file whose account rows cannot be read (one error line).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/playerdata/DatabaseBase.h"
#include "game/playerdata/Jobs.h"

class Database : public DatabaseBase {
public:
    static constexpr int32_t DatabaseVersion = 1;  // the schema version this build creates
    static inline engine::Ref<Database> instance;

    // Device setting keys; the key stored is the member's name.
    ENGINE_NESTED_ENUM(KeyValueDevice, int32_t, None, Version, SelectedAccount, Main_base_level_test, COUNT)
    // Per-account keys (none yet).
    ENGINE_NESTED_ENUM(KeyValueUser, int32_t, None, COUNT)

    // A cache of one key-value table: the device table (userID 0) or one account's rows of the
    // user table. Slot i holds the row whose key is the name of key i.
    class SettingSave {
    public:
        SettingSave(int64_t userID, const std::vector<std::shared_ptr<Jobs::KeyValue>>& rows);

        std::vector<std::shared_ptr<Jobs::KeyValue>> values;  // index = key; index 0 stays empty
        int32_t _numChanged = 0;
        int64_t userID = 0;
        int32_t max = 0;  // number of slots

        // The value of slot index for 1 <= index < max, else none.
        std::optional<std::string> get(int index) const;
        std::shared_ptr<Jobs::KeyValue> getInstance(int index) const;
        // Stores the value (0 < index < max) and marks the record changed.
        void set(int index, const std::string& value);
        int32_t numChanged() const { return _numChanged; }
        // An update job per changed record (the marks are cleared): as one transaction (begin,
        // the updates, commit), or appended to `out`. The caller queues them.
        DatabaseBase::JobArray saveChanged();
        void saveChanged(DatabaseBase::JobArray& out);
        // One transaction inserting every slot whose row does not exist yet; empty when none is
        // missing. The caller queues it.
        DatabaseBase::JobArray addMissingKeysToDatabase();

    private:
        const std::string& table() const;
    };

    std::vector<std::shared_ptr<Jobs::AccountData>> listAccounts;
    std::map<Gval::GLOBALTYPE, std::shared_ptr<Jobs::ItemStats>> itemStatsDict;
    std::shared_ptr<SettingSave> settingsDevice;  // made by load2

    // ---- start-up ----
    // Opens and, when new, creates the schema; adds the tables a file lacks (not to a file with a
    // negative version); loads the client configurations.
    engine::Routine load1();
    // Loads the device settings, the accounts (selects one, or makes the anonymous one) and the
    // selected account's item stats, and waits until every job it queued has run.
    engine::Routine load2();
    // The version-1 schema as one transaction, queued.
    JobArray updateToVersion1();
    // Between the engine's data folder (a) and the application's files folder (b).
    static std::string chooseDatabaseFile(const std::string& a, const std::string& b);

    // ---- accounts ----
    std::shared_ptr<Jobs::ReadAccounts> loadAccounts(bool executeAutomatically = true);
    // Lists the record at once; its rowid is set when the insert is back (-1 when it failed).
    std::shared_ptr<Jobs::CreateAccount> createAccount(const std::shared_ptr<Jobs::AccountData>& account,
                                                       bool executeAutomatically = true);
    // Updates the account's row; when it has none yet, inserts it instead (once, however many
    // updates were queued before the row existed).
    std::shared_ptr<Jobs::UpdateAccount> updateAccount(const std::shared_ptr<Jobs::AccountData>& account,
                                                       bool executeAutomatically = true);
    std::shared_ptr<Jobs::UpdateAccount> saveAccount(const std::shared_ptr<Jobs::AccountData>& account,
                                                     bool executeAutomatically = true);
    // AppState::account := the first listed account with that id, else the first listed one.
    void selectAccount(int64_t accountId);

    // ---- item stats ----
    std::shared_ptr<Jobs::ReadItemStats> loadItemStats(int64_t accountId, bool executeAutomatically = true);
    // Adds the record to itemStatsDict at once.
    std::shared_ptr<Jobs::CreateItemStats> createItemStats(int64_t accountId,
                                                           const std::shared_ptr<Jobs::ItemStats>& stats,
                                                           bool executeAutomatically = true);
    std::shared_ptr<Jobs::UpdateItemStats> updateItemStats(int64_t accountId,
                                                           const std::shared_ptr<Jobs::ItemStats>& stats,
                                                           bool executeAutomatically = true);

    // ---- saved progress (one row per account) ----
    // The account's stored save-data block; found is false without a row.
    std::shared_ptr<Jobs::ReadSaveData> loadSaveData(int64_t accountId);
    // Stores the block as the account's row. Without `finished` a failure is logged; with it, it is
    // told the outcome and why a failure failed, on the main thread.
    using StoreFinished = std::function<void(bool ok, const std::string& why)>;
    std::shared_ptr<Jobs::UpdateSaveData> storeSaveData(int64_t accountId, std::vector<uint8_t> block,
                                                        StoreFinished finished = {});

    // ---- clearing the save tables ----
    JobPtr clearCharacterSaves(bool executeAutomatically = true);
    JobPtr clearVehicleSaves(bool executeAutomatically = true);
    JobPtr clearIntValues(bool executeAutomatically = true);

    // ---- done callbacks ----
    void JobDone_ReadAccounts(const JobPtr& job);
    void JobDone_CreateAccount(const JobPtr& job);
    void JobDone_UpdateAccount(const JobPtr& job);
    void JobDone_ReadItemStats(const JobPtr& job);
    static void JobDone_CreateKeyValue(const JobPtr& job);

    // The progress kept locally is written before the shutdown's last pass.
    void onApplicationQuit() override;

protected:
    bool openDatabase() override;
    void quitting() override {}
    void init() override;

private:
    // Inserts an account that is already listed.
    void insertAccount(const std::shared_ptr<Jobs::AccountData>& account);

    std::set<const Jobs::AccountData*> insertsPending_;  // accounts whose insert is on its way
};
