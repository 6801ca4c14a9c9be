// The online client against the loopback game server: registration by puzzle, log-in, save data
// both ways, the session, the refusals and a dropped connection.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/IPAddress.h"
#include "engine/net/Resolver.h"
#include "engine/scene/GameObject.h"
#include "game/base/FeatureOnOff.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/base/Settings.h"
#include "game/base/ByteData.h"
#include "game/net/Deployment.h"
#include "game/net/LoadBalancerConnection.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/OnlineSession.h"
#include "game/net/NetworkEnums.h"
#include "game/net/PacketGDPR.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/playerdata/Database.h"
#include "game/playerdata/Jobs.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/services/Highscores.h"
#include "game/ui/framework/MenuController.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackGameServer.h"
#include "tests/support/LoopbackLoadBalancer.h"

using IV = UserData::IntValues;
using Server = testsupport::LoopbackGameServer;

namespace {

// The record a server holds, read back from the last save-data frame it received.
std::shared_ptr<UserData> recordOf(const Server::Account& account) {
    // An account that has not saved yet has an empty frame, so it gives null here. Callers that
    // poll must test for null before they read a value.
    if (account.saveFrame.size() < 6) return nullptr;
    auto reader = std::make_shared<Network::ByteData>();
    // The reader gets its own copy of the bytes, so the record does not depend on how long the
    // account passed in lives.
    reader->m_readData = std::make_shared<const Network::Bytes>(account.saveFrame.begin(), account.saveFrame.end());
    reader->m_length = std::int32_t(account.saveFrame.size());
    Network::PacketSaveDataSkidlark packet(Network::PacketID::SaveDataSkidlark, reader->m_length, reader);
    // The packet has already been parsed from the reader at this point; a frame it does not accept
    // gives null and not a half-filled record.
    if (!packet.isAccepted(reader->m_length)) return nullptr;
    auto record = std::make_shared<UserData>();
    record->loadFromSaveDataPacket(packet);
    return record;
}

// Runs the client and its database in one process with a loopback server. Tests call startServer
// before startNetwork, because the client looks up the deployment that the server has become. The
// database starts in SetUp and can be restarted alone, while the network and the server can be
// stopped and started several times within a test.
class OnlineClientTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::Harness> h;
    std::unique_ptr<Server> server;
    Database* db = nullptr;
    engine::GameObject* network = nullptr;
    // The client's own list can let go of an attempt while its threads still run. These shared
    // pointers keep the connections reachable until stopNetwork has seen them end.
    std::vector<std::shared_ptr<Network::ThreadedConnection>> seen;  // every connection made, to wait for

    void SetUp() override {
        h = std::make_unique<testsupport::Harness>();
        h->step();
        engine::GameObject::create("Main")->addComponent<Main>();
        if (!Settings::instance) engine::GameObject::create("Settings")->addComponent<Settings>();
        if (!Settings::instance->features) Settings::instance->features = std::make_shared<FeatureOnOff>();
        Settings::instance->features->networking = true;
        // Comes last, when Main and Settings are in place. A failed ASSERT inside it leaves that
        // helper alone, but GoogleTest then skips the test body because the failure happened
        // during SetUp.
        startDatabase();
    }
    // The order matters: the network stops first, while the harness can still step frames and the
    // server still exists, then the database closes, then the server goes. The static state is
    // cleared after its users are gone, and the harness is released last.
    void TearDown() override {
        stopNetwork();
        if (db) engine::destroyImmediate(db->gameObject());
        server.reset();
        Server::restoreDeployment();
        PacketHandler::resetStaticState();
        NetworkPacketHandler::takeMessages();
        NetworkPacketHandler::takePackets();
        Main::account.reset();
        h.reset();
    }

    void startDatabase() {
        db = engine::GameObject::create("db")->addComponent<Database>();
        // The second routine starts after the first has finished. Each has 20 s of real time, as
        // the loading does not depend on frames alone.
        for (auto load : {&Database::load1, &Database::load2}) {
            engine::RoutineHandle handle = db->startRoutine((db->*load)());
            ASSERT_TRUE(h->stepUntilRealTime([&] { return !handle.running(); }, 20));
        }
    }
    // The database closes (its jobs written) and opens again, as at the next start.
    void restartDatabase() {
        engine::destroyImmediate(db->gameObject());
        db = nullptr;
        // Main::account is static and would survive the restart. Clearing it means that an account
        // found afterwards was read from the stored data.
        Main::account.reset();
        startDatabase();
    }

