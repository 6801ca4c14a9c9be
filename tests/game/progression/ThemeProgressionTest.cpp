// Theme steps, missions, treasures, totems and the fear meter on a small fixture: a registry with
// the test's step table, the shipped theme definitions and a fresh player record.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/base/UpgradeAsset.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/Harness.h"

namespace {

using T = Gval::THEME;
using IV = UserData::IntValues;
using Tr = Gval::Treasure_Types;
using TaskPtr = std::shared_ptr<TaskBase::Task>;

// Only kind and maximum are set. Progress and the completed mark keep their defaults, and the
// tests rely on these being 0 and false.
TaskPtr task(Gval::TaskType type, int max) {
    auto t = std::make_shared<TaskBase::Task>();
    t->taskType = type;
    t->completionMax = max;
    return t;
}

// A step belongs to a theme through its single themeFlow entry. The multiplier scales the base of
// 100 koins, so a step made with 3 pays 300.
ProgressAsset::ProgressTargetsAndRewards step(T theme, Tr treasure, int multiplier, std::vector<TaskPtr> tasks = {}) {
    ProgressAsset::ProgressTargetsAndRewards s;
    s.tasks = std::move(tasks);
    s.themeFlow.push_back({theme, 555, 555});
    s.reward.treasureType = treasure;
    s.reward.randomCount_KoinValue_Multiplier = multiplier;
    return s;
}

// This is an alias, not a copy: assigning to roster replaces the list held by the shared fixture
// code.
PlayerProgress::Roster& roster = progressiontest::testVehicles;

class ThemeProgressionTest : public progressiontest::RegistryTest {
protected:
    // The base set-up comes first because the lines after it write through res. If the theme
    // definitions fail to load, the assertion ends SetUp, and gtest skips the test body but still
    // runs TearDown.
    void SetUp() override {
        RegistryTest::SetUp();
        // The list is indexed by the theme's number and gives the fear at which its meter is full:
        // WOODS is number 1 and fills at 100, CITY is number 2 and fills at 3.
        res->generalConfigsAsset->ThemeBossAttackMissionCount = {0, 100, 3, 4, 4, 5, 5, 0};
        res->generalConfigsAsset->WeeklyFearFactorGoalMaxValue = 3;
        res->themeAssetObjects = engine::Resources::load<ThemeAssetObjects>("XFiles/Themes/ThemeAssetObjects");
        ASSERT_TRUE(res->themeAssetObjects);
        res->TotemAssets = engine::Resources::loadAll<ItemAsset>("XFiles/PowerTotems");
        // WOODS and CITY steps interleaved; WOODS has four
        res->progressAsset = std::make_shared<ProgressAsset>();
        // Positions in this list and steps of a theme are different counts. WOODS owns positions
        // 0, 2, 3 and 4, so its step 2 is the PigBank entry at position 3, while CITY owns
        // position 1 alone.
        res->progressAsset->progressTargets = {
            step(T::WOODS, Tr::Treasure_Chest, 1, {task(Gval::TaskType::COLLECTKOINS, 10)}),
            step(T::CITY, Tr::Treasure_CityChest, 2),
            step(T::WOODS, Tr::Treasure_ChainSaw, 2),
            step(T::WOODS, Tr::Treasure_PigBank, 3,
                 {task(Gval::TaskType::REACHDISTANCE, 500), task(Gval::TaskType::GETSCORE, 50),
                  task(Gval::TaskType::KNOCKOUTHUNTERS, 5), task(Gval::TaskType::THROWHUNTERS, 4),
                  task(Gval::TaskType::DESTROYOBJECTS, 9)}),
            step(T::WOODS, Tr::Treasure_GoldWatch, 4),
        };
        // Every theme starts locked, which is stored as -1; 0 means open at its first step.
        for (int t = int(T::WOODS); t <= int(T::FILMSET); ++t) data->setInt(IV(int(IV::Progress_THEME_WOODS) + t - 1), -1);
        // All log lines are collected in the fixture, so a test can clear the list, make one call
        // and count what was said.
        engine::Log::setSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to be taken out before the fixture
        // is destroyed.
        engine::Log::resetSink();
        RegistryTest::TearDown();
    }
    // The slot is computed, not looked up: the per-theme values must stand next to each other in
    // theme order, with WOODS as number 1. CITY as number 2 gives the WOODS slot + 2 - 1, which is
    // the slot right after it.
    void setProgress(T theme, int value) { data->setInt(IV(int(IV::Progress_THEME_WOODS) + int(theme) - 1), value); }
    void setFear(T theme, int value) { data->setInt(IV(int(IV::FearFactor_WOODS) + int(theme) - 1), value); }
    int fear(T theme) const { return data->getInt(IV(int(IV::FearFactor_WOODS) + int(theme) - 1)); }

