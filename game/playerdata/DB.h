#pragma once
// The item stats of the live database (Database::instance): level index and upgrade points per
// kind, for the selected account (AppState::account). Changes are written to the database; the stats
// stored in earlier runs are loaded at start-up.

#include <memory>

#include "game/base/Gval.h"
#include "game/playerdata/Jobs.h"

class DB {
public:
    // Adds the points to the kind's stats (a new record at level 0 when it has none) and queues the
    // write. Without a database nothing happens; without a selected account nothing is written.
    static void addUpgradePointsForItem(Gval::GLOBALTYPE globalType, int points);
    // The kind's record, or none.
    static std::shared_ptr<Jobs::ItemStats> getItemStats(Gval::GLOBALTYPE globalType);
    // true and the record's level index and points when the kind has stats; else false, 0, 0.
    static bool getItemStats(Gval::GLOBALTYPE globalType, int& levelIndex, int& upgradePoints);
    // A new record for the kind at level 0 with 0 points, stored nowhere.
    static std::shared_ptr<Jobs::ItemStats> getItemStats_HACKUNLOCKED(Gval::GLOBALTYPE globalType);
};
