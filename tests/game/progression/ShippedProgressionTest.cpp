// The shipped theme steps, reward rows and theme definitions hold what the meta game expects of
// them, and runs on the shipped content load, keep and store their theme's missions and call the
// theme's boss by its fear meter, its next theme and its cool-down.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/RewardClaimData.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/ui/framework/EventHandler.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/support/Harness.h"

namespace {

using T = Gval::THEME;
using M = Gval::MYSTERYBOXTYPES;
using IV = UserData::IntValues;

const T kThemes[] = {T::WOODS, T::CITY, T::PARK, T::WASTELAND, T::MINE, T::FILMSET};

TEST(ShippedProgressionTest, TheGeneratedStepsAndRewardRowsAreUpToDate) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_progression.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_progression.py and commit its output";
}

TEST(ShippedProgressionTest, TheShippedTablesHoldWhatTheRulesExpect) {
    testsupport::Harness h;
    // every theme's six steps, three different missions each, with a treasure
    auto progress = engine::Resources::load<ProgressAsset>("XFiles/Progress/ThemeProgress");
    ASSERT_TRUE(progress);
    std::map<T, int> steps;
    for (const auto& s : progress->progressTargets) {
        ASSERT_FALSE(s.themeFlow.empty());
        ++steps[s.themeFlow[0].theme];
        SCOPED_TRACE(engine::enumName(s.themeFlow[0].theme) + " step " + std::to_string(steps[s.themeFlow[0].theme]));
        ASSERT_EQ(s.tasks.size(), 3u);
        std::set<Gval::TaskType> kinds;
        for (const auto& t : s.tasks) {
            ASSERT_TRUE(t);
            EXPECT_GT(t->completionMax, 0);
            kinds.insert(t->taskType);
        }
        EXPECT_EQ(kinds.size(), 3u);
        EXPECT_NE(s.reward.treasureType, Gval::Treasure_Types::None);
        EXPECT_GT(s.reward.randomCount_KoinValue_Multiplier, 0);
        if (s.themeFlow[0].theme != T::MINE) {
            EXPECT_TRUE(engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(s.reward.treasureType)));
        }
    }
    for (T t : kThemes) EXPECT_EQ(steps[t], 6) << engine::enumName(t);

    // a row per rarity, each with at least three shipped item kinds
    auto gacha = engine::Resources::load<RewardsAsset>("XFiles/Rewards/Gacha");
    ASSERT_TRUE(gacha);
    std::set<Gval::GLOBALTYPE> shippedItems;
    for (const auto& item : engine::Resources::loadAll<ItemAsset>("XFiles/Items")) shippedItems.insert(item->globalType);
    for (M rarity : {M::Mystery_Box_COMMON, M::Mystery_Box_RARE, M::Mystery_Box_EPIC, M::Mystery_Box_LEGENDARY}) {
        SCOPED_TRACE(engine::enumName(rarity));
        const RewardsAsset::RewardInfo* row = gacha->findRow(rarity);
        ASSERT_TRUE(row);
        std::set<Gval::GLOBALTYPE> kinds(row->random_items.begin(), row->random_items.end());
        EXPECT_GE(kinds.size(), 3u);
        for (Gval::GLOBALTYPE k : kinds) EXPECT_TRUE(shippedItems.count(k)) << engine::enumName(k);
        EXPECT_LE(row->randomAmount.MinValue, row->randomAmount.MaxValue);
        EXPECT_GE(row->randomAmount.MinValue, 1);
        EXPECT_LE(row->randomCount_Character_Chance + row->randomCount_Item_Chance, 100);
    }
    // at least one vehicle of each rarity
    std::set<M> vehicleRarities;
    for (const auto& v : engine::Resources::loadAll<CharacterInfoAsset>("XFiles/Vehicles")) vehicleRarities.insert(v->category);
    for (M rarity : {M::Mystery_Box_COMMON, M::Mystery_Box_RARE, M::Mystery_Box_EPIC, M::Mystery_Box_LEGENDARY})
        EXPECT_TRUE(vehicleRarities.count(rarity)) << engine::enumName(rarity);

    // a fear maximum per theme of whole treasure steps (three missions of 250 fear each), as the
    // theme page counts them; entry t of the definitions is theme t with its boss
    auto configs = engine::Resources::load<GeneralConfigsAsset>("XFiles/Configs/GeneralConfigsAsset");
    auto themes = engine::Resources::load<ThemeAssetObjects>("XFiles/Themes/ThemeAssetObjects");
    ASSERT_TRUE(configs && themes);
    for (T t : kThemes) {
        SCOPED_TRACE(engine::enumName(t));
        ASSERT_GT(configs->ThemeBossAttackMissionCount.size(), size_t(t));
        EXPECT_GE(configs->ThemeBossAttackMissionCount[size_t(t)], 750);
        EXPECT_EQ(configs->ThemeBossAttackMissionCount[size_t(t)] % 750, 0);
        ASSERT_GT(themes->themeObjectDefinitions.size(), size_t(t));
        const auto& d = themes->themeObjectDefinitions[size_t(t)];
        EXPECT_EQ(d.themeType, t);
        ASSERT_GT(d.objectDefinitions.size(), size_t(Gval::BLOCKERTYPE::Boss_Object));
        const Gval::GLOBALTYPE boss = d.objectDefinitions[size_t(Gval::BLOCKERTYPE::Boss_Object)].globalType;
        if (t == T::MINE) {
            EXPECT_EQ(boss, Gval::GLOBALTYPE::None);  // the mine has no boss
            continue;
        }
        auto asset = engine::Resources::load<CharacterInfoAsset>("XFiles/Bosses/" + engine::enumName(boss));
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->myType, boss);
        EXPECT_NE(asset->SpecialThemeBonus, T::NONE);
    }

    // the claim template carries its component
    auto claim = engine::Resources::loadTemplate("Prefabs/General/RewardClaimData");
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->root()->getComponent<RewardClaimData>());
}