    // The record is shared with p, so a test can write a value here and p sees it at the next
    // call. It must stay declared above p, because members are initialised in order of declaration
    // and p takes it as its argument.
    std::shared_ptr<UserData> data = std::make_shared<UserData>();
    PlayerProgress p{data};
    std::vector<std::string> lines;
};

TEST_F(ThemeProgressionTest, StepLookupsCountOnlyTheThemesOwnStepsAndThePreviousTreasureStopsAtZero) {
    struct Row {
        int progress;
        bool previous;
        Tr treasure;
        bool lessThanZero;
    };
    // The index is the theme's own progress, less one when the previous treasure is asked for.
    // Progress 3 with previous reads step 2, the PigBank; progress 0 with previous would be step
    // -1, which gives no treasure and sets the flag.
    const Row rows[] = {
        {-1, false, Tr::Treasure_Chest, false},  // a locked theme reads step 0
        {0, false, Tr::Treasure_Chest, false},
        {0, true, Tr::None, true},               // nothing before the first step
        {1, false, Tr::Treasure_ChainSaw, false},  // the CITY step between is skipped
        {3, true, Tr::Treasure_PigBank, false},
        {3, false, Tr::Treasure_GoldWatch, false},
        {4, false, Tr::None, false},             // past the last step: the zero treasure
        {6, true, Tr::None, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.progress << (r.previous ? " previous" : ""));
        setProgress(T::WOODS, r.progress);
        // The flag starts as the opposite of what is expected, so the row fails if the call does
        // not write it.
        bool less = !r.lessThanZero;
        EXPECT_EQ(p.getThemeProgressTreasureType(T::WOODS, r.previous, less).treasureType, r.treasure);
        EXPECT_EQ(less, r.lessThanZero);
    }
    // Here a locked theme is not treated as step 0, unlike in the treasure lookup: it has no
    // missions at all.
    setProgress(T::WOODS, -1);
    EXPECT_TRUE(p.GetThemeTasksFromAsset(T::WOODS).empty());
    setProgress(T::WOODS, 2);
    EXPECT_EQ(p.GetThemeTasksFromAsset(T::WOODS).size(), 5u);
    // This turns a theme's own step into a position in the whole list. CITY's step 0 is at
    // position 1, and as it has no second step the next call gives -1.
    EXPECT_EQ(p.themeStepIndex(T::CITY, 0), 1);
    EXPECT_EQ(p.themeStepIndex(T::CITY, 1), -1);
    // icons: a step with a drawn picture, one without (GoldWatch), none past the steps
    EXPECT_TRUE(p.ReturnTreasureIcon(T::WOODS, 0));
    EXPECT_TRUE(p.ReturnTreasureIcon(T::CITY, 0));
    EXPECT_FALSE(p.ReturnTreasureIcon(T::WOODS, 9));
    // the step's koins: the selected theme's current step times the base
    data->setInt(IV::Selected_THEME, int(T::WOODS));
    // WOODS still stands at 2 from the lines above, and that step has multiplier 3, so 3 times the
    // base of 100 gives 300.
    EXPECT_EQ(p.GetRewardForThemeProgress()->KoinValue, 300);
    setProgress(T::WOODS, 5);
    EXPECT_EQ(p.GetRewardForThemeProgress()->KoinValue, 100);  // no step: the base alone
}

// A theme has three stored mission slots, while the step used here has five missions. Loading and
// saving must stop after the third so that nothing spills past the theme's own slots.
TEST_F(ThemeProgressionTest, MissionSlotsResetLoadAndSaveOnlyTheFirstThree) {
    setProgress(T::WOODS, 2);
    std::vector<TaskPtr> tasks = p.GetThemeTasksFromAsset(T::WOODS);
    ASSERT_EQ(tasks.size(), 5u);
    data->setInt(IV::TaskProgress1WOODS, 500);  // equal to its maximum: completed
    data->setInt(IV::TaskProgress2WOODS, 49);   // one short: not
    data->setInt(IV::TaskProgress3WOODS, 2);
    // The stored numbers are copied into the tasks and completed is derived from them: 500 of 500
    // is completed, 49 of 50 is not. The fourth task has no slot and stays at 0.
    p.UpdateThemeBasedTaskValuesDuringGameplay(T::WOODS, tasks);
    EXPECT_TRUE(tasks[0]->completed);
    EXPECT_FALSE(tasks[1]->completed);
    EXPECT_EQ(tasks[2]->progress, 2);
    EXPECT_EQ(tasks[3]->progress, 0);
    // The mission index counts from 0, so 1 reads the second slot.
    EXPECT_FLOAT_EQ(p.GetProgressForThemeTaskFromDatabase(T::WOODS, 1), 49);
    tasks[2]->progress = 4;
    tasks[4]->progress = 8;
    p.SaveThemeBasedTaskValuesToDataBase(T::WOODS, tasks);
    EXPECT_EQ(data->getInt(IV::TaskProgress3WOODS), 4);
    EXPECT_EQ(data->getInt(IV::TaskProgress1CITY), 0);  // the next theme's slots are untouched
    // The theme is still at the five-mission step, so all three slots go back to 0.
    p.SetNewThemeTasks(T::WOODS);
    for (IV s : {IV::TaskProgress1WOODS, IV::TaskProgress2WOODS, IV::TaskProgress3WOODS}) EXPECT_EQ(data->getInt(s), 0);
    // a step of one mission clears one slot
    data->setInt(IV::TaskProgress2WOODS, 7);
    // Step 0 has a single mission, so the 7 in the second slot lies outside what is cleared.
    setProgress(T::WOODS, 0);
    p.SetNewThemeTasks(T::WOODS);
    EXPECT_EQ(data->getInt(IV::TaskProgress2WOODS), 7);

    // values that are no theme compose no slot: refused, once, and nothing changes
    for (T bad : {T::NONE, T::LAST, T(40)}) {
        SCOPED_TRACE(int(bad));
        lines.clear();
        // The whole set of values is kept for comparison, because a wrongly computed slot could
        // land on any value and not just on a mission's.
        const auto before = data->_intValues;
        p.SaveThemeBasedTaskValuesToDataBase(bad, tasks);
        EXPECT_EQ(data->_intValues, before);
        // This has to be an assertion that stops the test, since the next line reads the first
        // entry.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("none of the six themes"), std::string::npos) << lines[0];
    }
}

TEST_F(ThemeProgressionTest, TreasureAvailabilityAndTheDaysFlags) {
    using F = UserData::TreasuresAvailableForCollectDailyEventFlag;
    // The time is read once and used for both deadlines. WOODS is due at exactly this moment, so
    // it stays due if the clock moves on during the test, and CITY has an hour to spare.
    const int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
    setProgress(T::WOODS, 1);                          // available: its time has come
    data->setInt(IV::Next_TreasureAvailable_WOODS, now);
    setProgress(T::CITY, 0);                           // its time lies ahead
    data->setInt(IV::Next_TreasureAvailable_CITY, now + 3600);
    setProgress(T::PARK, 6);                           // all collected
    setProgress(T::MINE, 0);                           // the mine never counts
    // PARK's and CITY's bits stand from yesterday, FILMSET's (locked) too
    data->setInt(IV::TreasuresAvailableForCollectDailyEventFlag, int(F::CITY) | int(F::PARK) | int(F::FILMSET));
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    // With true, the call also rewrites the day's flags. An available theme gets its bit, a locked
    // one loses it, and an open theme with nothing to collect keeps the bit it had, because it may
    // have been flagged earlier in the day.
    EXPECT_EQ(p.ReturnTreasuresAvailableCount(&icons, true), 1);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0], p.ReturnTreasureIcon(T::WOODS, 1));
    EXPECT_TRUE(p.IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(T::WOODS));   // set
    EXPECT_TRUE(p.IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(T::CITY));    // left
    EXPECT_TRUE(p.IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(T::PARK));    // left
    EXPECT_FALSE(p.IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(T::FILMSET));  // locked: cleared
    // without reset the flags stay as they are
    data->setInt(IV::TreasuresAvailableForCollectDailyEventFlag, 0);
    // The icon list is optional, and counting gives the same result without it.
    EXPECT_EQ(p.ReturnTreasuresAvailableCount(nullptr, false), 1);
    EXPECT_EQ(data->getInt(IV::TreasuresAvailableForCollectDailyEventFlag), 0);
    // the bits one by one
    p.SetTreasureAvailableFlag(T::WASTELAND);
    p.SetTreasureAvailableFlag(T::CITY);
    p.SetTreasureNotAvailableFlag(T::CITY);
    // Clearing CITY must leave the other bits alone, so only WASTELAND's remains.
    EXPECT_EQ(data->getInt(IV::TreasuresAvailableForCollectDailyEventFlag), int(F::WASTELAND));
    lines.clear();
    // LAST has no bit of its own. The call must say so once and leave the flags as they are.
    p.SetTreasureAvailableFlag(T::LAST);
    EXPECT_EQ(data->getInt(IV::TreasuresAvailableForCollectDailyEventFlag), int(F::WASTELAND));
    EXPECT_EQ(lines.size(), 1u);

    // the morning's flagged themes show their open treasure, or the one collected since
    data->setInt(IV::TreasuresAvailableForCollectDailyEventFlag, int(F::WOODS) | int(F::CITY));
    setProgress(T::CITY, -1);
    setProgress(T::WOODS, 2);
    const auto open = p.ReturnTreasureIcon(T::WOODS, 2);
    const auto collected = p.ReturnTreasureIcon(T::WOODS, 1);
    // Both pictures must exist and not be null, otherwise the comparisons below would prove
    // nothing.
    ASSERT_TRUE(open && collected);
    std::vector<std::shared_ptr<engine::Sprite>> shown;
    // The second argument lists the icons that can be collected now. WOODS stands at step 2: while
    // that step's icon is in the list it is shown, and with an empty list the icon of step 1, the
    // one already collected, takes its place.
    p.ReturnTreasureIconsAvailableByTreasuresAvailableForCollectDailyEventFlag(&shown, {open});
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<engine::Sprite>>{open}));  // the locked CITY is skipped
    shown.clear();
    p.ReturnTreasureIconsAvailableByTreasuresAvailableForCollectDailyEventFlag(&shown, {});
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<engine::Sprite>>{collected}));
}

