// What a run takes from the meta progression when it is set up: the boss of the run (first fight,
// repeat fight or none), the fear this run adds, the theme's missions and the weekly hunt.

#include <gtest/gtest.h>

#include "game/base/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/TutorialAsset.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using IV = UserData::IntValues;
using T = Gval::THEME;

// Each test boots a game, writes the player's slots and only then calls startRun, because the run
// set-up takes its values from them; the assertions read what that set-up left behind.
class RunProgressionTest : public runtest::RunFixture {
protected:
    // The slot is found by offset from the WOODS one, so the per-theme slots must follow the order
    // of the THEME enum, with WOODS at 1. A value outside the themes would write some other slot,
    // so T::NONE has to be sorted out by the caller.
    void setTheme(T theme, int progress, int fear) {
        main->userData->setInt(IV(int(IV::Progress_THEME_WOODS) + int(theme) - 1), progress);
        main->userData->setInt(IV(int(IV::FearFactor_WOODS) + int(theme) - 1), fear);
    }
    // Progress -1 means locked and 0 means open at the first step. This overwrites the slots of
    // the whole range, so it has to come before the setTheme calls that open single themes.
    void lockAllThemes() {
        for (int t = int(T::WOODS); t <= int(T::FILMSET); ++t) setTheme(T(t), -1, 0);
    }
};

