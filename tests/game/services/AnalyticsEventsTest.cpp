/*
 * Drives the analytics functions and reads back the calls recorded for the analytics service, so
 * the tests see what was sent and not just what was set. The first test fills statistics objects,
 * sends them and compares the parameter names, their order and chosen values. Sending depends on
 * the service having been started, so that test sends once before the start and expects no event.
 * The other tests cover the conversion of ticks into seconds and what a reset of the session
 * statistics leaves in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "game/frame/Main.h"
#include "game/playerdata/UserData.h"
#include "game/services/Analytics.h"
#include "tests/support/Harness.h"

using testsupport::Harness;

namespace {

struct AnalyticsEventsTest : ::testing::Test {
    Harness h;
    Main* main = nullptr;
    void SetUp() override {
        // Main::instance is static and outlives a test, so it is cleared before a new Main is
        // created and again in TearDown.
        Main::instance.reset();
        main = engine::GameObject::create("Main")->addComponent<Main>();
    }
    void TearDown() override { Main::instance.reset(); }
    // The last recorded event of that name: its parameters' names in order.
    engine::SdkCall last(const std::string& name) {
        auto events = h.standInCalls("analytics", "recordEvent");
        // Walks from the newest call backwards, so after two events of the same name the later one
        // is returned. The second runEnd check below relies on this.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->args["name"] == name) return *it;
        // Without a match the call is empty. order() then converts a null value to a vector, which
        // throws and fails the test.
        return {};
    }
    std::vector<std::string> order(const std::string& name) { return last(name).args["order"].get<std::vector<std::string>>(); }
};

TEST_F(AnalyticsEventsTest, EventsCarryTheirParametersInOrderAndOnlyWhileTheServiceRuns) {
    Analytics::SessionStatistics session;
    // Sent before start() is called: both events must be dropped, not queued for later.
    Analytics::sendSessionEndAnalytics(session);
    Analytics::accountInfo(true, false, false);
    EXPECT_TRUE(h.standInCalls("analytics", "recordEvent").empty()) << "dropped while the service is stopped";

    engine::Sdk::analytics().start(engine::AnalyticsSettings{"7", "test", {}});
    main->userData->setInt(UserData::IntValues::SessionCount, 4);
    session.startTicks = 0;
    // Ticks are counted at 10,000,000 a second, so 650,000,000 ticks from 0 must be reported as a
    // sessionDuration of 65.
    session.endTicks = 65 * 10000000LL;
    session.ad_RETRYMINE_count = 2;
    session.equip_item = 3;
    session.coinsGained = 12.5;
    Analytics::sendSessionEndAnalytics(session);
    // The vectors are compared element by element, so a parameter that is added, renamed or moved
    // in the event fails here and this list must change with it.
    const std::vector<std::string> sessionEnd = {
        "sessionCount", "sessionDuration", "coinsGained", "coinsUsed", "runCount", "button_fb_share_image_pressed",
        "button_share_image_native_pressed", "missions_completed", "disconnected_from_server",
        "ad_OPEN_GACHA_BOX_count", "ad_DOUBLE_KOINS_count", "ad_RESET_GACHA_YARD_count", "ad_PURCHASE_VEHICLE_count",
        "ad_REMOVE_ITEM_BY_AD_count", "ad_DEMOLISH_VEHICLE_count", "ad_RETRYMINE_count",
        "ad_DAILYTASKSCOMPLETEDREWARD_count", "ad_EXTRAPART_count", "ad_DOUBLELOGINBONUS_count", "playerLevel",
        "unlocked_vehicles", "unlocked_characters", "unlocked_items_count", "ads_not_available_count",
        "item_inserted", "event_completed", "daily_events_null_count", "purchaseFailedReason_0",
        "purchaseFailedReason_X"};
    EXPECT_EQ(order("sessionEnd"), sessionEnd);
    const auto params = last("sessionEnd").args["params"];
    EXPECT_EQ(params["sessionCount"], 4);
    EXPECT_EQ(params["sessionDuration"], 65);
    EXPECT_EQ(params["ad_RETRYMINE_count"], 2);
    // The field equip_item travels under another name, item_inserted.
    EXPECT_EQ(params["item_inserted"], 3);
    EXPECT_DOUBLE_EQ(params["coinsGained"].get<double>(), 12.5);

    Analytics::accountInfo(true, false, true);
    EXPECT_EQ(order("accountInfo"), (std::vector<std::string>{"facebookLinked", "googleLinked", "accountDisabled"}));
    // The flags are passed as booleans but arrive as the numbers 1 and 0.
    EXPECT_EQ(last("accountInfo").args["params"]["accountDisabled"], 1);
    EXPECT_EQ(last("accountInfo").args["params"]["googleLinked"], 0);

    Analytics::SessionStatisticsRunEnd run;
    run.theme = "WOODS";
    Analytics::sendRundEndAnalytics(run);  // nothing measured: no frame-rate values
    EXPECT_EQ(order("runEnd"), (std::vector<std::string>{"characterId", "vehicleId", "currency_reward",
                                                          "distance_travelled", "score", "theme", "picture_taken_count"}));
    run.average_fps = 58.5f;
    run.average_rendertime = 4.25f;
    Analytics::sendRundEndAnalytics(run);
    // The two measured values raise the count from 7 to 9. Index 5 held theme in the shorter list
    // and now holds average_fps, so the frame-rate values go in before the end and are not
    // appended.
    EXPECT_EQ(order("runEnd").size(), 9u);
    EXPECT_EQ(order("runEnd")[5], "average_fps");
}

TEST_F(AnalyticsEventsTest, SessionDurationInWholeSecondsUpToADay) {
    constexpr long long s = 10000000;
    // Part seconds are cut off, so one tick short of a second gives 0. An end before the start
    // gives 0 instead of a negative number, and 30 hours, 108000 s, are capped at 86400.
    const std::pair<long long, int> cases[] = {
        {4 * s / 10, 0}, {s - 1, 0}, {s, 1}, {-5 * s, 0}, {30LL * 3600 * s, 86400}, {86400 * s, 86400}, {125 * s + 9, 125}};
    // The start is 1000 and not 0, so the result has to come from the difference of the two
    // arguments.
    for (const auto& [ticks, seconds] : cases) EXPECT_EQ(Analytics::durationSeconds(1000, 1000 + ticks), seconds) << ticks;
}

TEST_F(AnalyticsEventsTest, ResetKeepsTheRunLengthAndRunCount) {
    Analytics::SessionStatistics s;
    // Each field gets a value other than 0 first, so a kept field and a cleared one can be told
    // apart after reset().
    s.runLengthOverall = 900;
    s.runCount = 5;
    s.startTicks = 3;
    s.coinsUsed = 7;
    s.ad_EXTRAPART_count = 2;
    s.purchaseFailedReason_X = 1;
    s.reset();
    EXPECT_EQ(s.runLengthOverall, 900);
    EXPECT_EQ(s.runCount, 5);
    EXPECT_EQ(s.startTicks, 0);
    EXPECT_EQ(s.coinsUsed, 0);
    EXPECT_EQ(s.ad_EXTRAPART_count, 0);
    EXPECT_EQ(s.purchaseFailedReason_X, 0);
}

}  // namespace
