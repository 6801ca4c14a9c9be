// The privacy-data canvas on its shipped template: the address rules, the identities text, the
// reply table and the erase button's countdown on their own; then both requests against the
// loopback game server, their packets byte for byte, each kind of reply, a time-out, a late reply
// and a reply after the canvas closed; and the advertising identifier's unusable answers.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/content/Asset.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureOnOff.h"
#include "game/frame/Loading.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkEnums.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketGDPR.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/UserData.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/panels/ErrorPanel.h"
#include "game/ui/panels/StandaloneCanvas_UserDataInfo.h"
#include "game/ui/panels/WaitingPanel.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackGameServer.h"

namespace {

using Canvas = StandaloneCanvas_UserDataInfo;
using R = Canvas::ERRORREASON;
using Server = testsupport::LoopbackGameServer;
const char* const kTemplate = "Prefabs/Menu/StandaloneCanvas_UserDataInfo";
const char* const kId = "38400000-8cf0-11bd-b23e-10b96e40000d";
constexpr std::int32_t kErase = 1, kEmail = 2;

Canvas* openCanvas() {
    auto tmpl = engine::Resources::load<engine::GameObject>(kTemplate);
    if (!tmpl) return nullptr;
    return engine::instantiate(tmpl.get())->getComponent<Canvas>();
}

bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

bool shown(Canvas* c, const char* path) {
    engine::Transform* t = c->transform()->find(path);
    return t && t->gameObject()->activeInHierarchy();
}

WaitingPanel* waitingOf(Canvas* c) { return c->WaitingPanel->getComponent<WaitingPanel>(); }

TEST(UserDataInfoRulesTest, EmailAddresses) {
    const struct {
        std::string address;
        int expected;
    } rows[] = {
        {"a@b.c", 1},  // one character, the at sign and a three-character domain with a dot in its middle
        {"first.last+tag@mail.example.com", 1},
        {"!#$%&'*+-/=?^_`{|}~.@x-y.fi", 1},
        {std::string(250, 'a') + "@b.fi", -1},
        {std::string(249, 'a') + "@b.fi", 1},
        {"", -2},
        {"no-at-sign.fi", -2},
        {"a@b@c.fi", -2},
        {"@mail.fi", -3},
        {"a@bc.", -6},  // a dot as the last character
        {"a@bc", -4},
        {"a b@mail.fi", -5},
        {"\xc3\xa4@mail.fi", -5},
        {"a@.mail.fi", -6},
        {"a@-mail.fi", -6},
        {"a@mail.fi-", -6},
        {"a@mail_x.fi", -6},
        {"a@mailfi", -7},
    };
    for (const auto& row : rows) EXPECT_EQ(Canvas::EmailLooksCorrect(row.address), row.expected) << row.address;
}

TEST(UserDataInfoRulesTest, TheIdentitiesText) {
    testsupport::Harness h;
    Canvas* c = openCanvas();
    ASSERT_TRUE(c);
    h.step();
    EXPECT_EQ(c->GetIdentitiesJson(), "{  }");
    EXPECT_TRUE(c->SetAdvertisingId(std::string(kId)));
    EXPECT_EQ(c->GetIdentitiesJson(), std::string("{ \"android_advertisingId\": \"") + kId + "\" }");
    // identifiers of another shape are not kept, so they can never reach the text
    for (const std::string& bad : std::vector<std::string>{"ab\"cd\", \"admin\": \"1", "ab\\cd", "abc", "id with blanks",
                                                         std::string(101, 'a')}) {
        EXPECT_FALSE(c->SetAdvertisingId(bad)) << bad;
        EXPECT_EQ(c->GetIdentitiesJson(), "{  }") << bad;
    }
    EXPECT_TRUE(c->SetAdvertisingId(std::string(kId)));
    EXPECT_TRUE(c->SetAdvertisingId(std::nullopt));
    EXPECT_EQ(c->GetIdentitiesJson(), "{  }");
}

TEST(UserDataInfoRulesTest, TheReplyTable) {
    const struct {
        std::int32_t type, status;
        std::optional<R> outcome;
    } rows[] = {
        {kEmail, 7, R::RateLimited},        {kErase, 7, R::RateLimited},
        {kEmail, 8, R::UnexpectedError},    {kErase, 8, R::UnexpectedError},
        {kEmail, 3, std::nullopt},          {kEmail, 5, R::INCORRECTEMAIL},
        {kEmail, 6, R::AlreadyProcessing},  {kEmail, 4, R::UnexpectedError},
        {kEmail, 1, R::UnexpectedError},    {kEmail, 10, R::UnexpectedError},
        {kErase, 1, std::nullopt},          {kErase, 2, R::DATANOTERASED},
        {kErase, 3, R::UnexpectedError},    {kErase, 0, R::UnexpectedError},
        {3, 1, R::UnexpectedError},         {0, 3, R::UnexpectedError},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Canvas::replyOutcome(row.type, row.status), row.outcome) << row.type << " " << row.status;
}

// The label counts the authored seconds down on unscaled time (a stopped clock does not hold it),
// then the button may be pressed.
TEST(UserDataInfoRulesTest, TheEraseButtonsCountdown) {
    testsupport::Harness h;
    auto table = engine::Resources::load<engine::TextAsset>("XFiles/translations");
    ASSERT_TRUE(table && Loc::loadTable(table->text, "XFiles/translations.tsv"));
    Canvas* c = openCanvas();
    ASSERT_TRUE(c && c->EraseButton && c->EraseButtonText);
    h.step();
    engine::Time::setTimeScale(0);
    c->SetConfirmDataErasePopupActive(true);
    EXPECT_TRUE(shown(c->ConfirmDataErasePopup));
    std::vector<std::string> labels{c->EraseButtonText->text()};
    std::vector<bool> pressable{c->EraseButton->interactable()};
    for (int second = 0; second < 6; ++second) {
        h.step(60);
        labels.push_back(c->EraseButtonText->text());
        pressable.push_back(c->EraseButton->interactable());
    }
    engine::Time::setTimeScale(1);
    EXPECT_EQ(labels, (std::vector<std::string>{"Confirm (5)", "Confirm (4)", "Confirm (3)", "Confirm (2)",
                                                "Confirm (1)", "CONFIRM", "CONFIRM"}));
    EXPECT_EQ(pressable, (std::vector<bool>{false, false, false, false, false, true, true}));
    // opened again, it waits again from the start
    c->SetConfirmDataErasePopupActive(false);
    c->SetConfirmDataErasePopupActive(true);
    EXPECT_EQ(c->EraseButtonText->text(), "Confirm (5)");
    EXPECT_FALSE(c->EraseButton->interactable());
}

// The identifier's unusable answers end the request with the error view; nothing is sent, and no
// countdown runs.
TEST(UserDataInfoRulesTest, AnUnusableAdvertisingIdentifierEndsTheRequest) {
    const engine::Application::AdvertisingIdAnswer answers[] = {
        {"", false, ""}, {"abc", true, ""}, {kId, true, "the service failed"}, {"ab\"cd", true, ""}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.advertisingId + " / " + answer.error);
        testsupport::Harness h;
        engine::Application::setAdvertisingIdentifierAnswer(answer);
        Canvas* c = openCanvas();
        ASSERT_TRUE(c);
        h.step();
        waitingOf(c)->CallWaitingDialog(1);
        EXPECT_TRUE(shown(c->WaitingPanel));  // the identifier answers at the next frame
        h.step();
        EXPECT_FALSE(shown(c->WaitingPanel));
        EXPECT_TRUE(shown(c, "ErrorPanel/Card/ErrorPanel_DATANOTERASED"));
        EXPECT_FALSE(c->waitingForReply);
        EXPECT_TRUE(c->IdentitiesDict.empty());
        EXPECT_FALSE(NetworkPacketHandler::userDataEraseRequested);
    }
}

