/*
 * Tests how the game starts and uses its outside services: engagement requests, push registration,
 * ads, attribution and the log-in buttons. Answers are scripted where a test needs them, the game
 * code is called, and the recorded SDK calls show what reached each service. Scripted answers
 * arrive on a later engine step, so the checks before and after h.step() show that the game waits
 * for them. Much of the log-in state is static and is therefore reset around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "game/base/FeatureOnOff.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/playerdata/UserData.h"
#include "game/services/ADHandler.h"
#include "game/services/Analytics.h"
#include "game/services/AppsflyerInit.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using testsupport::Harness;

namespace {

// 12:00 UTC of a day, read in UTC.
std::chrono::system_clock::time_point noonUtc(int year, int month, int day) {
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 6 January 2024 becomes 124, 0 and 6.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    // timegm reads the fields as UTC whatever the time zone of the process is; mktime would shift
    // them by the local offset.
    return std::chrono::system_clock::from_time_t(timegm(&t));
}

struct ServicesTest : ::testing::Test {
    Harness h;
    Main* main = nullptr;
    std::shared_ptr<FeatureOnOff> features = std::make_shared<FeatureOnOff>();

    void SetUp() override {
        // The expected weekdays and weeks are those of UTC. tzset must follow setenv so that the C
        // library takes up the new zone.
        setenv("TZ", "UTC", 1);
        tzset();
        Main::instance.reset();
        Settings::instance.reset();
        main = GameObject::create("Main")->addComponent<Main>();
        GameObject::create("Settings")->addComponent<Settings>()->features = features;
        SocialMediaGooglePlay::_loggedIn = SocialMediaGooglePlay::_initOK = false;
        SocialMediaFacebook::_loggedIn = false;
    }
    void TearDown() override {
        // The clock is static: left in place, a fixed date would still apply in later tests.
        Analytics::serverClock = nullptr;
        Main::instance.reset();
        Settings::instance.reset();
        SocialMediaGooglePlay::_loggedIn = SocialMediaGooglePlay::_initOK = false;
        SocialMediaFacebook::_loggedIn = false;
    }
    UserData& ud() { return *main->userData; }
};

TEST_F(ServicesTest, EngagementRequestsCarryTheCalendarAndAnswerOnTheMainThread) {
    // Scripts an answer for two decision points and a failure for a third, so the success and
    // error paths can be told apart by name.
    ASSERT_TRUE(h.scriptStandIns({{"analytics", {{"engagements", {{"DailyEvent", {{"tasks", {1, 2}}}},
                                                                   {"WeeklyMissions", {{"week", 3}}}}},
                                                 {"engagementFailures", {{"Broken", "no decision point"}}}}}}));
    struct Case {
        int y, m, d;
        const char* decisionPoint;
        const char* param;
        int value;
    };
    // The expected weeks fit day of the year / 7 + 1 in whole numbers: day 6 gives 1, day 7 gives
    // 2 and day 366 gives 52 + 1 = 53. Weekdays count from Sunday as 0.
    const Case cases[] = {
        {2024, 1, 6, "DailyEvent", "dayOfWeek", 6},          // a Saturday
        {2024, 1, 7, "DailyEvent", "dayOfWeek", 0},          // a Sunday
        {2024, 1, 6, "WeeklyMissions", "weekNumber", 1},     // day 6
        {2024, 1, 7, "WeeklyMissions", "weekNumber", 2},     // day 7
        {2024, 12, 31, "WeeklyMissions", "weekNumber", 53},  // day 366 of a leap year
    };
    const auto testThread = std::this_thread::get_id();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.decisionPoint) + " " + std::to_string(c.m) + "/" + std::to_string(c.d));
        // Drops the calls of the case before, so that exactly one request is expected below.
        engine::Sdk::clearCalls();
        const auto when = noonUtc(c.y, c.m, c.d);
        Analytics::serverClock = [when] { return when; };
        int answers = 0;
        nlohmann::json answer;
        // The handler refers to local variables of this round, so the answer has to arrive in the
        // h.step() below, while they still exist.
        Analytics::RequestEngagement(c.decisionPoint, [&](const nlohmann::json& a) {
            EXPECT_EQ(std::this_thread::get_id(), testThread);
            ++answers;
            answer = a;
        });
        EXPECT_EQ(answers, 0);  // never inside the call
        auto calls = h.standInCalls("analytics", "requestEngagement");
        ASSERT_EQ(calls.size(), 1u);
        // Compares the whole object, so a daily request must not carry the week number, nor a
        // weekly one the weekday.
        EXPECT_EQ(calls[0].args["params"], nlohmann::json({{c.param, c.value}}));
        h.step();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, std::string(c.decisionPoint) == "DailyEvent" ? nlohmann::json({{"tasks", {1, 2}}})
                                                                       : nlohmann::json({{"week", 3}}));
    }
    // another decision point carries nothing; a failed one and one without a handler answer nobody
    engine::Sdk::clearCalls();
    int answers = 0;
    Analytics::RequestEngagement("Broken", [&](const nlohmann::json&) { ++answers; });
    // A request without a handler is still sent, as the count of two calls below shows. Its answer
    // just has nobody to go to.
    Analytics::RequestEngagement("DailyEvent", nullptr);
    h.step(2);
    EXPECT_EQ(answers, 0);
    auto calls = h.standInCalls("analytics", "requestEngagement");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args["params"], nlohmann::json::object());
}

TEST_F(ServicesTest, NewPlayerGetsPushOnAndTheServiceStartsWhenRegistered) {
    ASSERT_TRUE(h.scriptStandIns({{"analytics", {{"pushRegistration", "registration-1"}}}}));
    // Start from a stopped service, and stop before clearing: the other way round this stop would
    // be counted by the check for 0 stops below.
    engine::Sdk::analytics().stop();
    engine::Sdk::clearCalls();
    // A run count of 0 marks a new player, for whom init switches push notifications on.
    ud().setInt(UserData::IntValues::RunCount, 0);
    Analytics::init(42);
    EXPECT_EQ(ud().getInt(UserData::IntValues::PushNotificationsEnabled), 1);
    EXPECT_EQ(h.standInCalls("analytics", "registerForPushNotifications").size(), 1u);
    // With push on, the start waits for the registration, whose answer comes with the next step.
    EXPECT_FALSE(engine::Sdk::analytics().hasStarted());
    h.step();
    ASSERT_TRUE(engine::Sdk::analytics().hasStarted());
    EXPECT_EQ(engine::Sdk::analytics().userId(), "42");
    // the same player again changes nothing; another one restarts the service
    Analytics::init(42);
    EXPECT_EQ(h.standInCalls("analytics", "stop").size(), 0u);
    // A player with runs behind him keeps his own choice, so push stays off and there is no
    // registration to wait for.
    ud().setInt(UserData::IntValues::RunCount, 3);
    ud().setInt(UserData::IntValues::PushNotificationsEnabled, 0);
    Analytics::init(43);
    // The user id changes from 42 to 43, so the running service is stopped once and started again
    // under the new id before init returns.
    EXPECT_EQ(h.standInCalls("analytics", "stop").size(), 1u);
    EXPECT_EQ(engine::Sdk::analytics().userId(), "43");  // push off: started at once
    engine::Sdk::analytics().stop();
}

TEST_F(ServicesTest, PluginStartUpOfAdsAndAttribution) {
    engine::Sdk::clearCalls();
    // These two values must be set before InitIronSource: the first leads to the consent flag, the
    // age to the segment for children.
    ud().setInt(UserData::IntValues::UserAcceptedTargetedAdvertisements, 1);
    ud().setInt(UserData::IntValues::UserAge, 13);
    GameObject* plugins = GameObject::create("ProjectPlugins");
    GameObject* events = GameObject::create("IronSourceEvents");
    // Switched off first, to show that the start-up is what activates the event receiver.
    events->setActive(false);
    auto* ads = plugins->addComponent<ADHandler>();
    ads->ironSourceEvents = events;
    ads->InitIronSource(7);
    EXPECT_TRUE(ads->_ironSourceInitDone);
    EXPECT_TRUE(events->activeSelf());
    auto init = h.standInCalls("ads", "init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].args["appKey"], "b3a91c40");
    EXPECT_EQ(h.standInCalls("ads", "setConsent")[0].args["consent"], true);
    EXPECT_EQ(h.standInCalls("ads", "setSegments")[0].args["segments"][0]["name"], "Ads for children");
    EXPECT_EQ(h.standInCalls("ads", "setListener")[0].args["attached"], true);
    // Another start-up with a different player must not initialise the ads a second time, so the
    // number of init calls stays at 1.
    ads->InitIronSource(8);  // started: only the user id
    EXPECT_EQ(h.standInCalls("ads", "init").size(), 1u);
    EXPECT_EQ(h.standInCalls("ads", "setUserId").back().args["userId"], "8");

    plugins->addComponent<AppsflyerInit>()->Init();
    EXPECT_EQ(h.standInCalls("attribution", "init")[0].args["appId"], "com.Tarnix.Skidlark");
    EXPECT_EQ(h.standInCalls("attribution", "start").size(), 1u);
}

TEST_F(ServicesTest, LogInButtonLogsOutWithNetworkingOnAndDoesNothingWithItOff) {
    GameObject* social = GameObject::create("Social");
    auto* manager = social->addComponent<SocialMediaManager>();
    auto* gplay = social->addComponent<SocialMediaGooglePlay>();
    auto* facebook = social->addComponent<SocialMediaFacebook>();
    manager->gplay = gplay;
    manager->facebook = facebook;
    // Adding the component is enough to register the manager as the shared instance.
    EXPECT_EQ(SocialMediaManager::instance.get(), manager);

    SocialMediaGooglePlay::_loggedIn = true;
    SocialMediaGooglePlay::_initOK = true;
    gplay->idToken = "secret";
    // With networking off the press is ignored, so the player stays logged in.
    gplay->authenticate();  // networking off
    EXPECT_TRUE(gplay->loggedIn());

    features->networking = true;
    engine::Sdk::clearCalls();
    // The same call on a logged-in player now means log out. It clears the token, marks the linked
    // account and the user data as logged out and signs out of the service.
    gplay->authenticate();
    EXPECT_FALSE(gplay->loggedIn());
    EXPECT_TRUE(gplay->myAccount->loggedOut);
    EXPECT_TRUE(gplay->idToken.empty());
    EXPECT_TRUE(ud().getIntFlag(UserData::IntValueFlag::GoogleLoggedOut));
    EXPECT_EQ(h.standInCalls("gameServices", "signOut").size(), 1u);

    // a linked identity that was not logged out counts as logged in
    gplay->myAccount->databaseId = 5;
    gplay->myAccount->loggedOut = false;
    EXPECT_TRUE(gplay->loggedIn());
    SocialMediaManager::instance->gplay->logOut();
    EXPECT_FALSE(gplay->loggedIn());

    SocialMediaFacebook::_loggedIn = true;
    EXPECT_TRUE(facebook->loggedIn());
    // Facebook's button works the same way: the static flag is dropped and the log-out is
    // remembered in the user data.
    facebook->authenticate();
    EXPECT_FALSE(facebook->loggedIn());
    EXPECT_TRUE(ud().getIntFlag(UserData::IntValueFlag::FacebookLoggedOut));
}

}  // namespace