    void startServer(Server::Options options, const std::string& address = "127.0.0.2") {
        testsupport::LoopbackTlsServer::Options tls;
        tls.address = address;
        tls.lifetime = std::chrono::seconds(60);
        server = std::make_unique<Server>(std::move(options), tls);
        // Points the client's deployment at this server. A test that wants a different host name
        // has to change it after this call; TearDown restores the deployment.
        server->becomeTheDeployment();
    }
    void startNetwork() {
        network = Loading::createPacketHandler();
        h->step();
        NetworkPacketHandler::startConnecting();
    }
    // Steps frames, keeping every connection the manager makes so that the end can wait for it.
    bool stepUntil(const std::function<bool()>& cond, double seconds = 20) {
        return h->stepUntilRealTime(
            [&] {
                if (NetworkClient* c = NetworkClient::instance.get()) {
                    // The search keeps an attempt from being added twice, since this runs again on
                    // each check of the condition. A connection made outside stepUntil is picked
                    // up by the next call if it is still listed.
                    for (auto& a : c->listThreadedConnectionAttempts)
                        if (std::find(seen.begin(), seen.end(), a) == seen.end()) seen.push_back(a);
                }
                return cond();
            },
            seconds);
    }
    void stopNetwork() {
        // Tests may stop the network themselves and TearDown calls this again, so a second call
        // must do nothing.
        if (!network) return;
        NetworkPacketHandler::disconnect();
        engine::destroyImmediate(network);
        network = nullptr;
        // The connections are awaited after the client is destroyed, with up to 10 s for each. The
        // queues are emptied after that, since a thread that is still running could post into them
        // and the next client would then receive it.
        for (auto& c : seen) ASSERT_TRUE(h->stepUntilRealTime([&] { return !c->alive(); }, 10));
        seen.clear();
        NetworkPacketHandler::takeMessages();
        NetworkPacketHandler::takePackets();
    }
    void menuExists() {
        if (!MenuController::instance) engine::GameObject::create("Menu")->addComponent<MenuController>();
    }
    // Looks the record up on each call and keeps no reference, so it follows Main if the user data
    // is replaced.
    UserData& ud() { return *Main::instance->userData; }
    // Logged in with the menu up and the first flush written: the user id, or 0.
    std::int64_t logInWithTheMenu() {
        startNetwork();
        if (!stepUntil([] { return NetworkPacketHandler::isLoggedIn(); })) return 0;
        menuExists();
        // Waits until no change is pending, so that a test can take the server's save count as its
        // base and put later saves down to its own changes.
        if (!stepUntil([&] { return ud().totalSaveChanges == 0; })) return 0;
        return PacketHandler::userId;
    }
    PacketHandler& handler() { return *PacketHandler::instance; }
};

}  // namespace

TEST_F(OnlineClientTest, AFreshClientRegistersByPuzzleLogsInAndLaterLogsInWithTheStoredAccount) {
    startServer({});
    ASSERT_TRUE(Main::account);
    EXPECT_LE(Main::account->accountId, 9);  // the placeholder: no account yet
    // Opening the session adds one, so the 3 set here is expected as 4 after the log-in.
    ud().setInt(IV::SessionCount, 3);
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));

    EXPECT_EQ(server->registrations(), 1);
    EXPECT_EQ(server->logins(), 1);
    const auto accounts = server->accounts();
    ASSERT_EQ(accounts.size(), 1u);
    const auto& [id, account] = *accounts.begin();
    EXPECT_EQ(Main::account->accountId, id);
    EXPECT_EQ(Main::account->password, account.password);
    EXPECT_EQ(Main::account->password.size(), 20u);
    EXPECT_EQ(Main::account->name, account.nick);
    EXPECT_EQ(PacketHandler::userId, id);
    EXPECT_EQ(PacketHandler::userNick, account.nick);
    EXPECT_EQ(PacketHandler::isoCountryCode, "FI");
    // the session opened on the save data
    EXPECT_TRUE(Main::instance->session->playSessionOpen);
    EXPECT_EQ(ud().getInt(IV::Currency2), 5);
    EXPECT_EQ(ud().getInt(IV::SessionCount), 4);
    EXPECT_NEAR(Main::instance->highscores->timeUntilHighscoresUpdate, 1, 0.1);  // the lists follow a second later

    // The next start: the stored and selected account logs in at once, without a puzzle.
    stopNetwork();
    EXPECT_FALSE(h->logged(account.password));  // the password is never logged (read once the threads are done)
    // Drops the account from memory as well, so the second log-in can work only from what the
    // database stored. The server stays the same, which is why its counts go on: still one
    // registration, now two log-ins.
    restartDatabase();
    ASSERT_TRUE(Main::account);
    EXPECT_EQ(Main::account->accountId, id);
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
    EXPECT_EQ(server->registrations(), 1);
    EXPECT_EQ(server->logins(), 2);
    EXPECT_EQ(PacketHandler::userId, id);
}