// A first fight needs full fear and a next theme that is still locked, whatever the cool-down. A
// repeat fight needs the next theme open and the cool-down over, and in the wasteland full fear as
// well.
TEST_F(RunProgressionTest, BossOfTheRunByFearFactorNextThemeAndCoolDown) {
    enum Expect { None, First, Repeat };
    struct Case {
        const char* what;
        T theme;
        bool fearFull;
        T opens;
        bool opened;
        bool coolingDown;
        Expect expect;
    } cases[] = {
        {"full fear, next theme locked", T::WOODS, true, T::CITY, false, false, First},
        {"full fear, next theme open", T::WOODS, true, T::CITY, true, false, Repeat},
        {"fear short, next theme open", T::CITY, false, T::FILMSET, true, false, Repeat},
        {"fear short, next theme locked", T::WOODS, false, T::CITY, false, false, None},
        {"repeat fight while cooling down", T::PARK, false, T::WASTELAND, true, true, None},
        {"first fight ignores the cool-down", T::FILMSET, true, T::PARK, false, true, First},
        {"wasteland repeats only with full fear", T::WASTELAND, false, T::MINE, true, false, None},
        {"wasteland with full fear", T::WASTELAND, true, T::MINE, true, false, Repeat},
        {"the mine has no boss", T::MINE, true, T::NONE, false, false, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boot();
        lockAllThemes();
        // The maximum is asked of the booted game for this very theme, so the case stays at
        // exactly full fear if the authored limits change.
        setTheme(c.theme, 0, c.fearFull ? main->GetThemeFearFactorMaxValue(c.theme) : 0);
        if (c.opens != T::NONE && c.opens != c.theme) setTheme(c.opens, c.opened ? 0 : -1, 0);
        // The slot is looked up by its built name, and a theme without such a slot is simply
        // skipped. Without a cool-down the time is set to the present server time, which has been
        // reached by the time the run is set up; otherwise it lies 3600 ahead.
        if (auto s = UserData::findIntSlot("Boss_NextAvailableTime_" + engine::enumName(c.theme)))
            main->userData->setInt(*s, NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() + (c.coolingDown ? 3600 : 0));
        startRun(c.theme);

        // Two flags tell the three outcomes apart: None is false and false, First is true and
        // true, Repeat is true and false.
        EXPECT_EQ(run->CanSpawnBoss, c.expect != None);
        EXPECT_EQ(run->FirstTimeBossLoot, c.expect == First);
        if (c.expect == None) {
            EXPECT_EQ(run->SpawnBossTime, 60);
        }
        if (c.expect == First) {
            EXPECT_EQ(run->SpawnBossTime, 25);
        }
        // Only a range is checked for a repeat fight, with both ends allowed, while the other two
        // outcomes have one exact time.
        if (c.expect == Repeat) {
            EXPECT_GE(run->SpawnBossTime, 25);
            EXPECT_LE(run->SpawnBossTime, 50);
        }
        // The asset is matched by enum name, so a WOODS run must hold Boss_WOODS. Its bonus theme
        // must be the one this boss opens, which ties the opens column of the table to the shipped
        // assets.
        if (c.expect != None) {
            ASSERT_TRUE(run->BossAsset);
            EXPECT_EQ(engine::enumName(run->BossAsset->myType), "Boss_" + engine::enumName(c.theme));
            EXPECT_EQ(run->BossAsset->SpecialThemeBonus, c.opens);
        }
        // The old game must be gone before the next boot: assigning a new harness in boot would
        // construct it while the previous one was still alive.
        h.reset();
    }
}

// With a bonus of 4, a lone open theme gains 4 * 3 = 12 and two or five open themes gain 4. Full
// fear sets the maxed-out flag but leaves the gain as it is.
TEST_F(RunProgressionTest, FearGainedInARunTriplesWithOneOpenTheme) {
    const float bonus = 2.0f * 2.0f;  // the authored daily multiplier, doubled
    struct Case {
        int openThemes;
        int fear;  // -1: the theme's whole maximum, which brings its boss
        float gain;
        bool maxedOut;
    } cases[] = {{1, 0, bonus * 3, false}, {2, 1, bonus, false}, {5, -1, bonus, true}};
    // The case is copied because a fear of -1 is replaced below by the real maximum, which can be
    // asked for only after boot; the later comparison then uses the replaced value.
    for (Case c : cases) {
        SCOPED_TRACE(c.openThemes);
        boot();
        lockAllThemes();
        const T open[] = {T::WOODS, T::CITY, T::PARK, T::WASTELAND, T::FILMSET};
        for (int i = 0; i < c.openThemes; ++i) setTheme(open[i], 0, 0);
        if (c.fear < 0) c.fear = main->GetThemeFearFactorMaxValue(T::WOODS);
        // This has to follow the loop above, which has just written a fear of 0 for WOODS along
        // with its open progress.
        setTheme(T::WOODS, 0, c.fear);
        main->userData->setInt(IV::Feature_FearFactor_Enabled, 1);
        EXPECT_EQ(main->ThemesUnlockedCount(), c.openThemes);
        startRun(T::WOODS);
        EXPECT_FLOAT_EQ(main->GamePlayValues->FearFactorIncValue, c.gain);
        EXPECT_EQ(main->GamePlayValues->FearFactorCurrentTheme, c.fear);
        EXPECT_EQ(main->GamePlayValues->fearFactorMaxedOut, c.maxedOut);
        h.reset();
    }
    // an unknown theme has no fear
    boot();
    EXPECT_EQ(main->GetThemeFearFactor(T::NONE), 0);
    EXPECT_EQ(main->GetThemeFearFactor(T::LAST), 0);
}

// Progress and target kind keep their defaults here; a caller that needs a target sets it on the
// returned task.
std::shared_ptr<TaskBase::Task> task(Gval::TaskType type, int max) {
    auto t = std::make_shared<TaskBase::Task>();
    t->taskType = type;
    t->completionMax = max;
    return t;
}

// The themeFlow entry is what assigns the step to a theme. The tests here do not check the two 555
// values.
ProgressAsset::ProgressTargetsAndRewards step(T theme, std::vector<std::shared_ptr<TaskBase::Task>> tasks) {
    ProgressAsset::ProgressTargetsAndRewards s;
    s.tasks = std::move(tasks);
    s.themeFlow.push_back({theme, 555, 555});
    return s;
}

// Progress counts only the steps of the theme itself, from zero: WOODS at 1 skips its first step
// and the CITY one and lands on the third entry of the list.
TEST_F(RunProgressionTest, ThemeMissionsOfTheCurrentStepWithTheirKeptProgress) {
    boot();
    auto progress = std::make_shared<ProgressAsset>();
    progress->progressTargets = {
        step(T::WOODS, {task(Gval::TaskType::COLLECTKOINS, 100)}),
        step(T::CITY, {task(Gval::TaskType::GETSCORE, 5)}),
        step(T::WOODS, {task(Gval::TaskType::REACHDISTANCE, 500), task(Gval::TaskType::COLLECTKOINS, 50),
                        task(Gval::TaskType::GETSCORE, 10), task(Gval::TaskType::COLLECTPOWERUPS, 4)}),
    };
    // The asset is put in place before startRun, which picks the step. The test keeps its own
    // pointer, so the same asset can be installed again after each later boot.
    ResLoad::instance->progressAsset = progress;
    main->userData->setInt(IV::Progress_THEME_WOODS, 1);
    main->userData->setInt(IV::TaskProgress1WOODS, 120);
    main->userData->setInt(IV::TaskProgress2WOODS, 50);
    main->userData->setInt(IV::TaskProgress3WOODS, 3);
    startRun(T::WOODS);

    TaskHandler* tasks = TaskHandler::instance.get();
    ASSERT_TRUE(tasks);
    EXPECT_TRUE(tasks->GamePlay_ThemeBasedTasksEnabled);
    ASSERT_TRUE(tasks->ThemeBasedTasks);
    const auto& got = tasks->ThemeBasedTasks->tasks;
    ASSERT_EQ(got.size(), 4u);  // the second WOODS step, not the CITY one between
    EXPECT_EQ(got[0]->taskType, Gval::TaskType::REACHDISTANCE);
    // Kept progress is matched to tasks by position: 120 of 500 leaves the first open, while 50 of
    // 50 completes the second, so reaching the maximum is enough.
    EXPECT_EQ(got[0]->progress, 120);
    EXPECT_FALSE(got[0]->completed);
    EXPECT_EQ(got[1]->progress, 50);
    EXPECT_TRUE(got[1]->completed);
    EXPECT_EQ(got[2]->progress, 3);
    EXPECT_EQ(got[3]->progress, 0);  // only three tasks keep progress
    h.reset();

    // a theme past its last step has no missions in the run; one past the authored steps gets none
    for (int value : {6, 2}) {
        SCOPED_TRACE(value);
        boot();
        ResLoad::instance->progressAsset = progress;
        main->userData->setInt(IV::Progress_THEME_WOODS, value);
        startRun(T::WOODS);
        // At 6 the missions are switched off. At 2 they stay on but the list is empty, since the
        // asset holds only WOODS steps 0 and 1.
        EXPECT_EQ(TaskHandler::instance->GamePlay_ThemeBasedTasksEnabled, value < 6);
        if (value < 6) {
            EXPECT_TRUE(TaskHandler::instance->ThemeBasedTasks->tasks.empty());
        }
        h.reset();
    }
}

// No run is loaded: the task handler exists after boot, and the lookup follows the two slots at
// each call, so one boot serves all the cases.
TEST_F(RunProgressionTest, CurrentWeeklyHuntStepFromTheTwoIndexSlots) {
    boot();
    // Builds a series of two steps with one task each, which differ only in the hunted kind, so
    // that kind shows which step was returned.
    auto series = [](Gval::GLOBALTYPE a, Gval::GLOBALTYPE b) {
        auto p = std::make_shared<ProgressAsset>();
        for (Gval::GLOBALTYPE kind : {a, b}) {
            ProgressAsset::ProgressTargetsAndRewards s;
            s.tasks.push_back(task(Gval::TaskType::KNOCKOUTHUNTERS, 3));
            s.tasks.back()->targetGType = kind;
            p->progressTargets.push_back(s);
        }
        return p;
    };
    ResLoad::instance->WeeklyHuntsProgress = {series(Gval::GLOBALTYPE::Enemy_Hunter, Gval::GLOBALTYPE::Enemy_Tourist),
                                              series(Gval::GLOBALTYPE::Enemy_Miner, Gval::GLOBALTYPE::Enemy_Repairman)};
    struct Case {
        int series, step;
        Gval::GLOBALTYPE hunted;  // None: an empty step
    } cases[] = {{0, 0, Gval::GLOBALTYPE::Enemy_Hunter},
                 {1, 1, Gval::GLOBALTYPE::Enemy_Repairman},
                 {2, 0, Gval::GLOBALTYPE::None},
                 {0, 2, Gval::GLOBALTYPE::None},
                 {-1, 0, Gval::GLOBALTYPE::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << "/" << c.step);
        main->userData->setInt(IV::WeeklyHuntsProgressAssetIndex, c.series);
        main->userData->setInt(IV::WeeklyHuntsProgressIndex, c.step);
        ProgressAsset::ProgressTargetsAndRewards hunt = TaskHandler::instance->GetCurrentActiveWeeklyHunt();
        // An index past the end or below zero, in this table series 2, step 2 or series -1, must
        // give a step without tasks. Valid indices count from zero, so 1/1 is the second step of
        // the second series, the repairman.
        if (c.hunted == Gval::GLOBALTYPE::None) {
            EXPECT_TRUE(hunt.tasks.empty());
        } else {
            ASSERT_FALSE(hunt.tasks.empty());
            EXPECT_EQ(hunt.tasks[0]->targetGType, c.hunted);
        }
    }
}

} // namespace