TEST_F(ThemeProgressionTest, CollectAllTreasuresCountsOneAndMarksTheClaimWithoutAToast) {
    // The handler is not passed to p, which has to find it by itself, so it must exist before the
    // call below.
    auto* handler = engine::GameObject::create("TaskHandler")->addComponent<TaskHandler>();
    struct Row {
        Gval::TaskType type;
        int progress, max, expect;
    };
    // Only progress of 0 or more is counted up. From 2 of 3 the next treasure reaches the maximum,
    // and -1 is stored instead of 3; values that are already negative are states and must not be
    // raised, or -1 would turn into 0 and the claim would be lost. Other kinds of task stay as
    // they were.
    const Row rows[] = {
        {Gval::TaskType::COLLECTALLTREASURES, 2, 3, -1},  // reaches its maximum: waits for its claim
        {Gval::TaskType::COLLECTALLTREASURES, 0, 3, 1},
        {Gval::TaskType::COLLECTALLTREASURES, -1, 3, -1},
        {Gval::TaskType::COLLECTALLTREASURES, -2, 3, -2},
        {Gval::TaskType::COLLECTALLTREASURES, -555, 3, -555},
        {Gval::TaskType::COLLECTKOINS, 2, 3, 2},
    };
    for (const Row& r : rows) {
        auto t = task(r.type, r.max);
        t->progress = r.progress;
        handler->dailyPlayerEventTasks->tasks.push_back(t);
    }
    // An empty entry must be stepped over. It stands after the rows, so the checking loop, which
    // runs over the rows only, does not reach it.
    handler->dailyPlayerEventTasks->tasks.push_back(nullptr);
    p.TrySetCollectAllTreasuresTaskProgress();
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(handler->dailyPlayerEventTasks->tasks[i]->progress, rows[i].expect) << i;
        EXPECT_FALSE(handler->dailyPlayerEventTasks->tasks[i]->completed) << i;  // no toast, no completed mark
    }
}