TEST_F(OnlineClientTest, DiscoveryFindsTheServerByNameThroughItsLoadBalancerOverIPv4AndIPv6) {
    struct Case {
        const char* address;
        int format;
    };
    for (const Case c : {Case{"127.0.0.2", 1}, Case{"::1", 3}}) {
        SCOPED_TRACE(c.address);
        Server::Options options;
        options.loadBalancerFormat = c.format;
        startServer(options, c.address);
        ASSERT_TRUE(server->loadBalancer());
        // Another gateway whose pongs come late, listed first: the pings put the server ahead of it.
        testsupport::LoopbackLoadBalancer::Options slowOptions;
        slowOptions.address = "127.0.0.3";
        // The delay is far above a loopback round trip, so the order by ping does not hang on
        // small timing differences.
        slowOptions.pongDelay = std::chrono::milliseconds(400);
        testsupport::LoopbackLoadBalancer slow(slowOptions);
        ASSERT_TRUE(slow.ok());
        const bool v6 = std::string(c.address) == "::1";
        // A gateway carries an IPv4 and an IPv6 address. The one that is not under test stays
        // empty, so the client has a single way to reach the server.
        testsupport::LoopbackLoadBalancer::Gateway self{v6 ? "" : c.address, v6 ? c.address : "",
                                                        std::uint16_t(server->port()), 0, 40, 40};
        // The slow gateway is listed at one below the port it listens on, so a ping reaches it at
        // the listed port plus one. It stands first, so a client that kept the list's order would
        // try it before the server.
        server->loadBalancer()->setGateways({{"127.0.0.3", "", std::uint16_t(slow.port() - 1), 0, 40, 40}, self});

        startNetwork();
        ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
        EXPECT_GE(server->loadBalancer()->queries(), 1);
        EXPECT_GE(server->loadBalancer()->pings(), 1);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front()->ipString, c.address);  // the first gateway tried was the server
        const auto gateways = handler().gatewayList->snapshot();
        ASSERT_EQ(gateways.size(), 2u);
        EXPECT_EQ(v6 ? gateways[0].ip6 : gateways[0].ip4, c.address);
        EXPECT_EQ(gateways[0].port4, server->port());
        EXPECT_EQ(gateways[1].ip4, "127.0.0.3");
        EXPECT_LT(gateways[0].pingTicks, gateways[1].pingTicks);
        EXPECT_EQ(NetworkClient::instance->hostDNSUnresolved, "game.test");  // the name the certificate must carry
        EXPECT_EQ(handler().gatewayList->loadBalancer, nullptr);  // discovery rests while connected
        // Both cases run inside one test, and TearDown comes after the second. Each therefore
        // clears its own client, server and static state, or the IPv6 case would start with what
        // the IPv4 case found.
        stopNetwork();
        server.reset();
        PacketHandler::resetStaticState();
    }
}

