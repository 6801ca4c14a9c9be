/*
 * Follows a social log-in from the button to the game server's verdict. Server replies are built
 * by hand and passed to the handlers, which link an identity to the account in use or switch to
 * another account and reload the game in place. Two log-ins run as routines over many engine steps
 * until they time out. The remaining tests cover the friend list that Facebook returns and the
 * sharing of the run picture. The handlers share Main::account, the packet handler and static
 * log-in flags, which are set up anew for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/Sdk.h"
#include "game/frame/ApplicationReload.h"
#include "game/base/FeatureOnOff.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/OnlineSession.h"
#include "game/net/PacketSomeLogin.h"
#include "game/playerdata/Jobs.h"
#include "game/playerdata/UserData.h"
#include "game/services/Analytics.h"
#include "game/services/NativeShare.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using Progress = SocialMediaManager::AuthenticateProgress;
using Flag = UserData::IntValueFlag;
using testsupport::Harness;

namespace {

struct SocialLoginTest : ::testing::Test {
    Harness h;
    Main* main = nullptr;
    std::shared_ptr<FeatureOnOff> features = std::make_shared<FeatureOnOff>();
    SocialMediaFacebook* facebook = nullptr;
    SocialMediaGooglePlay* gplay = nullptr;
    NetworkPacketHandler* packets = nullptr;

    void SetUp() override {
        Main::instance.reset();
        Settings::instance.reset();
        // Clears the static flags before the components exist, so that these start from a known
        // state.
        reset();
        main = GameObject::create("Main")->addComponent<Main>();
        GameObject::create("Settings")->addComponent<Settings>()->features = features;
        features->networking = true;
        packets = GameObject::create("Packets")->addComponent<NetworkPacketHandler>();
        GameObject* social = GameObject::create("Social");
        auto* manager = social->addComponent<SocialMediaManager>();
        facebook = social->addComponent<SocialMediaFacebook>();
        gplay = social->addComponent<SocialMediaGooglePlay>();
        manager->facebook = facebook;
        manager->gplay = gplay;
        Main::account = std::make_shared<Jobs::AccountData>();
        // Account 5 is the one in use. Whether a reply names this account or another decides
        // between linking and reloading.
        Main::account->accountId = 5;
        // Events are dropped while the service is stopped, so lastAccountInfo() would find nothing
        // without this start.
        engine::Sdk::analytics().start(engine::AnalyticsSettings{"5", "test", {}});
    }
    void TearDown() override {
        // A test that switched accounts leaves a reload object behind. It is destroyed at once, so
        // no reload runs on into the next test.
        if (ApplicationReload::instance) engine::destroyImmediate(ApplicationReload::instance->gameObject());
        reset();
        Main::account.reset();
        Main::instance.reset();
        Settings::instance.reset();
    }
    static void reset() {
        SocialMediaFacebook::_loggedIn = SocialMediaFacebook::_initOK = SocialMediaFacebook::_applicationReloaded = false;
        SocialMediaGooglePlay::_loggedIn = SocialMediaGooglePlay::_initOK = SocialMediaGooglePlay::_applicationReloaded = false;
    }
    UserData& ud() { return *main->userData; }
    // Packs the reply the way the handlers read it: the account in newAccRowid, the network's id
    // in newPass and the row id as text in the bytes of token.
    static Network::PacketSomeLogin reply(int8_t status, int64_t account, const std::string& networkId, const std::string& token) {
        Network::PacketSomeLogin p(Network::PacketID::SomeLogin);
        p.statusCode = status;
        p.newAccRowid = account;
        p.newPass = networkId;
        p.token = std::make_shared<Network::Bytes>(token.begin(), token.end());
        return p;
    }
    nlohmann::json lastAccountInfo() {
        auto events = h.standInCalls("analytics", "recordEvent");
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->args["name"] == "accountInfo") return it->args["params"];
        // With no such event the result is null, so a comparison with an expected value fails
        // instead of passing by accident.
        return {};
    }
};

TEST_F(SocialLoginTest, TheServersVerdictOnAToken) {
    struct Case {
        int8_t status;
        Progress progress;
        bool stillWaiting;
    };
    // Status 10 is not final: the progress stays as it is and the request remains pending. Status
    // 1 accepts the token and 3 refuses it, and both end the request.
    const Case cases[] = {{10, Progress::AuthenticatedGotToken, true},
                          {1, Progress::AuthenticatedTokenVerified, false},
                          {3, Progress::ErrorValidateFail, false}};
    for (const Case& c : cases) {
        // Progress and pending request are set anew for each status, because the case before may
        // have changed or cleared them.
        facebook->setAuthProgress(Progress::AuthenticatedGotToken);
        packets->currentSomeLogin = std::make_shared<Network::PacketSomeLogin>(Network::PacketID::SomeLogin);
        packets->currentSomeLoginHandler = [](Network::PacketSomeLogin&) {};
        auto r = reply(c.status, 0, "fb-1", "5");
        facebook->handleSomeLogin(r);
        EXPECT_EQ(facebook->authProgress(), c.progress) << int(c.status);
        // Packet and handler must go together: after a final verdict neither is left, and while
        // the answer is still open both are.
        EXPECT_EQ(bool(packets->currentSomeLogin), c.stillWaiting) << int(c.status);
        EXPECT_EQ(bool(packets->currentSomeLoginHandler), c.stillWaiting) << int(c.status);
    }
}

TEST_F(SocialLoginTest, ALinkToTheAccountInUseNeedsNoReload) {
    // The reply names account 0, so there is no other account to switch to. The identity is linked
    // to the one in use, with 42 read from the token text.
    auto r = reply(1, 0, "fb-777", "42");
    facebook->accountLinked(r);
    EXPECT_EQ(facebook->myAccount->databaseId, 42);
    EXPECT_EQ(facebook->myAccount->accountId, "fb-777");
    EXPECT_TRUE(facebook->loggedIn());
    EXPECT_FALSE(ApplicationReload::instance);
    EXPECT_EQ(lastAccountInfo(), (nlohmann::json{{"facebookLinked", 1}, {"googleLinked", 0}, {"accountDisabled", 0}}));

    // The text starts with a digit but is not a whole number. It must be refused as a whole;
    // reading just the leading 4 would replace the stored 3.
    auto notANumber = reply(1, 0, "g-1", "4x2");
    gplay->myAccount->databaseId = 3;
    gplay->accountLinked(notANumber);
    EXPECT_EQ(gplay->myAccount->databaseId, 3) << "left unchanged";
}

TEST_F(SocialLoginTest, AnIdentityOfAnotherAccountSwitchesWithTheInPlaceReload) {
    Network::PacketSomeLogin request(Network::PacketID::SomeLogin);
    // The client proposes the password in its request, and the reply doesn't repeat it. That is
    // why accountPasswordReset needs both packets.
    request.newPass = "Proposed0123456789ab";
    packets->googleId = 9;
    auto r = reply(1, 9, "g-9", "9");
    gplay->myAccount->databaseId = 4;  // linked to another account before
    // The account in use is 5 and the reply names 9, so Main::account becomes 9 with the proposed
    // password and a reload begins.
    gplay->accountPasswordReset(request, r);
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->accountId, 9);
    EXPECT_EQ(Main::account->password, "Proposed0123456789ab");
    EXPECT_TRUE(SocialMediaGooglePlay::_applicationReloaded);
    EXPECT_TRUE(ApplicationReload::instance) << "the game reloads with the other account";
    EXPECT_EQ(lastAccountInfo()["accountDisabled"], 1);
    EXPECT_EQ(lastAccountInfo()["googleLinked"], 1);
    // Removes the reload object, so the second half can tell whether a new one is created.
    engine::destroyImmediate(ApplicationReload::instance->gameObject());

    // the same identity for the account in use: the password is kept, no reload
    SocialMediaGooglePlay::_applicationReloaded = false;
    // Set beforehand, so the checks at the end show that a successful log-in clears the mark.
    ud().setIntFlag(Flag::GoogleLoggedOut, true);
    request.newPass = "Another0123456789abc";
    // Main::account is 9 by now, the same as in the reply. The new password is stored, but nothing
    // has to be loaded again.
    gplay->accountPasswordReset(request, r);
    EXPECT_EQ(Main::account->password, "Another0123456789abc");
    EXPECT_FALSE(ApplicationReload::instance);
    EXPECT_FALSE(ud().getIntFlag(Flag::GoogleLoggedOut));
    EXPECT_FALSE(gplay->myAccount->loggedOut);
}

TEST_F(SocialLoginTest, TimeOutsEndInLogOutAndNoSecretIsLogged) {
    // Google Play: signed in, a code, but the game server never answers the connection check
    ASSERT_TRUE(h.scriptStandIns({{"gameServices", {{"signIn", true}, {"userId", "g-5"}, {"serverAuthCode", "code-SECRET"}}},
                                  {"facebook", {{"init", true}}}}));
    // Starts the sign-in directly. The scripted code contains a marker word, which the loops at
    // the end look for in the logs and the recorded calls.
    gplay->startAuthProcess({});
    EXPECT_TRUE(gplay->authenticationCoroutineRunning);
    gplay->authenticate();  // a second press while a routine runs does nothing
    // 1200 steps of 1/60 s allow 20 s of game time, within which the routine has to give up by
    // itself.
    ASSERT_TRUE(h.stepUntil([&] { return !gplay->authenticationCoroutineRunning; }, 1200));
    EXPECT_FALSE(gplay->loggedIn());
    EXPECT_TRUE(ud().getIntFlag(Flag::GoogleLoggedOut));
    EXPECT_TRUE(gplay->idToken.empty());
    // One sign-in in spite of two starts: the press in between did not begin a second routine.
    EXPECT_EQ(h.standInCalls("gameServices", "signIn").size(), 1u);

    // Facebook: the log-in screen never answers
    facebook->startAuthProcess({});
    ASSERT_TRUE(h.stepUntil([&] { return !facebook->authenticationCoroutineRunning; }, 1200));
    EXPECT_FALSE(facebook->loggedIn());
    EXPECT_EQ(facebook->authProgress(), Progress::ErrorTimeout);
    EXPECT_EQ(h.standInCalls("facebook", "logInWithReadPermissions").size(), 1u);
    // The log-in screen covers the game, so a pause can be ignored meanwhile. The reason must be
    // back at None after a time-out too, or later pauses would be ignored as well.
    EXPECT_EQ(main->session->ignorePauseReason, Gval::IgnoreApplicationPauseReason::None);

    // Searches the texts of the log lines and, below, the arguments of every recorded call, so the
    // code must not turn up in either.
    for (const auto& line : h.logs()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    for (const auto& call : engine::Sdk::calls().all())
        EXPECT_EQ(call.args.dump().find("SECRET"), std::string::npos) << call.service << "." << call.name;
}

TEST_F(SocialLoginTest, WithoutTheGameServerTheButtonDoesNothing) {
    // SetUp switches networking on, but there is no log-in to the game server. Without it no
    // routine starts and Facebook isn't called at all.
    facebook->authenticate();
    EXPECT_FALSE(facebook->authenticationCoroutineRunning);
    EXPECT_TRUE(h.standInCalls("facebook").empty());
}

TEST_F(SocialLoginTest, FriendListAppendsAndKeepsOneEntryPerId) {
    packets->listFacebookFriends.emplace_back("1", "Old", "");
    engine::GraphReply r;
    r.ok = true;
    // Holds four entries: two with the same id, one whose id is a number and one that is no
    // object. The last two must be skipped without ending the loop.
    r.data = nlohmann::json::parse(R"({"data": [{"id": "2", "first_name": "Ann", "last_name": "Lee"},
                                                 {"id": "2", "first_name": "Ann", "last_name": "Lea"},
                                                 {"id": 3, "first_name": "NotAText"}, "junk"]})");
    facebook->FBFriendsCallback(r);
    // The one old entry plus the two valid ones make 3: the list is appended to and keeps the
    // duplicate. First and last name are joined without a space.
    ASSERT_EQ(packets->listFacebookFriends.size(), 3u);
    EXPECT_EQ(packets->listFacebookFriends[1].name, "AnnLee");
    // By id there is one entry per friend and the later one wins, hence AnnLea. The old friend
    // with id 1 is not in the map, which takes its entries from the reply.
    ASSERT_EQ(packets->dictSomeIdToFacebookFriend.size(), 1u);
    EXPECT_EQ(packets->dictSomeIdToFacebookFriend.at("2").name, "AnnLea");
}

TEST_F(SocialLoginTest, TheRunPictureReachesTheShareSheet) {
    ASSERT_TRUE(h.scriptStandIns({{"share", {{"result", "completed"}}}}));
    auto* share = GameObject::create("NativeShare")->addComponent<NativeShare>();
    // The pictures are 4 and 5 pixels wide, so the width read back tells which one the file holds.
    for (int round = 0; round < 2; ++round) {
        auto picture = std::make_shared<engine::Texture2D>(4 + round, 4);
        // The picture is handed over through GamePlayValues; the share call itself gets only the
        // text.
        main->GamePlayValues->picture_tex = picture;
        share->ShareScreenshotWithText("My greatest moment!");
        h.step();
        const auto calls = h.standInCalls("share", "share");
        ASSERT_EQ(calls.size(), std::size_t(round + 1));
        EXPECT_EQ(calls.back().args["filePath"], NativeShare::ScreenShotName());
        EXPECT_EQ(calls.back().args["text"], "My greatest moment!");
        // Reads the shared file from disk and decodes it, which shows that it is a complete PNG
        // and not merely that a path was passed on. loadPng replaces the 1 x 1 size with that of
        // the picture.
        auto bytes = engine::Files::readAllBytes(NativeShare::ScreenShotName());
        ASSERT_TRUE(bytes.ok());
        engine::Texture2D back(1, 1);
        ASSERT_TRUE(back.loadPng(bytes.value));
        EXPECT_EQ(back.width(), 4 + round) << "the second share replaces the file";
    }
    // Sharing opens a system screen over the game, so the reason is still set here for the pause
    // that this brings.
    EXPECT_EQ(main->session->ignorePauseReason, Gval::IgnoreApplicationPauseReason::NativeImageShare);
}

}  // namespace
