#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "engine/app/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/Sdk.h"
#include "tests/support/Harness.h"

using namespace engine;
using nlohmann::json;
using testsupport::Harness;

// Three decision points cover the three outcomes: DailyEvent is listed under engagements and
// succeeds, WeeklyMissions is listed under engagementFailures and fails with its text, and
// Unconfigured is in neither list.
TEST(StandInTest, EngagementAnswersNextFrameOnTheMainThread) {
    Harness h;
    // nlohmann::json turns a braced list into an object when each element is a two-element list
    // that starts with a string, and into an array otherwise. json::array spells out the array
    // where the braces could be read either way.
    ASSERT_TRUE(h.scriptStandIns({{"analytics",
                                   {{"engagements", {{"DailyEvent", {{"tasks", json::array({1, 2})}}}}},
                                    {"engagementFailures", {{"WeeklyMissions", "offline"}}}}}}));
    const auto mainId = std::this_thread::get_id();
    std::vector<EngagementReply> daily, weekly, other;
    std::thread::id ranOn;
    auto& a = Sdk::analytics();
    a.requestEngagement("DailyEvent", {{"dayOfWeek", 3}}, [&](const EngagementReply& r) {
        ranOn = std::this_thread::get_id();
        daily.push_back(r);
    });
    a.requestEngagement("WeeklyMissions", {{"weekNumber", 12}}, [&](const EngagementReply& r) { weekly.push_back(r); });
    a.requestEngagement("Unconfigured", json::object(), [&](const EngagementReply& r) { other.push_back(r); });
    EXPECT_TRUE(daily.empty());  // never inside the call

    h.step();
    // ASSERT and not EXPECT, because the lines after it index element 0, which must exist.
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(ranOn, mainId);
    EXPECT_TRUE(daily[0].ok);
    EXPECT_EQ(daily[0].parameters, json({{"tasks", {1, 2}}}));
    ASSERT_EQ(weekly.size(), 1u);
    EXPECT_FALSE(weekly[0].ok);
    EXPECT_EQ(weekly[0].error, "offline");

    // Thirty more frames catch both a late answer to the third request and a second delivery of
    // the first.
    h.step(30);
    EXPECT_TRUE(other.empty());  // nothing configured: no answer, ever
    EXPECT_EQ(daily.size(), 1u);

    // Calls are recorded in the order made, whether or not they get an answer: three here,
    // although only two callbacks ran.
    auto calls = h.standInCalls("analytics", "requestEngagement");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args["decisionPoint"], "DailyEvent");
    EXPECT_EQ(calls[0].args["params"], json({{"dayOfWeek", 3}}));
}

// Each text takes both ways in: first as the file in the data folder, where no configuration
// exists yet, then through configureFromText, where a working one does. Both must log the error
// and leave things as they were.
TEST(StandInTest, MalformedConfigurationIsAnErrorAndChangesNothing) {
    struct Case {
        // Used as the trace label too, so a failure shows which text caused it.
        const char* text;
        // Part of the expected log line. It mostly gives the path to the bad value, such as
        // push.messages[0].data, so that an author can find it.
        const char* mentions;
    };
    // Covers a syntax error, a wrong root type, unknown sections and keys, wrong value types, a
    // word outside the accepted set, a picture path that is not a plain relative one, list entries
    // named by their index, and a number under its minimum.
    const Case cases[] = {
        {"{not json", "not valid JSON"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"adz": {}})", "'adz' is not a service"},
        {R"({"ads": {"available": "yes"}})", "ads.available must be true or false"},
        {R"({"ads": {"availabel": true}})", "ads.availabel is not a setting"},
        {R"({"analytics": {"engagements": {"DailyEvent": 5}}})", "analytics.engagements.DailyEvent must be an object"},
        {R"({"facebook": {"login": {"result": "maybe"}}})", "facebook.login.result must be one of"},
        {R"({"facebook": {"pictures": {"me": "../../etc/x.png"}}})", "facebook.pictures.me must be a relative .png"},
        {R"({"push": {"messages": [{"data": 1}]}})", "push.messages[0].data must be an object"},
        {R"({"gameServices": {"serverAuthCode": 12}})", "gameServices.serverAuthCode must be"},
        {R"({"gameServices": {"achievementStates": [{"percent": 5}]}})", "gameServices.achievementStates[0] must be an object with a text id"},
        {R"({"gameServices": {"achievementStates": [{"id": "a", "percent": "half"}]}})", "gameServices.achievementStates[0].percent must be a number"},
        {R"({"store": {"prices": {"83": 0.99}}})", "store.prices"},
        {R"({"store": {"lateFrames": 0}})", "store.lateFrames must be 1 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new harness for each text, because the file is read on first use and the log counts
        // below expect exactly one error.
        Harness h;
        // from the file in the data folder, read when the stand-ins are first reached
        ASSERT_TRUE(Files::writeAllText(h.dataDir() + "/sdk-standins.json", c.text));
        std::vector<EngagementReply> replies;
        // This call is what makes the file be read, so the errors can be counted straight after
        // it, without a step. The file has to be written first.
        Sdk::analytics().requestEngagement("DailyEvent", json::object(),
                                           [&](const EngagementReply& r) { replies.push_back(r); });
        // Exactly one error line names the file and exactly one names the problem, so one bad
        // value must not set off a chain of messages.
        EXPECT_EQ(h.countLogs(LogLevel::Error, "sdk-standins.json"), 1);
        EXPECT_EQ(h.countLogs(LogLevel::Error, c.mentions), 1);
        // DailyEvent is the very name that one of the cases configures with a 5. Had part of a
        // refused text been applied, an answer could turn up within these frames.
        h.step(3);
        EXPECT_TRUE(replies.empty());  // stayed unconfigured

        // set in code: refused the same way, and the working configuration stays
        ASSERT_TRUE(Sdk::configure({{"ads", {{"available", true}}}}));
        // Drops the errors from the file, so the next count covers configureFromText alone.
        h.clearLogs();
        // The second argument names the source, and the log shows it where the file name stood
        // before.
        EXPECT_FALSE(Sdk::configureFromText(c.text, "test script"));
        EXPECT_EQ(h.countLogs(LogLevel::Error, "test script"), 1);
        // Compares the whole configuration, so a refused text may neither replace it nor leave a
        // partial section behind. After the lateFrames case, for example, there must be no store
        // section.
        EXPECT_EQ(Sdk::configuration(), json({{"ads", {{"available", true}}}}));
    }
}