TEST_F(OnlineClientTest, ChangesReachTheServerOnTheCountdownWithTheDailyProgressAndALargeDeliveryComesBack) {
    Server::Options options;
    options.largePieces = 16384;
    options.saveExtraBytes = 300000;
    startServer(options);
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
    const std::int64_t id = PacketHandler::userId;

    // nothing is sent before the menu exists
    ud().setInt(IV::RecordScore, 4321);
    // The client is logged in and has a change pending, so the absent menu is what holds the save
    // back during these frames.
    h->step(10);
    EXPECT_EQ(server->accounts().at(id).saves, 0);

    auto* tasks = engine::GameObject::create("Tasks")->addComponent<TaskHandler>();
    tasks->playerTasks = std::make_shared<PlayerTasks>();
    tasks->dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
    // The progress values are set on the tasks and not in the user data. Finding 17 and 9 in the
    // server's record shows that the save copied them there first: the general task into
    // TaskProgress1, the daily one into the field that its userDataType names.
    auto general = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTKOINS, Gval::GLOBALTYPE::None, 50, false, false);
    general->progress = 17;
    auto daily = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTKOINS, Gval::GLOBALTYPE::None, 50, false, false);
    daily->progress = 9;
    daily->userDataType = IV::Daily_PlayerEvent_01;
    tasks->playerTasks->tasks = {general};
    tasks->dailyPlayerEventTasks->tasks = {daily};
    PacketHandler::DDNAResponseReceived = true;
    menuExists();
    ASSERT_TRUE(stepUntil([&] { return server->accounts().at(id).saves >= 1; }));
    auto held = recordOf(server->accounts().at(id));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->getInt(IV::RecordScore), 4321);
    EXPECT_EQ(held->getInt(IV::TaskProgress1), 17);
    EXPECT_EQ(held->getInt(IV::Daily_PlayerEvent_01), 9);
    ASSERT_TRUE(stepUntil([&] { return ud().totalSaveChanges == 0; }));  // cleared once written
    // the device keeps the last sent state, for a start without a connection
    auto local = db->loadSaveData(id);
    ASSERT_TRUE(stepUntil([&] { return local->finished(); }));
    EXPECT_TRUE(local->found);

    // A later change waits for the countdown: not in the next frames, but within its 3 s.
    ud().setInt(IV::RecordScore, 5000);
    // 30 frames are half a second, well inside the 3 s countdown, so the save count must still be
    // exactly 1.
    h->step(30);
    EXPECT_EQ(server->accounts().at(id).saves, 1);
    ASSERT_TRUE(stepUntil([&] { return server->accounts().at(id).saves >= 2; }));
    EXPECT_EQ(recordOf(server->accounts().at(id))->getInt(IV::RecordScore), 5000);

    // The next start receives it in pieces, padded past 300 kB, and applies it during the start-up.
    stopNetwork();
    // Without the menu the client is starting up again, and the server's copy is applied. With the
    // menu still there, the device's own record would win, as it does after a dropped connection.
    engine::destroyImmediate(MenuController::instance->gameObject());
    // Wipes the local value, so the 5000 read after the log-in must have come from the server.
    ud().setInt(IV::RecordScore, 0);
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
    EXPECT_EQ(ud().getInt(IV::RecordScore), 5000);
}

TEST_F(OnlineClientTest, APauseMidRunSendsTheThemesMissionsAndClosesTheSession) {
    startServer({});
    const std::int64_t id = logInWithTheMenu();
    ASSERT_NE(id, 0);
    const int before = server->accounts().at(id).saves;

    auto* tasks = engine::GameObject::create("Tasks")->addComponent<TaskHandler>();
    tasks->ThemeBasedTasks = std::make_shared<PlayerTasks>();
    auto mission = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTKOINS, Gval::GLOBALTYPE::None, 50, false, false);
    mission->progress = 23;
    tasks->ThemeBasedTasks->tasks = {mission};
    // The selected theme decides where the mission's progress goes: with CITY, the 23 is expected
    // in TaskProgress1CITY.
    ud().setInt(IV::Selected_THEME, int(Gval::THEME::CITY));
    // The state is Game just for the call, which makes this a pause in the middle of a run. It is
    // static, so it is moved out of Game again before frames are stepped.
    Main::gameState = Gval::GAMESTATE::Game;
    Main::instance->session->onApplicationPause(true);
    Main::gameState = Gval::GAMESTATE::DatabaseLoad;

    EXPECT_FALSE(Main::instance->session->playSessionOpen);
    EXPECT_TRUE(NetworkClient::instance->onHold);
    // Compared with the count from before the pause, because the flush made by logInWithTheMenu
    // has already raised it.
    ASSERT_TRUE(stepUntil([&] { return server->accounts().at(id).saves > before; }));
    EXPECT_EQ(recordOf(server->accounts().at(id))->getInt(IV::TaskProgress1CITY), 23);
    EXPECT_EQ(ud().totalSaveChanges, 0);  // written before the connection closed

    // Back in front: the client connects again and the session opens again.
    Main::instance->session->onApplicationPause(false);
    EXPECT_FALSE(NetworkClient::instance->onHold);
    // Leaving hold takes effect at once, but the session and the log-in need a new connection and
    // so take more frames.
    ASSERT_TRUE(stepUntil([&] { return Main::instance->session->playSessionOpen && NetworkPacketHandler::isLoggedIn(); }));
}

