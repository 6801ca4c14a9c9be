/*
 * Checks item rules first on bare ItemAsset objects, for stat growth, level index and upgrade
 * cost, and then on a booted game, for stock counts. The bare tests need no engine. The stock
 * tests go through Main, whose calls change integer slots of the player's record, so a count
 * written by one call can be read back through either the record or Main. Each stock test sets the
 * counts it depends on before it checks anything.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EnumNames.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "tests/support/Harness.h"

using GT = Gval::GLOBALTYPE;
using IV = UserData::IntValues;

namespace {

TEST(ItemAssetTest, StatValueByLevel) {
    struct Row {
        float flat, perLevel;
        int level;
        float expected;
    };
    // The value is flat times perLevel to the power of level: 10 at 1.1 and level 2 is 10 x 1.1 x
    // 1.1 = 12.1, and 8 at 0.5 and level 3 is 8 / 8 = 1.
    const Row rows[] = {
        {3.0f, 1.0f, 0, 3.0f},      // level 0 is the flat value
        {3.0f, 1.0f, 7, 3.0f},      // a factor of 1 never grows
        {10.0f, 1.1f, 0, 10.0f},
        {10.0f, 1.1f, 1, 11.0f},
        {10.0f, 1.1f, 2, 12.1f},
        {2.0f, 2.0f, 10, 2048.0f},
        {8.0f, 0.5f, 3, 1.0f},      // a factor below 1 shrinks the stat
    };
    for (const Row& r : rows) {
        ItemAsset::ItemStat s;
        s.flatValue = r.flat;
        s.increasePerLevel = r.perLevel;
        EXPECT_FLOAT_EQ(s.getFlatValue(r.level), r.expected) << r.flat << " x " << r.perLevel << "^" << r.level;
    }
}

TEST(ItemAssetTest, LevelIndexAndUpgradePoints) {
    ItemAsset item;
    EXPECT_EQ(item.getLevelIndex(), 0);  // no stored values
    item.increaseLevel();                // nothing to raise
    EXPECT_EQ(item.getLevelIndex(), 0);
    item.databaseValues = std::make_shared<Jobs::ItemStats>(GT::Item_Jump_Spring_01, 2, 0);
    item.increaseLevel();
    EXPECT_EQ(item.getLevelIndex(), 3);
    item.equipped = true;
    item.resetPlayerValues();
    EXPECT_EQ(item.getLevelIndex(), 0);
    EXPECT_FALSE(item.equipped);

    // The cost starts at 5 and doubles with each level, so level 5 costs 5 x 32 = 160.
    const int points[][2] = {{0, 5}, {1, 10}, {2, 20}, {5, 160}};
    for (auto [level, expected] : points) EXPECT_EQ(ItemAsset::upgradePointsforLevel(level), expected) << level;
}

// The stock on the booted game: the slot named like the kind.
class ItemStockTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the bodies use main and userData
    // without checking them again.
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        ASSERT_TRUE(Main::instance && Main::instance->userData && ResLoad::instance);
        main = Main::instance.get();
    }
    std::unique_ptr<testsupport::Harness> h;
    Main* main = nullptr;
};

TEST_F(ItemStockTest, AddRemoveAndLimits) {
    UserData& ud = *main->userData;
    struct Row {
        GT kind;
        IV slot;
    };
    const Row rows[] = {
        {GT::Item_Permanent_JumpStart_Rocket_01, IV::Item_Permanent_JumpStart_Rocket_01},
        {GT::Item_Jump_Spring_01, IV::Item_Jump_Spring_01},
        {GT::Ability_Throw_Hunters_Causes_Extra_Score, IV::Ability_Throw_Hunters_Causes_Extra_Score},
        {GT::Item_BlownUpEnemy_01, IV::Item_BlownUpEnemy_01},
    };
    // Each kind goes 0, 3, 2, -3. The first count is read from the slot itself and the later ones
    // through GetItemCount, which shows that both look at the same number.
    for (const Row& r : rows) {
        ud.setInt(r.slot, 0);
        main->AddAmountOfItemsInStock(r.kind, 3);
        EXPECT_EQ(ud.getInt(r.slot), 3) << engine::enumName(r.kind);
        main->RemoveAmountOfItemsInStock(r.kind, 1);
        EXPECT_EQ(main->GetItemCount(r.kind), 2) << engine::enumName(r.kind);
        main->RemoveAmountOfItemsInStock(r.kind, 5);  // no lower bound
        EXPECT_EQ(main->GetItemCount(r.kind), -3) << engine::enumName(r.kind);
    }
}

TEST_F(ItemStockTest, OneItemOnInventoryIgnoresStockBelowOne) {
    auto& items = ResLoad::instance->itemAssets;
    ASSERT_FALSE(items.empty());
    // Takes from each kind exactly what it holds, so the check below starts from zero whatever the
    // booted record contained.
    for (const auto& a : items) main->RemoveAmountOfItemsInStock(a->globalType, main->GetItemCount(a->globalType));
    EXPECT_FALSE(main->OneItemOnInventory());

    GT first = items[0]->globalType;
    main->AddAmountOfItemsInStock(first, 1);
    EXPECT_TRUE(main->OneItemOnInventory());
    main->RemoveAmountOfItemsInStock(first, 2);  // 1 - 2 leaves -1
    EXPECT_EQ(main->GetItemCount(first), -1);
    EXPECT_FALSE(main->OneItemOnInventory());
}

} // namespace