// Goes through three states on one listener: no configuration, an ad that is available with a
// reward, and an ad that is not available.
TEST(StandInTest, RewardedVideoReportsInOrder) {
    Harness h;
    // One list for all the callbacks, so that the order between different callbacks can be
    // compared and not just their counts.
    std::vector<std::string> events;
    RewardedVideoListener l;
    l.opened = [&] { events.push_back("opened"); };
    l.started = [&] { events.push_back("started"); };
    l.ended = [&] { events.push_back("ended"); };
    l.rewarded = [&](const AdPlacement& p) { events.push_back("rewarded:" + p.placementName); };
    l.closed = [&] { events.push_back("closed"); };
    l.showFailed = [&](const std::string& e) { events.push_back("failed:" + e); };
    l.availabilityChanged = [&](bool a) { events.push_back(a ? "available" : "unavailable"); };
    auto& ads = Sdk::ads();
    ads.setListener(l);

    // unconfigured: never available, a show gets no answer
    ads.init({"b3a91c40", "42", true, {{"Ads for adults", 30}}});
    ads.showRewardedVideo("DefaultRewardedVideo");
    // The show above gets neither opened nor failed. It is not kept for later either: once ads are
    // configured below, a single run of events appears, for the second show.
    h.step(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads.isRewardedVideoAvailable());

    h.scriptStandIns({{"ads", {{"available", true}, {"reward", true}}}});
    // The query reflects the new configuration at once, while the availabilityChanged event waits
    // for the step, as the zero count below shows.
    EXPECT_TRUE(ads.isRewardedVideoAvailable());
    ads.showRewardedVideo("DefaultRewardedVideo");
    EXPECT_EQ(events.size(), 0u);
    h.step();
    // One step delivers the whole run. "available" comes first because the configuration changed
    // before the show was asked for, and the reward falls between ended and closed.
    EXPECT_EQ(events, (std::vector<std::string>{"available", "opened", "started", "ended",
                                                "rewarded:DefaultRewardedVideo", "closed"}));

    events.clear();
    // Going from available to unavailable raises its own event, ahead of the failure of the show
    // that follows it.
    h.scriptStandIns({{"ads", {{"available", false}}}});
    ads.showRewardedVideo("DefaultRewardedVideo");
    h.step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "unavailable");
    // rfind with position 0 can match only at the start, so this is a prefix test. The wording of
    // the error after "failed:" is left open.
    EXPECT_EQ(events[1].rfind("failed:", 0), 0u);

    // init was called before any configuration existed, and two were scripted afterwards, yet its
    // record is still there: reconfiguring does not clear the recorded calls.
    auto init = h.standInCalls("ads", "init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].args["userId"], "42");
    EXPECT_EQ(init[0].args["consent"], true);
    // The pair {"Ads for adults", 30} is recorded as an object, with its number under "age".
    EXPECT_EQ(init[0].args["segments"][0]["age"], 30);
}