TEST_F(ThemeProgressionTest, LastUnlockedThemeAndTheUnlockedCount) {
    struct Row {
        std::vector<T> open;
        T last;
        int count;
    };
    // The last theme does not follow the theme numbers: PARK wins over FILMSET although FILMSET's
    // number is higher. With nothing suitable open the answer falls back to WOODS. The count is
    // separate, so an open WASTELAND counts as 1 while WOODS is still named.
    const Row rows[] = {
        {{}, T::WOODS, 0},
        {{T::WOODS}, T::WOODS, 1},
        {{T::CITY}, T::CITY, 1},
        {{T::WASTELAND}, T::WOODS, 1},  // never WASTELAND
        {{T::MINE}, T::WOODS, 0},       // nor the mine, which is not counted
        {{T::CITY, T::FILMSET}, T::FILMSET, 2},
        {{T::CITY, T::FILMSET, T::PARK, T::WASTELAND}, T::PARK, 4},
    };
    for (const Row& r : rows) {
        // All themes are locked again first, because the record is shared by all rows.
        for (int t = int(T::WOODS); t <= int(T::FILMSET); ++t) setProgress(T(t), -1);
        for (T t : r.open) setProgress(t, 0);
        EXPECT_EQ(p.GetLastUnlockedTheme(), r.last);
        EXPECT_EQ(p.ThemesUnlockedCount(), r.count);
    }
}