class ShippedRunTest : public runtest::RunFixture {
protected:
    void setProgress(T theme, int value) { main->userData->setInt(IV(int(IV::Progress_THEME_WOODS) + int(theme) - 1), value); }
    void lockAll() {
        for (T t : kThemes) {
            setProgress(t, -1);
            main->userData->setInt(IV(int(IV::FearFactor_WOODS) + int(t) - 1), 0);
        }
    }
    IV missionSlot(T theme, int n) const { return *UserData::findIntSlot("TaskProgress" + std::to_string(n) + engine::enumName(theme)); }
};

// The items and abilities a player equips read with a name and a description; a totem's
// description names its bonus with the amounts of its effect filled in.
TEST_F(ShippedRunTest, ItemsReadWithTheirNamesAndTotemsWithTheirAmounts) {
    boot();
    ASSERT_TRUE(ResLoad::instance);
    int named = 0;
    for (const char* folder : {"XFiles/Items", "XFiles/Abilities"})
        for (const auto& item : engine::Resources::loadAll<ItemAsset>(folder)) {
            // the one ability the translations have no text for
            if (item->globalType == Gval::GLOBALTYPE::Ability_Knock_Object_With_Hunter) continue;
            EXPECT_FALSE(Loc::getString(item->itemName).empty()) << engine::enumName(item->globalType);
            EXPECT_FALSE(item->effectDescription().empty()) << engine::enumName(item->globalType);
            ++named;
        }
    EXPECT_EQ(named, 14);
    std::map<Gval::GLOBALTYPE, std::string> texts;
    for (const auto& totem : ResLoad::instance->TotemAssets)
        if (totem) texts[totem->globalType] = totem->effectDescription();
    EXPECT_EQ(texts.size(), 5u);
    for (const auto& [kind, text] : texts) {
        EXPECT_FALSE(text.empty()) << engine::enumName(kind);
        EXPECT_EQ(text.find('{'), std::string::npos) << engine::enumName(kind) << ": " << text;
    }
    EXPECT_EQ(texts[Gval::GLOBALTYPE::PowerTotem_CITY], "1000 koins every week");
    EXPECT_EQ(texts[Gval::GLOBALTYPE::PowerTotem_FILMSET], "100 koins for a crash picture, 3 times a week");
}

TEST_F(ShippedRunTest, ARunInEachThemeLoadsItsStepsMissionsWithTheirStoredProgressAndStoresThemAtItsEnd) {
    for (T theme : kThemes) {
        SCOPED_TRACE(engine::enumName(theme));
        boot();
        lockAll();
        setProgress(theme, 2);
        for (int n = 1; n <= 3; ++n) main->userData->setInt(missionSlot(theme, n), n);
        startRun(theme);

        // the missions of step 2 of the theme in the shipped table
        const auto& targets = ResLoad::instance->progressAsset->progressTargets;
        std::vector<std::shared_ptr<TaskBase::Task>> expected;
        int seen = 0;
        for (const auto& s : targets)
            if (s.themeFlow[0].theme == theme && seen++ == 2) expected = s.tasks;
        ASSERT_EQ(expected.size(), 3u);
        TaskHandler* tasks = TaskHandler::instance.get();
        ASSERT_TRUE(tasks && tasks->ThemeBasedTasks);
        EXPECT_TRUE(tasks->GamePlay_ThemeBasedTasksEnabled);
        const auto& got = tasks->ThemeBasedTasks->tasks;
        ASSERT_EQ(got.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(got[i]->taskType, expected[i]->taskType);
            EXPECT_EQ(got[i]->progress, int(i) + 1);
        }
        // the run adds to the missions; its end stores them, except in the mine, which keeps none
        for (size_t i = 0; i < 3; ++i) got[i]->progress += 10;
        EventHandler::eventReceived(Loc::ID::event_end_level, "");
        h->step();
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(main->userData->getInt(missionSlot(theme, n)), theme == T::MINE ? n : n + 10);
        h.reset();
    }
}