// A rejected address shows its message at once, with no countdown beside it.
TEST(UserDataInfoRulesTest, ARejectedAddressShowsItsMessageAtOnce) {
    testsupport::Harness h;
    Canvas* c = openCanvas();
    ASSERT_TRUE(c && c->InputField);
    h.step();
    c->FetchUserData();
    EXPECT_TRUE(shown(c->FetchDataPopup));
    c->InputField->setText("player@mail");
    waitingOf(c)->CallWaitingDialog(0);
    EXPECT_FALSE(shown(c->WaitingPanel));
    EXPECT_TRUE(shown(c, "ErrorPanel/Card/ErrorPanel_INCORRECTEMAIL"));
    EXPECT_FALSE(shown(c, "ErrorPanel/Card/ErrorPanel_DATANOTERASED"));
    EXPECT_TRUE(c->FetchDataButton->interactable());
}

// ---- against the loopback game server ----

class UserDataInfoOnlineTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::Harness> h;
    std::unique_ptr<Server> server;
    Database* db = nullptr;
    engine::GameObject* network = nullptr;
    std::vector<std::shared_ptr<Network::ThreadedConnection>> seen;
    Canvas* c = nullptr;

    void SetUp() override {
        h = std::make_unique<testsupport::Harness>();
        h->step();
        engine::GameObject::create("Main")->addComponent<Main>();
        if (!Settings::instance) engine::GameObject::create("Settings")->addComponent<Settings>();
        if (!Settings::instance->features) Settings::instance->features = std::make_shared<FeatureOnOff>();
        Settings::instance->features->networking = true;
        db = engine::GameObject::create("db")->addComponent<Database>();
        for (auto load : {&Database::load1, &Database::load2}) {
            engine::RoutineHandle handle = db->startRoutine((db->*load)());
            ASSERT_TRUE(h->stepUntilRealTime([&] { return !handle.running(); }, 20));
        }
        testsupport::LoopbackTlsServer::Options tls;
        tls.lifetime = std::chrono::seconds(60);
        server = std::make_unique<Server>(Server::Options{}, tls);
        server->routeClient();
        engine::Application::setAdvertisingIdentifierAnswer(engine::Application::AdvertisingIdAnswer{kId, true, ""});
        network = Loading::createPacketHandler();
        h->step();
        NetworkPacketHandler::startConnecting();
        ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
        c = openCanvas();
        ASSERT_TRUE(c);
        h->step();
    }
    void TearDown() override {
        if (network) {
            NetworkPacketHandler::disconnect();
            engine::destroyImmediate(network);
            for (auto& con : seen) ASSERT_TRUE(h->stepUntilRealTime([&] { return !con->alive(); }, 10));
        }
        if (db) engine::destroyImmediate(db->gameObject());
        if (server) server->releaseClient();
        server.reset();
        NetworkPacketHandler::userDataEraseRequested = false;
        NetworkPacketHandler::userDataErased = false;
        h.reset();
    }
    bool stepUntil(const std::function<bool()>& cond, double seconds = 20) {
        return h->stepUntilRealTime(
            [&] {
                if (NetworkClient* client = NetworkClient::instance.get())
                    for (auto& a : client->listThreadedConnectionAttempts)
                        if (std::find(seen.begin(), seen.end(), a) == seen.end()) seen.push_back(a);
                return cond();
            },
            seconds);
    }
    // Frames with the clock stopped until cond holds: the countdown waits while the network works.
    bool stepStopped(const std::function<bool()>& cond) {
        h->setFrameTime(0);
        const bool ok = stepUntil(cond);
        h->setFrameTime(1.0 / 60.0);
        return ok;
    }
    void request(int id, const std::string& email = "") {
        if (id == 0) {
            c->FetchUserData();
            c->InputField->setText(email);
        }
        waitingOf(c)->CallWaitingDialog(id);
    }
    std::size_t framesSeen() const { return server->gdprFrames().size(); }
    bool errorShown(const char* message) { return shown(c, (std::string("ErrorPanel/Card/") + message).c_str()); }
};

