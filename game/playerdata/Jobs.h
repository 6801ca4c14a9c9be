#pragma once
// Row records of the local database.

#include <cstdint>
#include <string>

#include "game/frame/Gval.h"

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
    int64_t rowid = 0;
    std::string name, password;
    int64_t accountId = 0;
};

} // namespace Jobs
