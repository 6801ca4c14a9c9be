#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "game/frame/Main.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/CharacterData.h"
#include "tests/support/Harness.h"

using Kind = Gval::GLOBALTYPE;
using Stat = Gval::STATTYPE;

namespace {

std::shared_ptr<ItemAsset> statItem(Stat stat, float flat, float perLevel, int levelIndex) {
    auto item = std::make_shared<ItemAsset>();
    item->stats.push_back({stat, flat, nullptr, perLevel});
    if (levelIndex > 0) item->databaseValues = std::make_shared<Jobs::ItemStats>(Kind::None, levelIndex, 0);
    return item;
}

TEST(CharacterDataTest, BaseStatIsTheFirstMatchAndTheSumsAddEveryItem) {
    CharacterData r(Kind::Vehicle_FanBox);
    EXPECT_EQ(r.healthFraction, 1);
    EXPECT_EQ(r.inventory->linkedStats, r.stats);
    EXPECT_FALSE(r.isUnlocked());
    EXPECT_EQ(r.getBaseStatFlatValue(Stat::Health), 0);

    auto base = statItem(Stat::Health, 3, 2, 1);  // 3 × 2^1
    r.inventory->equip(base);
    r.inventory->equip(statItem(Stat::Damage, 4, 1, 0));
    r.inventory->equip(statItem(Stat::Health, 1, 5, 0));
    EXPECT_TRUE(base->equipped);
    EXPECT_TRUE(r.isUnlocked());
    EXPECT_FLOAT_EQ(r.getBaseStatFlatValue(Stat::Health), 6);
    EXPECT_FLOAT_EQ(r.getBaseStatFlatValue(Stat::Damage), 4);
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 7);
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Damage)], 4);

    // levels change without a recalculation until one is asked for
    base->databaseValues->levelIndex = 2;
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 7);
    r.inventory->recalculateStats();
    EXPECT_FLOAT_EQ(r.stats->statsFlat[size_t(Stat::Health)], 13);
}

TEST(CharacterDataTest, VehicleLevelRisesByOneAndStopsAt255) {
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
    r.increaseVehicleLevelByOne(20);
    EXPECT_EQ(r.serverData->value, 255);
    EXPECT_EQ(r.serverData->value2, 0);
    EXPECT_EQ(r.characterLevel, 255);
    r.increaseVehicleLevelByOne(0);
    EXPECT_EQ(r.serverData->value, 255);
}

} // namespace

TEST(CharacterDataTest, UnlockingAndLockingAVehicleAndARider) {
    testsupport::Harness h;
    Main* m = engine::GameObject::create("Main")->addComponent<Main>();
    auto vehicle = std::make_shared<CharacterData>(Kind::Vehicle_FanBox);
    auto vehicleBase = statItem(Stat::Health, 3, 1, 0);
    vehicleBase->globalType = Kind::Vehicle_FanBox;
    vehicle->inventory->equip(vehicleBase);
    m->currentVehicles.push_back(vehicle);
    m->dictVehicles[Kind::Vehicle_FanBox] = vehicle;

    CharacterData::setUnlocked(vehicle);
    EXPECT_TRUE(vehicle->isUnlocked());
    EXPECT_EQ(vehicleBase->getLevelIndex(), 1);
    ASSERT_TRUE(vehicle->serverData);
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