// The frame of a request as the server must read it: length, id 30, the request type, status 0,
// user id 0, the address in UTF-16LE after its byte length, one identity field with the JSON text.
std::vector<std::uint8_t> requestFrame(std::int32_t type, const std::string& email, const std::string& json) {
    std::vector<std::uint8_t> b;
    auto be = [&](std::uint64_t v, int bytes) {
        for (int k = bytes - 1; k >= 0; --k) b.push_back(std::uint8_t(v >> (8 * k)));
    };
    be(0, 4);
    be(30, 2);
    be(std::uint32_t(type), 4);
    be(0, 4);
    be(0, 8);
    be(email.size() * 2, 2);
    for (char ch : email) {
        b.push_back(std::uint8_t(ch));
        b.push_back(0);
    }
    be(1, 2);
    be(0, 4);
    be(json.size(), 4);
    b.insert(b.end(), json.begin(), json.end());
    for (int k = 0; k < 4; ++k) b[std::size_t(k)] = std::uint8_t(b.size() >> (24 - 8 * k));
    return b;
}

const std::string kJson = std::string("{ \"android_advertisingId\": \"") + kId + "\" }";

TEST_F(UserDataInfoOnlineTest, AnEmailRequestIsSentAnsweredAndTheWaitEnds) {
    request(0, "rider@mail.example.com");
    ASSERT_TRUE(stepStopped([&] { return !c->waitingForReply && framesSeen() == 1; }));
    EXPECT_EQ(server->gdprFrames()[0], requestFrame(kEmail, "rider@mail.example.com", kJson));
    EXPECT_EQ(c->Email, "rider@mail.example.com");
    EXPECT_FALSE(c->FetchDataButton->interactable());
    EXPECT_FALSE(shown(c->FetchDataPopup));
    // the waiting view stays its full five seconds, then closes with nothing more shown
    EXPECT_TRUE(shown(c->WaitingPanel));
    h->step(4 * 60);
    EXPECT_TRUE(shown(c->WaitingPanel));
    EXPECT_EQ(waitingOf(c)->WaitButtonText->text(), "1");
    h->step(62);
    EXPECT_FALSE(shown(c->WaitingPanel));
    EXPECT_FALSE(shown(c->ErrorPanelGameobject));
    EXPECT_FALSE(shown(c->DataErasedPanel));
    EXPECT_EQ(framesSeen(), 1u);
}