// All vehicles share one box type, so being unlocked, the level and the points are the only things
// that set them apart.
std::shared_ptr<CharacterData> vehicle(Gval::GLOBALTYPE kind, bool unlocked, int level, int points = 0) {
    return progressiontest::record(kind, Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON, unlocked, level, points);
}

TEST_F(ThemeProgressionTest, TheFreePartGoesToTheOneVehicleThatCanTakeItWhateverTheStart) {
    using G = Gval::GLOBALTYPE;
    // locked, at the top level, points covering the steps left (two ways)
    roster = {vehicle(G::Vehicle_Bike, false, 1), vehicle(G::Vehicle_Lada, true, 3), vehicle(G::Vehicle_Donut, true, 1, 10),
              vehicle(G::Vehicle_Fridge, true, 2, 5)};
    // The search starts at a random vehicle, so several seeds are tried. The 77 is a leftover
    // value: when no vehicle qualifies, 0 must be written over it.
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        data->setInt(IV::DailyRewardVehicle, 77);
        p.SetVehicleForFreeUpradePart();
        EXPECT_EQ(data->getInt(IV::DailyRewardVehicle), 0) << seed;
    }
    // Formula has the same level as the Fridge but 4 points instead of 5, one short of covering
    // the steps left, so it can still take a part. It is put in the middle of the list, so a
    // search that starts behind it must wrap round to find it.
    roster.insert(roster.begin() + 2, vehicle(G::Vehicle_Formula, true, 2, 4));
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        p.SetVehicleForFreeUpradePart();
        EXPECT_EQ(data->getInt(IV::DailyRewardVehicle), int(G::Vehicle_Formula)) << seed;
    }
}