// Follows a player from sign-in to sign-out. The auth code has to reach its callback, must stay
// out of the log, and is refused once the player has signed out.
TEST(StandInTest, GameServicesSignInAuthCodeAndReports) {
    Harness h;
    const std::string code = "4/0AX4XfWh-secret-code";
    h.scriptStandIns({{"gameServices",
                       {{"signIn", true}, {"userId", "g123"}, {"displayName", "Ann"}, {"serverAuthCode", code},
                        {"achievements", true}}}});
    auto& g = Sdk::gameServices();
    std::vector<bool> signIns, reports, scores;
    ServerAuthCodeReply auth;
    g.signIn(false, [&](bool ok) { signIns.push_back(ok); });
    // The signed-in state changes together with the answer, not with the request.
    EXPECT_FALSE(g.isAuthenticated());
    h.step();
    ASSERT_EQ(signIns, std::vector<bool>{true});
    EXPECT_TRUE(g.isAuthenticated());
    EXPECT_EQ(g.userId(), "g123");
    g.requestServerAuthCode(false, [&](const ServerAuthCodeReply& r) { auth = r; });
    g.reportAchievementProgress("achi_achievegoldenleague", 100.0, [&](bool ok) { reports.push_back(ok); });
    g.reportScore("board", 5000, [&](bool ok) { scores.push_back(ok); });  // scores not configured
    // Three steps, so that the missing score answer is seen as silence and not merely as an answer
    // still on its way.
    h.step(3);
    EXPECT_TRUE(auth.ok);
    EXPECT_EQ(auth.code, code);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(scores.empty());
    // Looks for the code in the text of each log line so far. The line is printed on failure to
    // show where it slipped through.
    for (const auto& line : h.logs()) EXPECT_EQ(line.text.find(code), std::string::npos) << line.text;

    g.signOut();
    // The configuration still holds a serverAuthCode, so the refusal can only come from being
    // signed out. auth holds the earlier success at this point, so the checks below also prove
    // that a new reply arrived and overwrote it.
    g.requestServerAuthCode(false, [&](const ServerAuthCodeReply& r) { auth = r; });
    h.step();
    EXPECT_FALSE(auth.ok);
    EXPECT_TRUE(auth.code.empty());
    // The score report is on record with its value even though it got no answer.
    EXPECT_EQ(h.standInCalls("gameServices", "reportScore")[0].args["score"], 5000);
}

// Login, graph requests and pictures share one section. Each kind is tried with a configured
// success and a configured or natural failure, and graph also with a path that is not configured.
TEST(StandInTest, FacebookLogInGraphAndPicture) {
    Harness h;
    // The sides differ, so a swapped width and height would show up in the checks below.
    Texture2D picture(4, 2);
    ASSERT_TRUE(Files::writeAllBytes(h.dataDir() + "/me.png", picture.encodeToPNG()));
    // Picture names are relative to the data folder. User 11 points at a file that is not written
    // here, which makes loading it fail.
    h.scriptStandIns({{"facebook",
                       {{"init", true},
                        {"login", {{"result", "success"}, {"userId", "10"}, {"token", "EAAB-token"}}},
                        {"graph", {{"/me/friends", {{"data", json::array({{{"id", "7"}}})}}}}},
                        {"graphErrors", {{"/me/photos", "no permission"}}},
                        {"pictures", {{"10", "me.png"}, {"11", "missing.png"}}}}}});
    auto& fb = Sdk::facebook();
    int inits = 0;
    std::optional<FacebookLoginResult> login;
    std::vector<GraphReply> graph;
    std::vector<ProfilePictureReply> pictures;
    fb.init([&] { ++inits; });
    // Asked for before init has been answered; one step answers both.
    fb.logInWithReadPermissions({"public_profile", "user_friends"}, [&](const FacebookLoginResult& r) { login = r; });
    h.step();
    EXPECT_EQ(inits, 1);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->outcome, SocialOutcome::Success);
    ASSERT_TRUE(fb.accessToken());
    EXPECT_EQ(fb.accessToken()->tokenString, "EAAB-token");
    // The configuration lists no permissions, so the token's permissions come from those passed to
    // the login request.
    EXPECT_TRUE(fb.accessToken()->hasPermission("user_friends"));

    fb.graphRequest({"/me/friends", "GET", {}}, [&](const GraphReply& r) { graph.push_back(r); });
    fb.graphRequest({"/me/photos", "POST", {}}, [&](const GraphReply& r) { graph.push_back(r); });
    // This path is in neither graph nor graphErrors and gets no reply, hence two replies for three
    // requests.
    fb.graphRequest({"/unknown", "GET", {}}, [&](const GraphReply& r) { graph.push_back(r); });
    fb.profilePicture("10", 128, 128, [&](const ProfilePictureReply& r) { pictures.push_back(r); });
    fb.profilePicture("11", 128, 128, [&](const ProfilePictureReply& r) { pictures.push_back(r); });
    h.step(3);
    ASSERT_EQ(graph.size(), 2u);
    EXPECT_TRUE(graph[0].ok);
    EXPECT_EQ(graph[0].data["data"][0]["id"], "7");
    EXPECT_FALSE(graph[1].ok);
    EXPECT_EQ(graph[1].error, "no permission");
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_TRUE(pictures[0].ok);
    // The texture keeps the 4 by 2 size of the file; the requested 128 by 128 does not scale it.
    EXPECT_EQ(pictures[0].texture->width(), 4);
    EXPECT_EQ(pictures[0].texture->height(), 2);
    EXPECT_FALSE(pictures[1].ok);
    EXPECT_NE(pictures[1].error.find("missing.png"), std::string::npos);

    fb.logOut();
    EXPECT_FALSE(fb.isLoggedIn());
    // Runs after logOut, so the search for the token also covers whatever logging out wrote.
    for (const auto& line : h.logs()) EXPECT_EQ(line.text.find("EAAB-token"), std::string::npos);
}