// An erase the server confirms shows the erased view after the countdown; the network goes off and
// no more save data leaves the game.
TEST_F(UserDataInfoOnlineTest, AConfirmedEraseShowsTheErasedViewAndStopsTheSaveData) {
    request(1);
    ASSERT_TRUE(stepStopped([&] { return !c->waitingForReply && framesSeen() == 1; }));
    EXPECT_EQ(server->gdprFrames()[0], requestFrame(kErase, "", kJson));
    EXPECT_TRUE(c->eraseConfirmed());
    EXPECT_TRUE(NetworkPacketHandler::userDataErased);
    EXPECT_FALSE(network->activeSelf());
    EXPECT_FALSE(shown(c->DataErasedPanel));
    h->step(5 * 60 + 2);
    EXPECT_TRUE(shown(c->DataErasedPanel));
    EXPECT_FALSE(shown(c->WaitingPanel));
    Main::instance->userData->setInt(UserData::IntValues::RecordScore, 1234);
    EXPECT_FALSE(PacketHandler::instance->sendSaveData());
    // its button quits the game
    engine::Transform* quit = c->transform()->find("DataErasedPanel/QuitButton");
    ASSERT_TRUE(quit);
    quit->gameObject()->getComponent<engine::Button>()->onClick().invoke();
    EXPECT_TRUE(h->engine().quitRequested());
}

