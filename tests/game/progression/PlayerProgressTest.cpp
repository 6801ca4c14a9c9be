/*
 * Drives PlayerProgress on a fresh UserData and checks the koins, the statistics, the callbacks
 * and the log lines that result. Owner bundles the record, the object under test and two
 * recorders, one for settled runs and one for log lines. The run-end tests pass a GamePlayData
 * through settling, doubling and taking back in various orders, since the run itself carries the
 * mark that it has been settled. The remaining tests check that a refused call leaves the record
 * as it was and that an accepted koin change is reported with its new balance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/playerdata/UserData.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/PlayerProgress.h"

using IV = UserData::IntValues;

namespace {

// An owner on a fresh record holding 1000 koins, with every log line kept.
struct Owner {
    // Must stay declared before progress, which is built from it; members are initialised in the
    // order they are declared.
    std::shared_ptr<UserData> data = std::make_shared<UserData>();
    PlayerProgress progress{data};
    std::vector<std::string> lines;
    int settledCalls = 0;

    Owner() {
        data->setInt(IV::Currency, 1000);
        progress.runSettled = [this] { ++settledCalls; };
        engine::Log::setSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // The sink captures this object, so it has to go before lines does, or a later log line would
    // write into a destroyed vector.
    ~Owner() { engine::Log::resetSink(); }
    int koins() const { return data->getInt(IV::Currency); }
};

// A run's end, step by step: R the results panel shows (settles), D the koins are doubled, T the
// retry takes them back.
void play(Owner& o, GamePlayData& run, const std::string& steps) {
    // R looks at the run's mark first, as a caller would, while S calls settleRun regardless, so
    // that SS tests the refusal inside settleRun itself.
    for (char c : steps) {
        if (c == 'R' && !run.settlement().settled) o.progress.settleRun(run, PlayerProgress::RunEnd::Results);
        if (c == 'S') o.progress.settleRun(run, PlayerProgress::RunEnd::Results);  // settled whatever the mark
        if (c == 'D') o.progress.doubleRunKoins(run);
        if (c == 'T') o.progress.takeBackRunKoins(run);
    }
}

TEST(PlayerProgressTest, ARunsEndCreditsOnceWhateverTheOrder) {
    struct Row {
        const char* steps;
        int balance;       // 1000 held before; the run made 120 koins and 30 of boss treasure
        int crashedTimes;  // lifetime statistics are added once
    };
    // Settling pays 120 + 30, giving 1150. Doubling adds the same 150 again for 1300, and a
    // take-back after it removes all 300, so RDT ends at 1000 just as RT does.
    const Row rows[] = {
        {"R", 1150, 1},       {"RR", 1150, 1},      {"SS", 1150, 1},  // the same record settled twice
        {"RD", 1300, 1},      {"RDD", 1300, 1},     {"RDRD", 1300, 1},
        {"RT", 1000, 1},      {"RTT", 1000, 1},     {"RTD", 1000, 1},  // no doubling after a take-back
        {"RDT", 1000, 1},     {"RTR", 1000, 1},     {"D", 1000, 0},    // nothing to double before settling
        {"T", 1000, 0},       {"TR", 1000, 0},    // a retry before the results leaves nothing to settle
    };
    for (const Row& r : rows) {
        Owner o;
        GamePlayData run;
        run.currency_reward = 120;
        run.boss_loot_currency_reward = 30;
        play(o, run, r.steps);
        EXPECT_EQ(o.koins(), r.balance) << r.steps;
        EXPECT_EQ(o.data->getInt(IV::Stats_CrashedTimes), r.crashedTimes) << r.steps;
        // The lifetime count stays at 150 after a doubling and after a take-back; only the balance
        // follows those two steps.
        EXPECT_EQ(o.data->getInt(IV::Stats_KoinsCollected), r.crashedTimes ? 150 : 0) << r.steps;
    }
}

TEST(PlayerProgressTest, TheTutorialsEndPaysItsKoinsAndTheDailyBonusCountOnce) {
    Owner o;
    GamePlayData run;
    // The fraction is cut off, not rounded: 75.9 pays 75, where rounding would give 1076 in the
    // balance.
    run.currency_reward = 75.9f;
    EXPECT_TRUE(o.progress.settleRun(run, PlayerProgress::RunEnd::TutorialEnd));
    EXPECT_FALSE(o.progress.settleRun(run, PlayerProgress::RunEnd::TutorialEnd));
    // A different kind of end is refused too, because the run is settled as a whole and not once
    // per kind.
    EXPECT_FALSE(o.progress.settleRun(run, PlayerProgress::RunEnd::Results));
    EXPECT_EQ(o.koins(), 1075);
    EXPECT_EQ(o.data->getInt(IV::KoinsCollectedRunsDailyBonus), 75);
    EXPECT_EQ(o.data->getInt(IV::Stats_CrashedTimes), 0);  // the tutorial keeps no statistics
    EXPECT_EQ(o.settledCalls, 1);                          // stored at once, once
}

TEST(PlayerProgressTest, ARefusedOperationChangesNothingAndSaysWhyOnce) {
    struct Row {
        const char* what;
        std::function<bool(PlayerProgress&)> call;
        const char* reason;
    };
    const Row rows[] = {
        {"spend beyond the balance", [](PlayerProgress& p) { return p.changeKoins(-1001); }, "beyond the balance of 1000"},
        {"more boxes than held", [](PlayerProgress& p) { return p.changeMysteryBoxes(-1); }, "mystery boxes of 0 held"},
        {"a value that is no theme",
         [](PlayerProgress& p) { return p.IncreaseThemeProgressValue(Gval::THEME(40)) != nullptr; }, "none of the six themes"},
        {"an item kind without stock",
         [](PlayerProgress& p) { return p.AddAmountOfItemsInStock(Gval::GLOBALTYPE::Vehicle_WOODS, 3); }, "Vehicle_WOODS"},
        {"no kind", [](PlayerProgress& p) { return p.AddAmountOfItemsInStock(Gval::GLOBALTYPE::None, 3); }, "no stock"},
        {"no item", [](PlayerProgress& p) { return p.addUpgradePointsToItem(nullptr, 1); }, "no item"},
    };
    for (const Row& r : rows) {
        Owner o;
        // Clears whatever the setup has counted, so that a total above zero can only come from the
        // call under test.
        o.data->clearSaveDataChangesCounters();
        const auto before = o.data->_intValues;
        EXPECT_FALSE(r.call(o.progress)) << r.what;
        EXPECT_EQ(o.data->_intValues, before) << r.what;
        EXPECT_EQ(o.data->totalSaveChanges, 0) << r.what;
        // A new Owner per row starts with no lines, so exactly one line means that the refusal
        // logged once and nothing else did.
        ASSERT_EQ(o.lines.size(), 1u) << r.what;
        EXPECT_NE(o.lines[0].find(r.reason), std::string::npos) << r.what << ": " << o.lines[0];
    }
}

TEST(PlayerProgressTest, KoinsChangesAreToldOnceAndASpendWithinTheBalanceIsTaken) {
    Owner o;
    std::vector<std::pair<int, int>> told;
    // Receives the balance after the change and the signed amount, in that order.
    o.progress.koinsChanged = [&](int balance, int amount) { told.emplace_back(balance, amount); };
    // The balance goes 1000, 0, 5, 12. Spending all of it is allowed, and the 13 asked for at 12
    // is refused. The change of 7 is made but not told, which is why only two pairs are expected.
    EXPECT_TRUE(o.progress.changeKoins(-1000));
    EXPECT_TRUE(o.progress.changeKoins(5));
    EXPECT_TRUE(o.progress.changeKoins(7, true));  // the caller shows the balance itself
    EXPECT_FALSE(o.progress.changeKoins(-13));
    EXPECT_EQ(o.koins(), 12);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, -1000}, {5, 5}}));
}

}  // namespace