// Three services with one section each, all answered by the same step.
TEST(StandInTest, PushAttributionAndShareAnswerFromTheirSettings) {
    Harness h;
    const std::string shot = h.dataDir() + "/shot.png";
    // The content is not a real image. This test needs only a file that exists at the path.
    ASSERT_TRUE(Files::writeAllText(shot, "png"));
    h.scriptStandIns({{"push", {{"token", "device-token"}, {"messages", json::array({{{"data", {{"k", 1}}}}})}}},
                      {"attribution", {{"conversionData", {{"af_status", "Organic"}}}}},
                      {"share", {{"result", "completed"}}}});
    std::string token;
    std::vector<PushMessage> messages;
    json conversion;
    std::vector<ShareReply> shares;
    Sdk::push().start({[&](const std::string& t) { token = t; }, [&](const PushMessage& m) { messages.push_back(m); }});
    // The listener is set before start, and its second callback is left empty, as only conversion
    // data is expected.
    Sdk::attribution().setConversionListener({[&](const json& d) { conversion = d; }, {}});
    Sdk::attribution().start();
    Sdk::share().share({"My greatest moment!", "", shot, "image/png"}, [&](const ShareReply& r) { shares.push_back(r); });
    // This file does not exist. The share fails although the configured result is "completed", so
    // the missing file outweighs the setting.
    Sdk::share().share({"text", "", h.dataDir() + "/gone.png", ""}, [&](const ShareReply& r) { shares.push_back(r); });
    EXPECT_TRUE(token.empty());
    h.step();
    EXPECT_EQ(token, "device-token");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].data["k"], 1);
    EXPECT_EQ(conversion["af_status"], "Organic");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].outcome, ShareOutcome::Completed);
    EXPECT_EQ(shares[1].outcome, ShareOutcome::Failed);
    h.step(5);
    EXPECT_EQ(messages.size(), 1u);  // each message once
    EXPECT_EQ(h.standInCalls("share", "share")[0].args["filePath"], shot);
}

// The cases run in order on one harness, each starting from what the one before it left. That is
// how the last can show the listing coming back after it was replaced.
TEST(StandInTest, StoreAnswersFromItsOwnListingUntilASectionReplacesIt) {
    Harness h;  // no configuration file: a plain start
    std::map<std::string, std::string> prices;
    // Clears the map first, so prices from an earlier case cannot pass for new answers. The ids
    // are two from the built-in listing, one outside it, and an empty one.
    const auto ask = [&] {
        prices.clear();
        Sdk::store().fetchPrices({{"83"}, {"246"}, {"999"}, {""}},
                                 [&](const std::string& id, const std::string& price) { prices[id] = price; });
    };
    struct Case {
        json config;  // null: left as it is
        std::map<std::string, std::string> answered;
    };
    // A store section takes the place of the whole listing: with a price for 999 alone, 83 and 246
    // go unanswered. An empty section therefore answers nothing, which differs from having no
    // section at all.
    const Case cases[] = {
        {nullptr, {{"83", "0,99 \u20ac"}, {"246", "7,99 \u20ac"}}},
        {{{"store", {{"prices", {{"999", "1"}}}}}}, {{"999", "1"}}},
        {{{"store", json::object()}}, {}},  // a store that knows nothing
        {{{"ads", {{"available", true}}}}, {{"83", "0,99 \u20ac"}, {"246", "7,99 \u20ac"}}},  // the store left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config.dump());
        if (!c.config.is_null()) {
            ASSERT_TRUE(h.scriptStandIns(c.config));
        }
        ask();
        EXPECT_TRUE(prices.empty()) << "never inside the call";
        // Forty frames leave room for answers that take longer than one frame, and for an
        // unexpected id to show up in the map.
        h.step(40);
        EXPECT_EQ(prices, c.answered);
    }
}