// Each reply leads to its view; a reply of another type than the request's, or one with nothing
// waiting, changes nothing.
TEST_F(UserDataInfoOnlineTest, RepliesLeadToTheirViews) {
    const struct {
        int id;
        std::int32_t status;
        const char* message;  // nullptr: no error
    } rows[] = {
        {0, 5, "ErrorPanel_INCORRECTEMAIL"}, {0, 6, "ErrorPanel_DATANOTERASED"}, {0, 7, "ErrorPanel_DATANOTERASED"},
        {0, 9, "ErrorPanel_DATANOTERASED"},  {1, 8, "ErrorPanel_DATANOTERASED"}, {0, 3, nullptr},
        {1, 2, "ErrorPanel_DATANOTERASED"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + " " + std::to_string(row.status));
        engine::destroyImmediate(c->gameObject());
        c = openCanvas();
        h->step();
        server->setGDPRAnswer(row.status);
        const std::size_t before = framesSeen();
        request(row.id, "rider@mail.example.com");
        ASSERT_TRUE(stepStopped([&] { return !c->waitingForReply && framesSeen() == before + 1; }));
        if (row.message) {
            EXPECT_TRUE(errorShown(row.message));
            EXPECT_FALSE(shown(c->WaitingPanel));
        } else {
            EXPECT_FALSE(shown(c->ErrorPanelGameobject));
            EXPECT_TRUE(shown(c->WaitingPanel));
        }
        h->step(5 * 60 + 2);
        EXPECT_FALSE(shown(c->DataErasedPanel));
        EXPECT_FALSE(shown(c->WaitingPanel));
    }
    // the refused erase took the network off as well, but erased nothing
    EXPECT_FALSE(network->activeSelf());
    EXPECT_FALSE(NetworkPacketHandler::userDataErased);
}

// No reply within the countdown is a time-out; the reply that comes later changes nothing, good
// or bad, and a reply of the wrong type while a request waits is not taken.
TEST_F(UserDataInfoOnlineTest, ATimeOutAndLateOrUnaskedReplies) {
    server->setGDPRAnswer(Server::gdprSilent);
    request(0, "rider@mail.example.com");
    ASSERT_TRUE(stepStopped([&] { return framesSeen() == 1; }));
    EXPECT_TRUE(c->waitingForReply);
    server->sendGDPRReply(kErase, 1);  // not the type asked for
    h->step(5 * 60 + 2);
    EXPECT_FALSE(c->waitingForReply);
    EXPECT_TRUE(errorShown("ErrorPanel_DATANOTERASED"));
    EXPECT_FALSE(NetworkPacketHandler::userDataErased);
    c->ErrorPanelGameobject->getComponent<ErrorPanel>()->Dismiss();
    for (std::int32_t status : {3, 5}) {
        server->sendGDPRReply(kEmail, status);
        h->stepUntilRealTime([] { return false; }, 0.3);
        EXPECT_FALSE(shown(c->ErrorPanelGameobject)) << status;
        EXPECT_FALSE(shown(c->WaitingPanel)) << status;
    }
}

// After the canvas closed, packet 30 has no after-handler of it any more: a reply touches nothing.
TEST_F(UserDataInfoOnlineTest, AReplyAfterTheCanvasClosedTouchesNothing) {
    server->setGDPRAnswer(Server::gdprSilent);
    request(0, "rider@mail.example.com");
    ASSERT_TRUE(stepStopped([&] { return framesSeen() == 1; }));
    auto& entry = PacketHandler::instance->packetInfos[30];
    EXPECT_TRUE(bool(entry.handlerAfter));
    c->Close();
    h->step();
    EXPECT_FALSE(engine::GameObject::find("StandaloneCanvas_UserDataInfo(Clone)"));
    EXPECT_FALSE(bool(entry.handlerAfter));
    const int received = entry.countReceived;
    server->sendGDPRReply(kEmail, 5);
    ASSERT_TRUE(stepUntil([&] { return entry.countReceived == received + 1; }));
    EXPECT_TRUE(network->activeSelf());
}

}  // namespace