TEST_F(ThemeProgressionTest, FearIsCappedAtTheThemesMaximumAndTheWeeklyChallengeCountsFullMeters) {
    struct Row {
        int start, add, expect;
    };
    // 70 + 50 would be 120 and is cut to 100, 70 + 30 lands on the maximum exactly, and 90 stays
    // below it. The last row leaves WOODS full, and the weekly count below builds on that.
    const Row rows[] = {{70, 50, 100}, {70, 30, 100}, {70, 20, 90}, {100, 5, 100}};
    for (const Row& r : rows) {
        setFear(T::WOODS, r.start);
        p.IncreaseThemeFearFactor(T::WOODS, r.add);
        EXPECT_EQ(fear(T::WOODS), r.expect) << r.start << "+" << r.add;
        EXPECT_EQ(p.IsThemeFearFactorOnMaxValue(T::WOODS), r.expect >= 100);
    }
    // the mine keeps its fear but the challenge is recounted
    data->setInt(IV::WeeklyFearFactorChallengeProgress, 0);
    p.IncreaseThemeFearFactor(T::MINE, 500);
    EXPECT_EQ(fear(T::MINE), 0);
    EXPECT_EQ(data->getInt(IV::WeeklyFearFactorChallengeProgress), 1);  // WOODS is full
    // CITY's meter is full at 3, so this single call makes it the second full one.
    p.IncreaseThemeFearFactor(T::CITY, 3);
    EXPECT_EQ(data->getInt(IV::WeeklyFearFactorChallengeProgress), 2);
    p.IncreaseThemeFearFactor(T::PARK, 9);  // the third full meter reaches the goal
    // The goal was set to 3 in SetUp. Reaching it stores -1 in place of the count.
    EXPECT_EQ(data->getInt(IV::WeeklyFearFactorChallengeProgress), -1);
    // With CITY emptied only two meters are full, so a new count would give 2. The -1 must survive
    // that, otherwise the challenge could be reached a second time.
    setFear(T::CITY, 0);
    p.IncreaseThemeFearFactor(T::CITY, 1);
    EXPECT_EQ(data->getInt(IV::WeeklyFearFactorChallengeProgress), -1);  // stays reached

    // values that are no theme: no maximum and no boss, said once each
    for (T bad : {T::NONE, T::LAST, T(9)}) {
        SCOPED_TRACE(int(bad));
        lines.clear();
        EXPECT_EQ(p.GetThemeFearFactorMaxValue(bad), 0);
        EXPECT_FALSE(p.GetBossAsset(bad));
        // Two calls were made, so two lines means that each one spoke exactly once.
        EXPECT_EQ(lines.size(), 2u);
    }
    EXPECT_TRUE(p.GetBossAsset(T::WOODS));

    // the one reset puts the six meters and the challenge back to 0
    p.ResetFearFactorProgress();
    for (int t = int(T::WOODS); t <= int(T::FILMSET); ++t) EXPECT_EQ(fear(T(t)), 0);
    // The reset also removes the -1, so the weekly challenge can be counted from the start again.
    EXPECT_EQ(data->getInt(IV::WeeklyFearFactorChallengeProgress), 0);
}

TEST_F(ThemeProgressionTest, TotemsGrowToFivePiecesAndAThemeWithoutOneHasNone) {
    EXPECT_EQ(p.GetThemeTotemGlobalType(T::WOODS), Gval::GLOBALTYPE::PowerTotem_WOODS);
    EXPECT_EQ(p.GetThemeTotemGlobalType(T::WASTELAND), Gval::GLOBALTYPE::PowerTotem_WASTELAND);
    data->setInt(IV::PowerTotem_WOODS, 3);
    const int expect[] = {4, 5, 5};
    // From 3 pieces the first step gives 4 and the second 5; the third must stay at 5.
    for (int e : expect) {
        p.IncreasePowerTotemProgress(T::WOODS, 1);
        EXPECT_EQ(p.GetThemeTotemProgress(T::WOODS), e);
    }
    EXPECT_EQ(p.GetSpecificTotemProgress(Gval::GLOBALTYPE::PowerTotem_WOODS), 5);
    EXPECT_EQ(p.TotemsUnlockedCount(), 1);
    const auto reward = p.GetTotemReward(T::WOODS);
    ASSERT_TRUE(reward->reward_Totem);
    EXPECT_EQ(reward->reward_Totem->globalType, Gval::GLOBALTYPE::PowerTotem_WOODS);
    // The item count is the number of pieces held, not the number just won. The parts of the
    // reward that have nothing to do with totems stay empty.
    EXPECT_EQ(reward->ItemCount, 5);
    EXPECT_FALSE(reward->reward_Vehicle);
    EXPECT_EQ(reward->KoinValue, 0);
    // the mine has no totem
    lines.clear();
    const auto before = data->_intValues;
    p.IncreasePowerTotemProgress(T::MINE, 1);
    EXPECT_EQ(data->_intValues, before);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(p.GetThemeTotemProgress(T::MINE), -1);
    EXPECT_EQ(p.GetThemeTotemGlobalType(T::MINE), Gval::GLOBALTYPE::None);
    // A theme without a totem still gets a reward object, so callers can read it without a null
    // check. Its count is -1, the same value the progress call gives, and it names no totem.
    const auto none = p.GetTotemReward(T::MINE);
    EXPECT_EQ(none->ItemCount, -1);
    EXPECT_FALSE(none->reward_Totem);
}

}  // namespace