namespace {

class RunCountAndTutorialTest : public runtest::RunFixture {};

TEST_F(RunCountAndTutorialTest, ReturningRunsCountAndTheTutorialRunForcesItsSettings) {
    addMenuHub();
    // The statistics object is replaced before the run starts, so the count read from it
    // afterwards was written by this run.
    Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
    startRun(Gval::THEME::WOODS, 3);
    EXPECT_EQ(main->userData->getInt(UserData::IntValues::RunCount), 4);
    EXPECT_EQ(Analytics::Analytics_Session->runCount, 4);
    EXPECT_EQ(run->ForceCertainBoostSpawn, Gval::GLOBALTYPE::None);
    EXPECT_TRUE(main->AllowAllMovementInputs);
    h.reset();

    addMenuHub();
    Analytics::Analytics_Session = std::make_shared<Analytics::SessionStatistics>();
    auto tutorial = std::make_shared<TutorialAsset>();
    tutorial->tutorialType = Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY;
    // The tutorial must be set after addMenuHub, whose boot clears the current tutorial, and
    // before startRun, which reads it during set-up.
    EventHandler::currentTutorialAsset = tutorial;
    startRun(Gval::THEME::WOODS, 0);
    EXPECT_EQ(main->userData->getInt(UserData::IntValues::RunCount), 0);  // the tutorial run does not count
    EXPECT_EQ(Analytics::Analytics_Session->runCount, 0);
    EXPECT_EQ(run->ForceCertainBoostSpawn, Gval::GLOBALTYPE::Boost_Fists);
    EXPECT_FALSE(run->RandomLevelPeaces);
    EXPECT_TRUE(run->PreventSpeedIncreaseAndDeathDuringTutorial);
    EXPECT_FALSE(main->AllowAllMovementInputs);
    EXPECT_EQ(run->levelBlocks, ResLoad::loadPrefab("Level/Tutorial_Level"));
    // The session is static and would outlive this test, so it is dropped here; the tutorial asset
    // is cleared by TearDown.
    Analytics::Analytics_Session.reset();
}

} // namespace

