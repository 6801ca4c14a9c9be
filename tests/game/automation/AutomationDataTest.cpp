/*
 * Checks the data side of automation items without running a step: how a value grows with a level,
 * how an item finds its stats and skill groups, and which texts come out. The objects are filled
 * in memory, stats through statOf, so a test controls the order of the lists, which the lookups
 * depend on. Tables of inputs with expected results cover the edges: level zero and below, an
 * index outside a list, an enum value outside its range. A Harness is created just in the test
 * that counts log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/automation/AutomationReportDone.h"
#include "game/automation/ItemAsset.h"
#include "game/automation/LevelableFloat.h"
#include "game/automation/SkillGroup.h"
#include "game/automation/WaitSkill.h"
#include "tests/support/Harness.h"

using AutomationItemAsset::ItemAsset;
using engine::LogLevel;
using Leveling = LevelableFloat::LEVELINGTYPE;
using Stat = Gval::STATTYPE;

namespace {

// The defaults matter to callers that pass two arguments: such a stat gains 1 a level. The Health
// stat of 7 used below therefore reads 7 + 1 × 3 = 10 at level 3.
ItemAsset::ItemStat statOf(Stat type, float value, Leveling leveling = Leveling::Flat, float levelingValue = 1) {
    ItemAsset::ItemStat s;
    s.StatType = type;
    s.Value.Value = value;
    s.Value.LevelingType = leveling;
    s.Value.LevelingValue = levelingValue;
    return s;
}

TEST(LevelableFloatTest, ValueAtLevel) {
    struct Case {
        Leveling type;
        float value, leveling;
        int level;
        float expected;
    };
    // Flat adds leveling × level, so 10 with 2 gives 16 at level 3 and 8 at level -1. Percentage
    // adds that share of the value for each level: 10 + 3 × 10 × 50 / 100 = 25. Exponential adds
    // the value times a power of (1 + leveling / 100), which is why level 0 already doubles it.
    const Case cases[] = {
        {Leveling::Flat, 10, 2, 3, 16},
        {Leveling::Flat, 10, 2, 0, 10},
        {Leveling::Flat, 10, 2, -1, 8},
        {Leveling::Percentage, 10, 50, 3, 25},
        {Leveling::Percentage, 10, 50, 0, 10},
        {Leveling::Percentage, 3, 10, 1, 3.3f},     // (1 × 3 × 10) / 100 in float
        {Leveling::Exponential, 10, 0, 0, 20},      // the power alone is 1: twice the value
        {Leveling::Exponential, 10, 50, 0, 20},
        {Leveling::Exponential, 10, 100, 2, 50},    // 10 + 10 × 2²
        {Leveling::Exponential, 10, 10, 1, 21},     // 10 + 10 × 1.1
        {Leveling(7), 10, 50, 3, 10},               // no such type: the value
    };
    for (const Case& c : cases) {
        LevelableFloat f{c.value, c.type, c.leveling};
        EXPECT_FLOAT_EQ(f.GetValueAtLevel(c.level), c.expected)
            << engine::enumName(c.type) << " " << c.value << " " << c.leveling << " at " << c.level;
    }
}

TEST(AutomationItemAssetTest, StatLookupFallsBackToTheFirstStatWithADebugLine) {
    testsupport::Harness h;
    ItemAsset item;
    // Two Health stats with different values show which one a lookup takes, and Damage stands
    // first so that a fallback is recognisable by its 5.
    item.Stats = {statOf(Stat::Damage, 5), statOf(Stat::Health, 7), statOf(Stat::Health, 9)};

    EXPECT_EQ(item.GetStatValues(Stat::Health).Value.Value, 7);  // the first of its type
    EXPECT_EQ(h.countLogs(LogLevel::Debug, "FIXME"), 0);
    EXPECT_EQ(item.GetStatValues(Stat::Time).Value.Value, 5);    // none has it: the first stat
    ASSERT_EQ(h.countLogs(LogLevel::Debug, "FIXME"), 1);
    EXPECT_TRUE(h.logged("FIXME: No stat found!!!!! Time"));

    // Without stats there is no first one to fall back to, so the answer is a None stat with
    // zeros. The debug line is written all the same.
    ItemAsset empty;
    const ItemAsset::ItemStat none = empty.GetStatValues(Stat::Damage);
    EXPECT_EQ(none.StatType, Stat::None);
    EXPECT_EQ(none.SkillType, Gval::SKILLTYPE::None);
    EXPECT_EQ(none.Value.Value, 0);
    EXPECT_EQ(none.Value.LevelingValue, 0);
    EXPECT_EQ(h.countLogs(LogLevel::Debug, "FIXME: No stat found!!!!! Damage"), 1);

    // the flat value reads the first stat of the type at the level, 0 without one
    EXPECT_FLOAT_EQ(item.TryGetStatFlatValue(Stat::Health, 3), 10);
    // This lookup does not share the fallback of GetStatValues: falling back to the Damage stat
    // would give 5 + 3 = 8 here, not 0.
    EXPECT_FLOAT_EQ(item.TryGetStatFlatValue(Stat::Time, 3), 0);
    EXPECT_FLOAT_EQ(empty.TryGetStatFlatValue(Stat::Damage, 3), 0);
}

TEST(AutomationItemAssetTest, SkillGroupIndexSearchesFromTheStart) {
    // The groups end up as OnAttack at 0, OnActivate at 1 and OnAttack at 2. A search from 1
    // passes over the group there and finds 2; it does not wrap round, so OnActivate from 2 gives
    // -1.
    ItemAsset item;
    for (auto action : {Gval::ITEMACTION::OnAttack, Gval::ITEMACTION::OnActivate, Gval::ITEMACTION::OnAttack}) {
        item.SkillGroups.push_back(std::make_shared<SkillGroup>());
        item.SkillGroups.back()->Action = action;
    }
    struct Case {
        Gval::ITEMACTION action;
        int start, expected;
    };
    const Case cases[] = {
        {Gval::ITEMACTION::OnAttack, 0, 0},
        {Gval::ITEMACTION::OnAttack, 1, 2},
        {Gval::ITEMACTION::OnAttack, 2, 2},
        {Gval::ITEMACTION::OnAttack, 3, -1},    // past the end
        {Gval::ITEMACTION::OnAttack, 100, -1},
        {Gval::ITEMACTION::OnActivate, 2, -1},
        {Gval::ITEMACTION::OnDeath, 0, -1},
        {Gval::ITEMACTION::OnActivate, -4, 1},  // a negative start searches from the first group
    };
    for (const Case& c : cases)
        EXPECT_EQ(item.GetSkillGroupIndex(c.action, c.start), c.expected) << engine::enumName(c.action) << " from " << c.start;
}

TEST(AutomationItemAssetTest, NamesAndStatTexts) {
    // The name of the enum value serves as the item's name until txtName is filled, which then
    // takes precedence.
    ItemAsset item;
    item.globalType = Gval::GLOBALTYPE::Character_Bear;
    EXPECT_EQ(item.GetItemName(), "Character_Bear");
    item.txtName = "Lucky bear";
    EXPECT_EQ(item.GetItemName(), "Lucky bear");

    struct Case {
        ItemAsset::ItemStat stat;
        int level;
        const char* text;
    };
    // The number is the value at the level cut towards zero: 10 + 10 × 55 / 100 = 15.5 shows as
    // 15, and -2.5 as -2 where rounding down would give -3. The plus is fixed text and stays in
    // front of a negative number.
    const Case cases[] = {
        {statOf(Stat::Damage, 10, Leveling::Flat, 2), 3, "Damage +16"},
        {statOf(Stat::Koin_Inc, 10, Leveling::Percentage, 55), 1, "Koin_Inc +15"},  // 15.5: decimals dropped
        {statOf(Stat::Health, 0.9f, Leveling::Flat, 0), 0, "Health +0"},
        {statOf(Stat::Time, -2.5f, Leveling::Flat, 0), 0, "Time +-2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.stat.GetUIText(c.level), c.text);
}

TEST(AutomationStepsTest, ResultTextsAndStepLookup) {
    // Ids 1 to 3 have a text of their own; the neighbours 0 and 4 and a negative id share the
    // fallback.
    const std::pair<int, const char*> results[] = {
        {0, "Test done: unknown"}, {1, "test 1 TODO"}, {2, "test 2 TODO"},
        {3, "test 3 TODO"},        {4, "Test done: unknown"}, {-1, "Test done: unknown"},
    };
    for (const auto& [id, text] : results) EXPECT_EQ(AutomationReportDone::GetResults(id), text) << id;

    // An index outside the list, on either side, gives null rather than failing, so a caller can
    // probe for the end of the steps.
    SkillGroup group;
    group.Skills = {std::make_shared<WaitSkill>(), std::make_shared<AutomationReportDone>()};
    EXPECT_NE(std::dynamic_pointer_cast<WaitSkill>(group.GetSkillAt(0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<AutomationReportDone>(group.GetSkillAt(1)), nullptr);
    EXPECT_EQ(group.GetSkillAt(2), nullptr);
    EXPECT_EQ(group.GetSkillAt(-1), nullptr);
}

} // namespace
