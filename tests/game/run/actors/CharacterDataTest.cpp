/*
 * Checks how a vehicle's or rider's record combines its equipped items' stats with the level,
 * points and usage kept in its saved entry. Equipping and unequipping items refreshes summed stats
 * that the record and its inventory share, while level and point changes go through serverData,
 * the entry owned by Main's userData. Tests that touch saved entries therefore start a Harness and
 * add Main before using the record. The pure stat tests need neither. Expected values are worked
 * from flat × perLevel^levelIndex, summed over the items.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "game/frame/Main.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/base/UpgradeAsset.h"
#include "tests/support/Harness.h"

using Kind = Gval::GLOBALTYPE;
using Stat = Gval::STATTYPE;

namespace {

// Builds an item with one stat. A levelIndex of 0 leaves databaseValues null, which counts as
// level 0, so perLevel has no effect: flat 1 with perLevel 5 gives 1 × 5^0 = 1.
std::shared_ptr<ItemAsset> statItem(Stat stat, float flat, float perLevel, int levelIndex) {
    auto item = std::make_shared<ItemAsset>();
    item->stats.push_back({stat, flat, nullptr, perLevel});
    if (levelIndex > 0) item->databaseValues = std::make_shared<Jobs::ItemStats>(Kind::None, levelIndex, 0);
    return item;
}

TEST(CharacterDataTest, BaseStatIsTheFirstMatchAndTheSumsAddEveryItem) {
    CharacterData r(Kind::Vehicle_FanBox);
    EXPECT_EQ(r.healthFraction, 1);
    // Both pointers must name the same object. The inventory writes its sums through linkedStats
    // and the tests read them through r.stats.
    EXPECT_EQ(r.inventory->linkedStats, r.stats);
    EXPECT_FALSE(r.isUnlocked());
    EXPECT_EQ(r.getBaseStatFlatValue(Stat::Health), 0);

    auto base = statItem(Stat::Health, 3, 2, 1);  // 3 × 2^1
    r.inventory->equip(base);
    r.inventory->equip(statItem(Stat::Damage, 4, 1, 0));
    r.inventory->equip(statItem(Stat::Health, 1, 5, 0));
    EXPECT_TRUE(base->equipped);
    EXPECT_TRUE(r.isUnlocked());
    // The base value comes from the first Health item alone, 6. The summed value below also takes
    // the third item's 1 and reaches 7.
    EXPECT_FLOAT_EQ(r.getBaseStatFlatValue(Stat::Health), 6);
    EXPECT_FLOAT_EQ(r.getBaseStatFlatValue(Stat::Damage), 4);
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 7);
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Damage)], 4);

    // levels change without a recalculation until one is asked for
    base->databaseValues->levelIndex = 2;
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 7);
    // With levelIndex 2 the base item is worth 3 × 2^2 = 12, and the other Health item adds 1,
    // giving 13.
    r.inventory->recalculateStats();
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 13);
}

TEST(CharacterDataTest, VehicleLevelRisesByOneAndStopsAt255) {
    // Declared before the harness so that it is destroyed after it; the harness boots from this
    // folder.
    testsupport::TempContent content;
    content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
    content.write("Scenes/Start.json", R"({"objects": []})");
    testsupport::Harness::Options o;
    o.contentRoot = content.root();
    o.boot = true;
    testsupport::Harness h(o);
    Main* m = engine::GameObject::create("Main")->addComponent<Main>();
    CharacterData r(Kind::Vehicle_FanBox);
    r.serverData = m->userData->addVehicleLevel(Kind::Vehicle_FanBox, 254);
    m->userData->addVehicleUpgradePoints(r.serverData, 5);
    // The price of 20 exceeds the 5 points held. The level still rises, and the points stop at 0
    // instead of wrapping as an unsigned byte would.
    r.increaseVehicleLevelByOne(20);
    EXPECT_EQ(r.serverData->value, 255);
    EXPECT_EQ(r.serverData->value2, 0);
    EXPECT_EQ(r.characterLevel, 255);
    // A further step from 255 would wrap a byte to 0, so the level has to stay where it is.
    r.increaseVehicleLevelByOne(0);
    EXPECT_EQ(r.serverData->value, 255);
}

} // namespace

TEST(CharacterDataTest, UnlockingAndLockingAVehicleAndARider) {
    testsupport::Harness h;
    // setUnlocked receives only the record, yet the entry it creates is found in Main's userData,
    // so Main has to exist first.
    Main* m = engine::GameObject::create("Main")->addComponent<Main>();
    auto vehicle = std::make_shared<CharacterData>(Kind::Vehicle_FanBox);
    auto vehicleBase = statItem(Stat::Health, 3, 1, 0);
    vehicleBase->globalType = Kind::Vehicle_FanBox;
    vehicle->inventory->equip(vehicleBase);
    m->currentVehicles.push_back(vehicle);
    m->dictVehicles[Kind::Vehicle_FanBox] = vehicle;

    CharacterData::setUnlocked(vehicle);
    EXPECT_TRUE(vehicle->isUnlocked());
    // The item was built without databaseValues, so level 1 here is the result of unlocking.
    EXPECT_EQ(vehicleBase->getLevelIndex(), 1);
    ASSERT_TRUE(vehicle->serverData);
    // The record holds the very entry that userData keeps, not a copy, so a change through either
    // one is seen by both.
    EXPECT_EQ(m->userData->findVehicleSave(Kind::Vehicle_FanBox), vehicle->serverData);
    EXPECT_EQ(vehicle->characterLevel, 1);

    CharacterData::setLocked(vehicle);
    EXPECT_FALSE(vehicle->isUnlocked());
    EXPECT_FALSE(vehicle->serverData);
    EXPECT_FALSE(m->userData->findVehicleSave(Kind::Vehicle_FanBox));

    // a rider gets its entry; locking applies to vehicles only
    auto rider = std::make_shared<CharacterData>(Kind::Character_Bear);
    rider->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
    rider->characterInfoAsset->Playable_Character = true;
    rider->inventory->equip(statItem(Stat::Health, 1, 1, 0));
    CharacterData::setUnlocked(rider);
    EXPECT_TRUE(rider->isUnlocked());
    CharacterData::setLocked(rider);
    EXPECT_TRUE(rider->isUnlocked());
}

namespace {

// Every byte of a saved entry stops at 255 on the way up and at 0 on the way down.
struct ByteCase {
    const char* what;
    uint8_t level, points, usage;  // the entry before
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*op)(CharacterData&);
    uint8_t wantLevel, wantPoints, wantUsage;
};

TEST(CharacterDataTest, LevelPointsAndUsageSaturateAsBytes) {
    // Each row reads level, points, usage, operation, then the three expected values. Points are
    // charged even when the level cannot rise: at level 255, 9 points less a price of 4 leave 5.
    const ByteCase cases[] = {
        {"vehicle points 250 + 10", 1, 250, 0, [](CharacterData& r) { r.addVehicleUpgradePoints(10); }, 1, 255, 0},
        {"vehicle points 5 + 7", 1, 5, 0, [](CharacterData& r) { r.addVehicleUpgradePoints(7); }, 1, 12, 0},
        {"character points 255 + 1", 1, 255, 0, [](CharacterData& r) { r.addCharacterUpgradePoints(1); }, 1, 255, 0},
        {"vehicle level up, 20 of 5 points", 3, 5, 0, [](CharacterData& r) { r.increaseVehicleLevelByOne(20); }, 4, 0, 0},
        {"vehicle level 255 stays", 255, 9, 0, [](CharacterData& r) { r.increaseVehicleLevelByOne(4); }, 255, 5, 0},
        {"character level up, 3 of 10 points", 2, 10, 0, [](CharacterData& r) { r.increaseCharacterLevelByOne(3); }, 3, 7, 0},
        {"character level 255 stays", 255, 0, 0, [](CharacterData& r) { r.increaseCharacterLevelByOne(0); }, 255, 0, 0},
        {"usage 254 + 1", 1, 0, 254, [](CharacterData& r) { r.increaseVehicleUsageCountByOne(); }, 1, 0, 255},
        {"usage 255 stays", 1, 0, 255, [](CharacterData& r) { r.increaseVehicleUsageCountByOne(); }, 1, 0, 255},
    };
    testsupport::Harness h;
    Main* m = engine::GameObject::create("Main")->addComponent<Main>();
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterData r(Kind::Vehicle_FanBox);
        r.serverData = m->userData->addVehicleLevel(Kind::Vehicle_FanBox, c.level);
        r.serverData->value2 = c.points;
        r.serverData->value3 = c.usage;
        // The record's own level differs from the entry's, which shows which one is counted from:
        // an entry at 3 must go to 4, not to 78.
        r.characterLevel = 77;
        c.op(r);
        EXPECT_EQ(r.serverData->value, c.wantLevel);
        EXPECT_EQ(r.serverData->value2, c.wantPoints);
        EXPECT_EQ(r.serverData->value3, c.wantUsage);
        EXPECT_EQ(r.getUpradePoints(), c.wantPoints);
        // Removes this row's entry, so the next row starts from a new one.
        m->userData->resetVehicleLevel(Kind::Vehicle_FanBox, 0);
    }
    // A record without a saved entry reports 0 points.
    CharacterData none(Kind::Vehicle_FanBox);
    EXPECT_EQ(none.getUpradePoints(), 0);
}

std::shared_ptr<ItemAsset> typedItem(Kind kind, Stat stat, float flat) {
    auto item = statItem(stat, flat, 1, 0);
    item->globalType = kind;
    return item;
}

TEST(CharacterDataTest, UnequipTakesTheLastMatchAndReplaceNeverTouchesSlotZero) {
    CharacterData r(Kind::Vehicle_FanBox);
    auto& inv = *r.inventory;
    inv.equip(typedItem(Kind::Vehicle_FanBox, Stat::Health, 3));  // slot 0
    inv.equip(typedItem(Kind::None, Stat::Damage, 1));
    inv.equip(typedItem(Kind::Ability_Throw_Hunters_Medium_Force, Stat::Health, 1));     // slot 2
    inv.equip(typedItem(Kind::None, Stat::Damage, 1));
    auto last = typedItem(Kind::Ability_Throw_Hunters_Medium_Force, Stat::Health, 2);     // slot 4
    inv.equip(last);
    // Slots 0, 2 and 4 carry Health: 3 + 1 + 2 = 6. Taking off the last match removes the 2 and
    // leaves 4.
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 6);

    EXPECT_TRUE(inv.unequip(Kind::Ability_Throw_Hunters_Medium_Force));
    ASSERT_EQ(inv.equippedItems.size(), 4u);
    EXPECT_EQ(inv.equippedItems[2]->globalType, Kind::Ability_Throw_Hunters_Medium_Force);
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 4);
    EXPECT_FALSE(inv.unequip(Kind::Ability_Character_Flyes_Further));

    // a replacement whose type only slot 0 holds changes nothing but still recalculates
    inv.linkedStats->statsFlat[size_t(Stat::Health)] = 99;
    // The 99 written above serves as a marker: reading 4 afterwards proves the sums were rebuilt,
    // while a 99 that survives the null call below proves they were not.
    inv.unequipAndReplace(typedItem(Kind::Vehicle_FanBox, Stat::None, 0), last);
    EXPECT_EQ(inv.equippedItems[0]->globalType, Kind::Vehicle_FanBox);
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 4);
    // a missing side does nothing at all
    inv.linkedStats->statsFlat[size_t(Stat::Health)] = 99;
    inv.unequipAndReplace(nullptr, last);
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 99);

    inv.unequipAndReplace(inv.equippedItems[2], last);
    EXPECT_EQ(inv.equippedItems[2], last);
    EXPECT_TRUE(inv.HasItem(Kind::Vehicle_FanBox));
    EXPECT_EQ(inv.getAbility(Kind::Ability_Throw_Hunters_Medium_Force), last);
    // Being equipped is not enough for hasAbility: it is false for the type whose item getAbility
    // has just returned.
    EXPECT_FALSE(inv.hasAbility(Kind::Ability_Throw_Hunters_Medium_Force));

    // the base item itself can be taken off
    EXPECT_TRUE(inv.unequip(Kind::Vehicle_FanBox));
    EXPECT_FALSE(inv.HasItem(Kind::Vehicle_FanBox));
}

TEST(CharacterDataTest, SumsApplyAsFlatThenPercentage) {
    CharacterInfoAsset::StatsModify s;
    s.addValue(Stat::Health, 5, 20);
    using M = CharacterInfoAsset::StatsModify::MODIFYTYPE;
    float up = 10, down = 10;
    // Flat comes first: (10 + 5) × 1.2 = 18, and for the decrement (10 − 5) × 0.8 = 4. Applying
    // the percentage first would give 17 and 3.
    s.modifyValue(Stat::Health, up, M::Increment);
    s.modifyValue(Stat::Health, down, M::Decrement);
    EXPECT_FLOAT_EQ(up, 18);
    EXPECT_FLOAT_EQ(down, 4);
}

TEST(CharacterDataTest, AssetLevelValuesAndNextLevelIncrease) {
    CharacterInfoAsset a;
    EXPECT_EQ(a.PartsRequiredToBuild, 1);
    EXPECT_EQ(a.getLevelFlatValue(Stat::Health, 0), 0);  // no base item
    a.myBaseStats = statItem(Stat::Health, 3, 1.5f, 1);  // 4.5 now, 6.75 one level up
    // The second argument counts levels above the item's current one: 0 gives 3 × 1.5^1, and 1
    // gives 3 × 1.5^2.
    EXPECT_FLOAT_EQ(a.getLevelFlatValue(Stat::Health, 0), 4.5f);
    EXPECT_FLOAT_EQ(a.getLevelFlatValue(Stat::Health, 1), 6.75f);
    // The step from 4.5 to 6.75 is 2.25, reported as the whole number 2.
    EXPECT_EQ(a.getNextLevelStatIncrease(Stat::Health, 1), 2);
    EXPECT_EQ(a.getLevelFlatValue(Stat::Damage, 1), 0);
}

TEST(CharacterDataTest, BuyingOutrightUnlocksAndRaisesToTheTopRow) {
    testsupport::Harness h;
    Main* m = engine::GameObject::create("Main")->addComponent<Main>();
    auto vehicle = std::make_shared<CharacterData>(Kind::Vehicle_FanBox);
    vehicle->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
    vehicle->characterInfoAsset->UpgradeValues = std::make_shared<UpgradeAsset>();
    // The number of rows sets the top level: five rows, so the vehicle ends at level 5.
    vehicle->characterInfoAsset->UpgradeValues->Stats.resize(5);
    vehicle->inventory->equip(typedItem(Kind::Vehicle_FanBox, Stat::Health, 3));
    m->currentVehicles.push_back(vehicle);
    m->dictVehicles[Kind::Vehicle_FanBox] = vehicle;

    // Called without setUnlocked beforehand, so this one call must both create the saved entry and
    // raise it.
    vehicle->UpgradeToMaxLevel();
    ASSERT_TRUE(vehicle->serverData);
    EXPECT_EQ(vehicle->serverData->value, 5);
    EXPECT_EQ(vehicle->serverData->value2, 0);
    EXPECT_EQ(vehicle->characterLevel, 5);
    EXPECT_EQ(m->userData->findVehicleSave(Kind::Vehicle_FanBox), vehicle->serverData);
    m->userData->resetVehicleLevel(Kind::Vehicle_FanBox, 0);
    EXPECT_FALSE(m->userData->findVehicleSave(Kind::Vehicle_FanBox));  // there was only one entry
}

}  // namespace
