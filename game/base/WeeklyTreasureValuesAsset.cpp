/*
 * Finds a treasure kind's multiplier by a linear search of the asset's table and scales the base
 * koin value, read through ResLoad, by it.
 */
#include "game/base/WeeklyTreasureValuesAsset.h"

#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"

ENGINE_REGISTER_AS(WeeklyTreasureValuesAsset::WeeklyTreasureValues, "WeeklyTreasureValuesAsset::WeeklyTreasureValues") {
    using V = WeeklyTreasureValuesAsset::WeeklyTreasureValues;
    t.field("globalType", &V::globalType);
    t.field("KoinMultiplier", &V::KoinMultiplier);
}

ENGINE_REGISTER(WeeklyTreasureValuesAsset) {
    t.base<engine::Asset>();
    t.field("WeeklyTreasureValuesArray", &WeeklyTreasureValuesAsset::WeeklyTreasureValuesArray);
}

int WeeklyTreasureValuesAsset::GetMultiplier(Gval::GLOBALTYPE kind) const {
    for (const auto& v : WeeklyTreasureValuesArray)
        if (v.globalType == kind) return v.KoinMultiplier;
    // A kind without an entry is worth the plain base value, while an entry left at its default
    // multiplier 0 makes the kind worth 0.
    return 1;
}

int WeeklyTreasureValuesAsset::GetTreasureValueMultiplied(Gval::GLOBALTYPE kind) const {
    ResLoad* registry = ResLoad::instance.get();
    // This 1 is the whole result, not a multiplier: base 50 with multiplier 3 gives 150, but 1
    // without the table.
    if (!registry || !registry->generalConfigsAsset) return 1;
    return registry->generalConfigsAsset->KoinsBaseValue * GetMultiplier(kind);
}