TEST_F(OnlineClientTest, ADroppedConnectionLosesNoChange) {
    startServer({});
    const std::int64_t id = logInWithTheMenu();
    ASSERT_NE(id, 0);

    server->dropConnection();
    // The change below has to wait for this. Made earlier, it could still leave on the old
    // connection, and the test would show nothing about a reconnect.
    ASSERT_TRUE(stepUntil([] { return !PacketHandler::connected; }));
    ud().setInt(IV::RecordScore, 777);  // made while there is no connection
    h->step(5);
    EXPECT_GT(ud().totalSaveChanges, 0);
    // The manager connects again on its own; the device's record wins over the server's copy.
    ASSERT_TRUE(stepUntil([&] {
        // The server keeps the frame from the first flush, so a record can be there before the new
        // save arrives. The value 777 tells them apart.
        auto held = recordOf(server->accounts().at(id));
        return held && held->getInt(IV::RecordScore) == 777;
    }));
    EXPECT_EQ(ud().getInt(IV::RecordScore), 777);
    EXPECT_GE(server->connections(), 2);
}

TEST_F(OnlineClientTest, RefusalsLeaveTheClientLoggedOutAndKeepTheAccount) {
    struct Case {
        const char* what;
        std::int16_t serverVersion;
        std::int64_t token;
    };
    // Each case breaks one condition: version 39 comes with a usable token, and version 40 matches
    // the client's but has the token 0.
    const Case cases[] = {{"another network version", 39, 777}, {"no session token", 40, 0}};
    for (const Case& c : cases) {
        Server::Options options;
        options.networkVersion = c.serverVersion;
        options.sessionToken = c.token;
        startServer(options);
        startNetwork();
        // A version other than 0 shows that the server's first answer has been handled. The frames
        // after it give the client time to send a log-in if it were going to.
        ASSERT_TRUE(stepUntil([] { return PacketHandler::instance && PacketHandler::instance->server_version != 0; }))
            << c.what;
        h->step(30);
        // Requests are counted here and not successful log-ins, so an attempt that the server
        // turned down would be noticed too.
        EXPECT_EQ(server->loginRequests(), 0) << c.what;  // nothing more was sent
        EXPECT_FALSE(NetworkPacketHandler::isLoggedIn()) << c.what;
        stopNetwork();
        server.reset();
    }
}

TEST_F(OnlineClientTest, MaintenanceClosesTheConnectionAndLooksForTheServerAgain) {
    // Before the save data: at once.
    Server::Options options;
    options.maintenance = true;
    startServer(options);
    // The account exists on both sides and its id is above the placeholder range of up to 9, so
    // the client has no reason to register.
    server->addAccount(5000, {"stored-password-0001", "Old", {}, 0, 0});
    Main::account->accountId = 5000;
    Main::account->password = "stored-password-0001";
    startNetwork();
    // Comes before the check of loadBalancer, which could otherwise be met by the discovery that
    // led to this connection.
    ASSERT_TRUE(stepUntil([] { return PacketHandler::connected; }));
    // The connection rests discovery; maintenance starts it again.
    ASSERT_TRUE(stepUntil([&] { return handler().gatewayList->loadBalancer != nullptr; }));
    EXPECT_EQ(server->logins(), 0);
    EXPECT_EQ(Main::account->accountId, 5000);  // the account stays
    stopNetwork();
    server.reset();

    // After the log-in: on the pong of its closing ping.
    options.maintenance = false;
    options.maintenanceAfterLogin = true;
    startServer(options);
    // The new server starts without accounts, so the same one is added again. The device still
    // holds it from the first half.
    server->addAccount(5000, {"stored-password-0001", "Old", {}, 0, 0});
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return PacketHandler::saveDataReceived; }));
    // Confirms that discovery is at rest after the log-in, so the wait below has to see it start
    // anew.
    ASSERT_EQ(handler().gatewayList->loadBalancer, nullptr);
    ASSERT_TRUE(stepUntil([&] { return handler().gatewayList->loadBalancer != nullptr; }));
    EXPECT_FALSE(handler().waitingForPingCloseConnection);
    EXPECT_EQ(server->logins(), 1);
}

