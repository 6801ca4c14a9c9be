/*
 * Tests the client's packet and message handling, from the list of timeouts up to a ping sent over
 * TLS. Packets and messages reach a NetworkPacketHandler by hand through handlePackets and
 * addMessage, or over a loopback server's connection, and the tests then read the handler's
 * counters, waits and clock. Ticks are 100 ns units, so 10000000 of them make a second. The
 * message and packet queues, the log-in flags and the wall clock are static: HandlerFixture
 * empties the queues before a test and resets the flags and the clock after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/app/WallClock.h"
#include "engine/net/IPAddress.h"
#include "engine/scene/GameObject.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/net/CustomTimeout.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/net/PacketPing.h"
#include "game/net/PacketPong.h"
#include "game/net/ThreadedConnection.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackTlsServer.h"

using namespace std::chrono_literals;
using Reason = CustomTimeout::Reason;

TEST(CustomTimeoutListTest, OnlyTheSixReasonsRunAndEachExpiresOnItsTime) {
    CustomTimeoutList list;
    // None, MAX and a time of 0 are turned away when they are set, so they leave no entry that a
    // later check could expire.
    list.setCustomTimeout(5, Reason::None);
    list.setCustomTimeout(5, Reason::MAX);
    list.setCustomTimeout(0, Reason::TryLogin);
    EXPECT_TRUE(list.customTimeoutList.empty());

    // Entries are not merged by reason: setting TryLogin again adds a second timer beside the
    // first.
    list.setCustomTimeout(5, Reason::TryLogin);
    list.setCustomTimeout(10, Reason::TryLogin);
    list.setCustomTimeout(1, Reason::PromoCode);
    EXPECT_EQ(list.customTimeoutList.size(), 3u);
    list.clearCustomTimeout(Reason::TryLogin);  // both of that reason go
    ASSERT_EQ(list.customTimeoutList.size(), 1u);

    list.Clear();
    list.setCustomTimeout(5, Reason::RequestClientConfigs);
    // Three steps use 3.75 of the 5 s, so a fourth would expire the entry if the restart did not
    // come first. Both 1.25 and 5 are exact in binary floating point, so after the restart four
    // steps land on 0 without rounding.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(list.checkForTimeouts(1.25f));
    list.restartCustomTimeout(Reason::RequestClientConfigs);  // a large transfer is still coming
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(list.checkForTimeouts(1.25f));
    EXPECT_TRUE(list.checkForTimeouts(1.25f));  // exactly 5 s after the restart
    EXPECT_TRUE(list.customTimeoutList.empty());
}

namespace {

struct HandlerFixture : ::testing::Test {
    testsupport::Harness h;
    NetworkPacketHandler* handler = nullptr;

    void SetUp() override {
        h.step();
        // The queues outlive any one handler, so what an earlier test left in them is taken out
        // before this handler exists.
        NetworkPacketHandler::takeMessages();
        NetworkPacketHandler::takePackets();
        handler = engine::GameObject::create("network")->addComponent<NetworkPacketHandler>();
    }
    void TearDown() override {
        PacketHandler::resetStaticState();
        engine::WallClock::reset();
    }

    // Both times are in ticks. The length of 22 is what the table's byte counter adds up for a
    // received pong.
    static std::shared_ptr<Network::PacketPong> pong(std::int64_t ticks, std::int64_t server) {
        auto p = std::make_shared<Network::PacketPong>(Network::PacketID::Pong);
        p->ticks = ticks;
        p->ticksServer = server;
        p->m_len = 22;
        return p;
    }
};

}  // namespace

TEST_F(HandlerFixture, APongFinishesTheNewestWaitWithItsTicksAndSetsTheServerClock) {
    engine::WallClock::setFixed(engine::WallClock::time_point(std::chrono::seconds(1800000000)));
    EXPECT_EQ(NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch(), 1800000000);  // the device's clock first

    std::vector<int> finished;
    // Two waits share the ticks 77, so the pong matches both. It must finish one of them, the
    // later entry, and leave the other in the list.
    handler->listPingWaits.push_back({77, [&](std::int64_t) { finished.push_back(1); }});
    handler->listPingWaits.push_back({77, [&](std::int64_t) { finished.push_back(2); }});
    handler->handlePacket_Pong(*pong(77, 0));
    EXPECT_EQ(finished, std::vector<int>{2});
    EXPECT_EQ(handler->listPingWaits.size(), 1u);

    // A pong nobody waits for still sets the clock: T in 100 ns units since 1970, then 2.5 s of frames.
    const std::int64_t T = 17000000002000000;  // 0.2 s past a whole second, clear of float rounding
    handler->handlePacket_Pong(*pong(12345, T));
    // 150 frames at 60 a second are 2.5 s. The clock starts at 1700000000.2 s and ends at
    // 1700000002.7 s, which is cut to 1700000002, so small errors in the summed frame times cannot
    // change the whole second.
    for (int i = 0; i < 150; ++i) {
        h.step();
        handler->_update();
    }
    EXPECT_EQ(NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch(), (T + 25000000) / 10000000);
}

TEST_F(HandlerFixture, TheTableDispatchesCountsAndSkips) {
    std::vector<std::string> calls;
    // A reference into the handler's own table: handlers and flags set on it later in the test
    // apply to the next handlePackets call.
    auto& info = handler->packetInfos[2];
    info.handlerAfter = [&](Network::Packet&) { calls.push_back("after"); };
    std::vector<std::shared_ptr<Network::Packet>> packets{pong(1, 50000000)};
    handler->handlePackets(packets);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
    EXPECT_EQ(info.countReceived, 1);
    EXPECT_EQ(info.bytesReceived, 22);
    EXPECT_EQ(handler->serverTime_ticksServer, 50000000 + NetworkPacketHandler::epochTicks);  // built-in handling ran

    // A before-handler takes the place of the built-in handling.
    info.handlerBefore = [&](Network::Packet&) { calls.push_back("before"); };
    packets = {pong(1, 90000000)};
    handler->handlePackets(packets);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "before", "after"}));
    // Still the first pong's time: the 90000000 of the second was not stored, although its
    // after-handler ran.
    EXPECT_EQ(handler->serverTime_ticksServer, 50000000 + NetworkPacketHandler::epochTicks);

    // A disabled entry drops the packet before it is counted, so countReceived stays at the 2 of
    // the earlier pongs and no handler adds to calls.
    info.disableReceive = true;
    packets = {pong(1, 0)};
    handler->handlePackets(packets);
    EXPECT_EQ(info.countReceived, 2);
    // an id outside the table never indexes it
    auto stray = pong(1, 0);
    stray->m_id = 40;
    packets = {stray};
    handler->handlePackets(packets);
    EXPECT_EQ(calls.size(), 3u);
}

namespace {

// Counts what the game's handler is told, and posts a message of its own while the queue drains.
class CountingHandler : public NetworkPacketHandler {
public:
    int seen = 0;
    void handleMessages(const std::vector<Message>& messages) override {
        seen += int(messages.size());
        // The test for exactly 2 makes this post happen once. The next drain raises seen to 3, so
        // the queue does not feed itself for ever.
        if (seen == 2) addMessage(MessageType::Ping, 30000);
    }
};

}  // namespace

TEST_F(HandlerFixture, MessagesKeepTheirOrderAndThosePostedWhileDrainingComeNextFrame) {
    auto* counting = engine::GameObject::create("counting")->addComponent<CountingHandler>();
    counting->customTimeoutList.setCustomTimeout(5, Reason::RequestClientConfigs);
    // Runs the timer down to 1 s, so that a restart to 5 can be told from a timer that was left
    // alone.
    counting->customTimeoutList.checkForTimeouts(4);
    NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::Ping, 20000);
    NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::WaitingForMoreData, 1000);
    counting->checkMessages();
    EXPECT_EQ(counting->seen, 2);
    EXPECT_EQ(counting->pingTotalCount, 1);
    // Ping messages carry ticks and the total is in milliseconds: 20000 / 10000 = 2, and the 30000
    // posted during the drain adds 3 on the next call.
    EXPECT_EQ(counting->pingTotalMillis, 2);
    EXPECT_EQ(counting->bytesStillExpected, 1000);
    EXPECT_FLOAT_EQ(counting->customTimeoutList.customTimeoutList[0].timeLeft, 5);  // restarted
    counting->checkMessages();
    EXPECT_EQ(counting->seen, 3);
    EXPECT_EQ(counting->pingTotalCount, 2);
    EXPECT_EQ(counting->pingTotalMillis, 5);
}

TEST_F(HandlerFixture, APingReachesTheServerAndItsPongComesBack) {
    // Atomic because the server's callback writes them while the test's loop reads them; -1 means
    // that no ping has been read yet.
    std::atomic<std::int64_t> firstTicks{-1}, secondTicks{-1};
    const std::int64_t serverTime = 17500000000000000;
    testsupport::LoopbackTlsServer server({}, [&](testsupport::LoopbackTlsServer::Peer& peer) {
        if (!peer.handshakeError.empty()) return;
        for (auto* seen : {&firstTicks, &secondTicks}) {
            Network::Bytes frame(22);
            if (!peer.readExactly(frame.data(), frame.size(), 3s)) return;
            auto bd = std::make_shared<Network::ByteData>();
            bd->m_readData = std::make_shared<const Network::Bytes>(frame);
            bd->m_length = 22;
            Network::PacketPing ping(Network::PacketID::Ping, 22, bd);
            *seen = ping.ticks;
            // the game server's answer: the ping's ticks and its own time
            Network::PacketPong answer(Network::PacketID::Pong);
            answer.ticks = ping.ticks;
            answer.ticksServer = serverTime;
            auto w = std::make_shared<Network::ByteData>();
            w->m_data = std::make_shared<Network::ByteArray>(0);
            answer.write(w);
            peer.write(w->m_data->arr()->data(), std::size_t(w->m_data->count()));
        }
        char c;
        // Holds the connection open until the read returns 0, so the server does not hang up while
        // the client still uses it.
        while (peer.read(&c, 1, 100ms) != 0) {
        }
    });
    auto* client = engine::GameObject::create("client")->addComponent<NetworkClient>();
    // The connection is handed to the client directly, without discovery or log-in. The pings must
    // wait for the Encrypted state.
    client->conThreaded = Network::ThreadedConnection::start(*engine::IPAddress::parse(server.address()), server.port(),
                                                            true, 0, {"game.test", server.rootFile(), {}});
    ASSERT_TRUE(h.stepUntilRealTime(
        [&] { return client->conThreaded->getState() == Network::ThreadedConnection::State::Encrypted; }, 5));

    EXPECT_FALSE(NetworkPacketHandler::sendPing(5, nullptr, true));  // not logged in: nothing is sent
    // These flags are set by hand in place of a log-in, which sendPing asks for before it sends.
    PacketHandler::userId = 1;
    PacketHandler::saveDataReceived = true;
    PacketHandler::connected = true;
    std::int64_t answered = 0;
    ASSERT_TRUE(NetworkPacketHandler::sendPing(5, [&](std::int64_t t) { answered = t; }, true));
    ASSERT_TRUE(h.stepUntilRealTime([&] {
        handler->_update();
        return answered != 0;
    }, 5));
    EXPECT_EQ(firstTicks.load(), 10000000);  // raised to the least ticks that carry a round trip
    EXPECT_EQ(answered, 10000000);
    EXPECT_EQ(NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch(), int(serverTime / 10000000));

    // Without the raise the ticks go out as given, so the server reads 5. There is no callback to
    // wait for, so the test watches the server's side.
    ASSERT_TRUE(NetworkPacketHandler::sendPing(5, nullptr, false));
    ASSERT_TRUE(h.stepUntilRealTime([&] { return secondTicks.load() != -1; }, 5));
    EXPECT_EQ(secondTicks.load(), 5);
    // its threads end, and free the TLS session, before the test does
    // (the manager drops a stopped connection: the test keeps its own hold)
    auto connection = client->conThreaded;
    connection->stop();
    EXPECT_TRUE(h.stepUntilRealTime([&] { return !connection->alive(); }, 5));
}