namespace {

// The first fight needs a full fear meter and the next theme still locked. For most themes the
// repeat fight only needs the next theme to be open, whatever the fear, so the two exclude each
// other. WASTELAND can offer both at once, and the mine offers neither.
TEST_F(ThemeProgressionTest, FirstAndRepeatFightsPerThemeByFearAndTheThemeTheBossOpens) {
    struct Row {
        T theme;
        // The next theme is the one named by the boss's SpecialThemeBonus; open means its progress
        // is 0 and not -1.
        bool fearFull, nextOpen;
        bool first, repeat;
    };
    const Row rows[] = {
        {T::WOODS, true, false, true, false},     {T::WOODS, true, true, false, true},
        {T::WOODS, false, false, false, false},   {T::WOODS, false, true, false, true},
        {T::CITY, true, false, true, false},      {T::PARK, true, true, false, true},
        {T::FILMSET, true, false, true, false},
        // the wasteland's repeat fight follows its fear meter alone
        {T::WASTELAND, true, false, true, true},  {T::WASTELAND, false, true, false, false},
        {T::WASTELAND, true, true, false, true},
        {T::MINE, true, false, false, false},     {T::MINE, true, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << engine::enumName(r.theme) << " fear " << r.fearFull << " next " << r.nextOpen);
        // Progress and fear of every theme are cleared, because the row before may have opened
        // another theme.
        for (int t = int(T::WOODS); t <= int(T::FILMSET); ++t) {
            setProgress(T(t), -1);
            setFear(T(t), 0);
        }
        setProgress(r.theme, 0);
        // The theme's own maximum is used since it differs between themes, 100 for WOODS and 3 for
        // CITY.
        setFear(r.theme, r.fearFull ? p.GetThemeFearFactorMaxValue(r.theme) : 0);
        // A boss may name its own theme here. Writing the next theme's progress would then lock
        // the very theme being tested, so that case is skipped, as is a theme without a boss.
        if (auto boss = p.GetBossAsset(r.theme); boss && boss->SpecialThemeBonus != r.theme)
            setProgress(boss->SpecialThemeBonus, r.nextOpen ? 0 : -1);
        EXPECT_EQ(p.IsBossAvailableOnThemeForNextThemeUnlock(r.theme), r.first);
        EXPECT_EQ(p.BossDefeatedAndAvailableOnThemeByRandom(r.theme), r.repeat);
    }
    // the cool-down: passed when the deadline is now, not a second before
    const int now = NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
    data->setInt(IV::Boss_NextAvailableTime_WOODS, now);
    // The deadline itself already counts as passed, and the clock can only move further past it.
    // The 60 seconds used next leave room for a slow run.
    EXPECT_TRUE(p.IsBossUnBroken(T::WOODS));
    data->setInt(IV::Boss_NextAvailableTime_WOODS, now + 60);
    EXPECT_FALSE(p.IsBossUnBroken(T::WOODS));
    lines.clear();
    EXPECT_FALSE(p.IsBossUnBroken(T::LAST));
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