TEST_F(OnlineClientTest, TheLogInReplyTable) {
    // What each refusal leaves of the device's account and whether the next connection registers.
    struct Case {
        const char* what;
        bool multipleLogins;
        bool knownToServer;  // false: the server refuses the password
        bool accountKept;
        bool registersNext;
    };
    const Case cases[] = {
        {"in use on another device", true, true, true, false},
        {"a refused password", false, false, false, true},
        {"a good log-in", false, true, true, false},
    };
    for (const Case& c : cases) {
        Server::Options options;
        options.multipleLogins = c.multipleLogins;
        startServer(options);
        // Leaving the account out is how the second case gets its refusal: the client offers an id
        // and password that this server does not have.
        if (c.knownToServer) server->addAccount(5000, {"stored-password-0001", "Old", {}, 0, 0});
        auto stored = std::make_shared<Jobs::AccountData>();
        stored->accountId = 5000;
        stored->password = "stored-password-0001";
        stored->name = "Old";
        db->createAccount(stored);
        // Main shares this very object, so comparing pointers later shows whether the account was
        // kept or replaced by another.
        Main::account = stored;
        startNetwork();
        if (c.multipleLogins) {
            // The client is also unconnected before it starts, so a request must have been seen
            // before being unconnected means that the server's answer ended the connection.
            ASSERT_TRUE(stepUntil([&] { return server->loginRequests() >= 1 && !PacketHandler::connected; })) << c.what;
        } else if (c.registersNext) {
            ASSERT_TRUE(stepUntil([&] { return server->registrations() == 1 && NetworkPacketHandler::isLoggedIn(); }))
                << c.what;
        } else {
            ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); })) << c.what;
        }
        // Kept means the same object with the same id and password. After a refused password Main
        // points to a newly registered account, while the stored object must still have its old
        // values.
        EXPECT_EQ(Main::account == stored && stored->accountId == 5000 && stored->password == "stored-password-0001",
                  c.accountKept)
            << c.what;
        // the refused account's row stays as it was
        EXPECT_EQ(stored->accountId, 5000) << c.what;
        EXPECT_EQ(stored->password, "stored-password-0001") << c.what;
        EXPECT_EQ(server->registrations() == 1, c.registersNext) << c.what;
        if (c.registersNext) {
            EXPECT_GT(Main::account->accountId, 9) << c.what;
        }
        stopNetwork();
        // Read after the connections have ended, so a late log line is not overlooked. The logs
        // are cleared after each case, since the line from the first one would make the others
        // fail.
        EXPECT_EQ(h->logged("logged in on another device"), c.multipleLogins) << c.what;
        server.reset();
        h->clearLogs();
    }
}

