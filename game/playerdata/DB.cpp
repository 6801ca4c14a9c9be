/*
 * Answers lookups and changes of item stats from the map the live Database keeps in memory, so
 * reading never waits for the file. A change goes into the shared record first, then out as an
 * update or insert job.
 */
#include "game/playerdata/DB.h"

#include "game/base/AppState.h"
#include "game/playerdata/Database.h"

void DB::addUpgradePointsForItem(Gval::GLOBALTYPE globalType, int points) {
    Database* database = Database::instance.get();
    if (!database) return;
    const bool write = AppState::account != nullptr;
    const int64_t accountId = write ? AppState::account->accountId : 0;
    const auto it = database->itemStatsDict.find(globalType);
    if (it != database->itemStatsDict.end()) {
        // Holders of a record from getItemStats share this object: 5 points plus 3 reads 8 for
        // them before the write has run.
        it->second->upgradePoints += points;
        database->updateItemStats(accountId, it->second, write);
    } else {
        // The new record is listed even when write is false, so the next call for this kind takes
        // the update branch.
        database->createItemStats(accountId, std::make_shared<Jobs::ItemStats>(globalType, 0, points), write);
    }
}

std::shared_ptr<Jobs::ItemStats> DB::getItemStats(Gval::GLOBALTYPE globalType) {
    Database* database = Database::instance.get();
    if (!database) return nullptr;
    const auto it = database->itemStatsDict.find(globalType);
    return it != database->itemStatsDict.end() ? it->second : nullptr;
}

bool DB::getItemStats(Gval::GLOBALTYPE globalType, int& levelIndex, int& upgradePoints) {
    const auto stats = getItemStats(globalType);
    levelIndex = stats ? stats->levelIndex : 0;
    upgradePoints = stats ? stats->upgradePoints : 0;
    return stats != nullptr;
}

std::shared_ptr<Jobs::ItemStats> DB::getItemStats_HACKUNLOCKED(Gval::GLOBALTYPE globalType) {
    return std::make_shared<Jobs::ItemStats>(globalType, 0, 0);
}
