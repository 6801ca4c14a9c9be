/*
 * Registers the upgrade row's fields and the table that holds the rows with the engine's type
 * registry, each under its member's name.
 */
#include "game/base/UpgradeAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(UpgradeAsset::UpgradeStats, "UpgradeAsset::UpgradeStats") {
    t.field("PointsToUpgrade", &UpgradeAsset::UpgradeStats::PointsToUpgrade);
    t.field("Health", &UpgradeAsset::UpgradeStats::Health);
    t.field("SlotCount", &UpgradeAsset::UpgradeStats::SlotCount);
}

ENGINE_REGISTER(UpgradeAsset) {
    t.base<engine::Asset>();
    t.field("Stats", &UpgradeAsset::Stats);
}