TEST_F(OnlineClientTest, HighscoresSkipTheOwnEntryAndNeverEraseTheLocalBest) {
    startServer({});
    // The scores come out as 1000, 700, 600 and 500, which leaves room for the player's 750 in
    // second place.
    for (int i = 0; i < 4; ++i) server->addAccount(2000 + i, {"p", "Other" + std::to_string(i), {}, 0, i == 0 ? 1000 : 800 - 100 * i});
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
    const std::int64_t id = PacketHandler::userId;
    ASSERT_TRUE(Main::instance->highscores);
    Highscores& holder = *Main::instance->highscores;

    // The server knows no record of this player: the local best stays and is sent again.
    ud().setInt(IV::RecordScore, 750);
    // No menu exists in this test, so the 750 does not travel with a save. The server learns it
    // because the client answers the list with its own higher score.
    ASSERT_TRUE(NetworkPacketHandler::sendGetHighscores(false, true));
    ASSERT_TRUE(stepUntil([&] { return server->highscoreRequests() == 1 && !holder.globalHighScores.empty(); }));
    EXPECT_EQ(ud().getInt(IV::RecordScore), 750);
    ASSERT_TRUE(stepUntil([&] { return server->accounts().at(id).highscore == 750; }));
    // its confirmation marks the record confirmed
    ASSERT_TRUE(stepUntil([&] { return ud().getInt(IV::RecordScoreConfirmed) == 750; }));

    // Now ranked second of five: its own slot is empty and the later ranks close up.
    holder.globalHighScores.clear();
    ASSERT_TRUE(NetworkPacketHandler::sendGetHighscores(false, true));
    ASSERT_TRUE(stepUntil([&] { return !holder.globalHighScores.empty(); }));
    ASSERT_EQ(holder.globalHighScores.size(), 5u);
    EXPECT_EQ(holder.globalHighScores[0]->name, "Other0");
    EXPECT_EQ(holder.globalHighScores[0]->rank, 1);
    // The own entry keeps its slot but holds nothing, so code that walks the list must test for
    // null. The others are numbered as if the player were absent: Other1 with 700 is in the third
    // slot with rank 2, and Other3 is in the fifth with rank 4. The player's own rank, also 2, is
    // in myHighscore.
    ASSERT_FALSE(holder.globalHighScores[1]);
    ASSERT_TRUE(holder.globalHighScores[2] && holder.globalHighScores[4]);
    EXPECT_EQ(holder.globalHighScores[2]->name, "Other1");
    EXPECT_EQ(holder.globalHighScores[2]->rank, 2);
    EXPECT_EQ(holder.globalHighScores[4]->rank, 4);
    ASSERT_TRUE(holder.myHighscore);
    EXPECT_EQ(holder.myHighscore->rank, 2);

    // A higher server value is taken.
    server->addAccount(id, [&] {
        auto a = server->accounts().at(id);
        a.highscore = 1200;
        return a;
    }());
    holder.globalHighScores.clear();
    ASSERT_TRUE(NetworkPacketHandler::sendGetHighscores(false, true));
    ASSERT_TRUE(stepUntil([&] { return !holder.globalHighScores.empty(); }));
    // 1200 is above the local 750, so it replaces it. It came from the server, so it counts as
    // confirmed without being sent back.
    EXPECT_EQ(ud().getInt(IV::RecordScore), 1200);
    EXPECT_EQ(ud().getInt(IV::RecordScoreConfirmed), 1200);
}

TEST_F(OnlineClientTest, ClientConfigurationsAreRequestedWhenNewAndStoredAsBase64) {
    Server::Options options;
    // Each entry gives version, id, type and data. Of the three, the first is the one the client
    // should ask for; the others cover a version and id of 0, and type 8.
    options.configs = {{3, 11, 2, {'b', 'o', 's', 's'}}, {0, 0, 4, {}}, {1, 1, 8, {'x'}}};
    startServer(options);
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
    EXPECT_EQ(server->configRequests(), 1);
    auto stored = db->findClientConfig("BossValues");
    ASSERT_TRUE(stored);
    // The three bytes of bos give Ym9z, and the last s alone gives cw with two padding signs.
    EXPECT_EQ(stored->data, "Ym9zcw==");
    EXPECT_EQ(stored->version, 3);
    EXPECT_EQ(stored->id, 11);
    EXPECT_FALSE(db->findClientConfig("IntValues"));  // version and id 0: not asked for
    EXPECT_FALSE(db->findClientConfig("MAX"));        // type 8 is never asked for

    // The next connection finds them all stored: logged in without a request.
    stopNetwork();
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
    EXPECT_EQ(server->configRequests(), 1);
}

TEST_F(OnlineClientTest, TheCertificateDecisionGuardsEveryAttempt) {
    startServer({});
    Network::Deployment::serverHostName = "other.test";  // the certificate names game.test
    // Answers any name with the loopback address, so other.test still leads to this server and the
    // name on the certificate is the one thing that does not match.
    engine::Resolver::setLookup([](const std::string&, std::string*) {
        return std::vector<engine::IPAddress>{*engine::IPAddress::parse("127.0.0.2")};
    });
    // The counter is static and may hold failures from earlier tests, which would end the wait
    // below at once.
    Network::ThreadedConnection::handshakeFailures = 0;
    startNetwork();
    ASSERT_TRUE(stepUntil([&] { return Network::ThreadedConnection::handshakeFailures.load() > 0; }));
    h->step(30);
    EXPECT_EQ(server->loginRequests(), 0);  // refused before any packet
    EXPECT_FALSE(PacketHandler::connected);
    stopNetwork();
    EXPECT_TRUE(h->logged("certificate refused: the name does not match"));

    // With the name rule off, the same certificate on its trusted chain passes.
    startNetwork();
    NetworkClient::instance->certCheck_RemoteCertificateNameMismatch = false;
    // startNetwork has already begun to connect with the name rule on, and the flag belongs to the
    // client it created. Shutting the socket makes the client try again under the new setting.
    NetworkClient::instance->shutdownSocket();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }, 30));
}