// A completed power totem (level 5 and up) of any theme runs its skill in every run; the shipped
// woods totem gives smashed obstacles extra score, the film set's gives pictures extra koins
// until its use limit.
TEST_F(RunProgressionTest, CompletedPowerTotemsOfEveryThemeActInTheRun) {
    struct Case {
        int woods, filmset, filmsetUses;
        int obstacleBonus, pictureBonus;
    };
    // Level 5 is the first that counts, so woods at 4 gives 0 and at 6 gives 50. In the second
    // case the film set is at level 9 but its 3 uses are spent, so its bonus is 0 too.
    for (const Case c : {Case{5, 5, 0, 50, 100}, Case{4, 9, 3, 0, 0}, Case{6, 4, 0, 50, 0}}) {
        SCOPED_TRACE(c.woods * 100 + c.filmset);
        boot();
        main->userData->setInt(IV::PowerTotem_WOODS, c.woods);
        main->userData->setInt(IV::PowerTotem_FILMSET, c.filmset);
        main->userData->setInt(IV::PowerTotem_FILMSET_SkillUseCount, c.filmsetUses);
        // The run is in the city, the theme of neither totem, so any bonus found must come from a
        // totem of another theme.
        startRun(T::CITY);
        EXPECT_EQ(main->GamePlayValues->DestroyedObstacleGivesExtraScoreValue, c.obstacleBonus);
        EXPECT_EQ(main->GamePlayValues->PictureTakenGivesExtraKoinsValue, c.pictureBonus);
        h.reset();
    }
}