TEST_F(ShippedRunTest, AFullMeterCallsTheFirstFightUntilTheNextThemeOpensThenTheBossWaitsForItsDeadline) {
    boot();
    lockAll();
    setProgress(T::WOODS, 0);
    main->userData->setInt(IV::FearFactor_WOODS, main->GetThemeFearFactorMaxValue(T::WOODS));
    const T next = main->GetBossAsset(T::WOODS)->SpecialThemeBonus;
    ASSERT_NE(next, T::NONE);
    startRun(T::WOODS);
    EXPECT_TRUE(run->CanSpawnBoss);
    EXPECT_TRUE(run->FirstTimeBossLoot);  // the first fight
    h.reset();

    // the first defeat opened the next theme and started the boss's cool-down
    boot();
    lockAll();
    setProgress(T::WOODS, 0);
    main->userData->setInt(IV::FearFactor_WOODS, main->GetThemeFearFactorMaxValue(T::WOODS));
    main->IncreaseThemeProgressValue(next);
    // deadlines count whole seconds: one second may end a moment later, two leave the run at least a second
    ResLoad::instance->generalConfigsAsset->BossAvailableAfterTimeInSeconds = 2;
    TaskHandler::instance->SetNewNextBossAvailableTime(T::WOODS);
    const int deadline = main->userData->getInt(IV::Boss_NextAvailableTime_WOODS);
    startRun(T::WOODS);
    EXPECT_FALSE(run->CanSpawnBoss);  // cooling down: no boss
    h.reset();

    // once the wall clock has passed the deadline the boss comes again, as a repeat fight
    while (NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    boot();
    lockAll();
    setProgress(T::WOODS, 0);
    setProgress(next, 0);
    main->userData->setInt(IV::Boss_NextAvailableTime_WOODS, deadline);
    startRun(T::WOODS);
    EXPECT_TRUE(run->CanSpawnBoss);
    EXPECT_FALSE(run->FirstTimeBossLoot);
}

}  // namespace

namespace {

TEST_F(ShippedRunTest, ThemesAdvanceToSixAndUnlockTheirVehicleAtTheirThreshold) {
    boot();
    struct Row {
        T theme;
        int start;
        int after;
        bool unlocks;
    };
    const Row rows[] = {
        {T::WOODS, 4, 5, true},      {T::CITY, 4, 5, false},  {T::CITY, 5, 6, true},  {T::WASTELAND, 4, 5, false},
        {T::WASTELAND, 5, 6, true},  {T::PARK, 4, 5, true},   {T::MINE, 4, 5, true},  {T::FILMSET, 4, 5, true},
        {T::FILMSET, 6, 6, false},  // stays at 6; the vehicle is unlocked already
        {T::PARK, -1, 0, false},     // a locked theme opens
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << engine::enumName(r.theme) << " from " << r.start);
        const auto vehicle = ResLoad::getVehicleData(*engine::enumTryParse<Gval::GLOBALTYPE>("Vehicle_" + engine::enumName(r.theme)));
        ASSERT_TRUE(vehicle);
        const bool wasUnlocked = vehicle->isUnlocked();
        const int level = vehicle->getCharacterLevel();
        setProgress(r.theme, r.start);
        main->vehicleJustUnlocked.reset();
        main->IncreaseThemeProgressValue(r.theme);
        EXPECT_EQ(main->GetThemeProgressDataValue(r.theme), r.after);
        EXPECT_EQ(vehicle->isUnlocked(), wasUnlocked || r.unlocks);
        EXPECT_EQ(main->vehicleJustUnlocked == vehicle, r.unlocks && !wasUnlocked);
        if (wasUnlocked) {
            EXPECT_EQ(vehicle->getCharacterLevel(), level);  // an unlocked one is left as it is
        }
    }
}

}  // namespace