TEST_F(OnlineClientTest, TheRecordsModeLogsInTakesALongFrameSendsReconnectsAndChecksTheName) {
    // The save data comes back padded past 300 kB in one frame: the receive buffer must grow.
    Server::Options options;
    options.saveExtraBytes = 300000;
    startServer(options);
    // startNetwork cannot be used here: manualThreading has to change after the client is created
    // and before it starts to connect.
    auto startRecords = [&] {
        network = Loading::createPacketHandler();
        NetworkClient::instance->manualThreading = false;
        h->step();
        NetworkPacketHandler::startConnecting();
    };
    startRecords();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
    const std::int64_t id = PacketHandler::userId;
    ASSERT_NE(id, 0);
    // No ThreadedConnection exists in this mode, so seen stays empty and stopNetwork has no
    // threads to wait for. The connection shows itself through asyncLive instead.
    EXPECT_TRUE(NetworkClient::instance->listThreadedConnectionAttempts.empty());
    EXPECT_FALSE(NetworkClient::instance->conThreaded);
    ASSERT_TRUE(NetworkClient::instance->asyncLive());
    EXPECT_TRUE(NetworkClient::instance->connected);
    menuExists();
    ud().setInt(IV::RecordScore, 4321);
    ASSERT_TRUE(stepUntil([&] { return server->accounts().at(id).saves >= 1; }));
    EXPECT_EQ(recordOf(server->accounts().at(id))->getInt(IV::RecordScore), 4321);
    EXPECT_GT(NetworkClient::instance->bytesWritten(), 0);
    // A dropped connection: the live record goes, and the manager connects again on its own.
    server->dropConnection();
    ASSERT_TRUE(stepUntil([] { return !PacketHandler::connected; }));
    // Checked in the same frame in which connected was seen to fall, so the old record must be
    // gone by then and not just later.
    EXPECT_FALSE(NetworkClient::instance->asyncLive());
    ud().setInt(IV::RecordScore, 777);
    ASSERT_TRUE(stepUntil([&] {
        auto held = recordOf(server->accounts().at(id));
        return held && held->getInt(IV::RecordScore) == 777;
    }));
    EXPECT_GE(server->connections(), 2);
    stopNetwork();
    engine::destroyImmediate(MenuController::instance->gameObject());

    // The name checked is the configured host name, whatever address the record connects to.
    const int requests = server->loginRequests();
    Network::Deployment::serverHostName = "other.test";  // the certificate names game.test
    engine::Resolver::setLookup([](const std::string&, std::string*) {
        return std::vector<engine::IPAddress>{*engine::IPAddress::parse("127.0.0.2")};
    });
    startRecords();
    ASSERT_TRUE(stepUntil([&] { return h->logged("certificate refused: the name does not match"); }));
    h->step(30);
    EXPECT_EQ(server->loginRequests(), requests);
    EXPECT_FALSE(PacketHandler::connected);
}

TEST_F(OnlineClientTest, AnErasedAccountTakesTheGameOffline) {
    startServer({});
    startNetwork();
    ASSERT_TRUE(stepUntil([] { return NetworkPacketHandler::isLoggedIn(); }));
    Network::PacketGDPR request(Network::PacketID::GDPRRequest);
    request.requestType = std::int32_t(enums::GDPRRequestTypes::DeleteData);
    request.userId = PacketHandler::userId;
    ASSERT_TRUE(NetworkPacketHandler::sendGDPRRequest(request));
    // The client switches off its own network object once the erasure has been handled, and the
    // test takes that as the sign that it is done.
    ASSERT_TRUE(stepUntil([&] { return !network->activeSelf(); }));
    EXPECT_TRUE(NetworkClient::instance->onHold);
    EXPECT_FALSE(PacketHandler::connected);
    const int connections = server->connections();
    // 720 frames at 60 a second make 12 s. A reconnect in that time would raise the server's
    // connection count above the number taken before.
    h->step(60 * 12);  // well past the retry time: it stays off-line
    EXPECT_EQ(server->connections(), connections);
}
