/*
 * Drives the client's TLS connection against a server running in the same process, whose handler
 * lambda plays the remote side for one test. The helpers build frames as raw bytes; the handler
 * writes them and the connection's threads decode them into NetworkPacketHandler's packet and
 * message queues, which the test polls until a deadline. Those queues and the handshake failure
 * counter are static, so a test drains or resets them before it connects. Connections that start
 * end in finish, which stops them and waits for their threads.
 */
#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/net/IPAddress.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketPing.h"
#include "game/net/PacketPong.h"
#include "game/net/PacketSaveDataVorla.h"
#include "game/net/ThreadedConnection.h"
#include "tests/support/LoopbackTlsServer.h"

using namespace std::chrono_literals;
using Network::Bytes;
using Network::ThreadedConnection;
using testsupport::LoopbackTlsServer;
using State = ThreadedConnection::State;

namespace {

// Puts a six-byte header before the body: a big-endian 32-bit length that counts the header
// itself, then a big-endian 16-bit id. A body of 16 bytes gives the length 22, sent as 0, 0, 0,
// 22.
Bytes frame(std::int16_t id, const Bytes& body) {
    const auto n = std::uint32_t(6 + body.size());
    Bytes f{std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n), std::uint8_t(id >> 8),
            std::uint8_t(id)};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

// Lets the packet class write itself, so the expected bytes follow the game's own encoding. The
// result is 22 bytes long, a size the tests below count on.
Bytes pingFrame(std::int64_t ticks) {
    Network::PacketPing ping(Network::PacketID::Ping);
    ping.ticks = ticks;
    auto w = std::make_shared<Network::ByteData>();
    w->m_data = std::make_shared<Network::ByteArray>(0);
    ping.write(w);
    return *w->m_data->ToArray();
}

// A frame of id 31 whose save block makes it `length` bytes long.
Bytes vorlaFrame(std::int32_t length) {
    Network::PacketSaveDataVorla p(Network::PacketID::SaveDataVorla);
    p.version = 7;
    // The 24 bytes taken off are the rest of the frame, header included. For a length of 6553600
    // the save block gets 6553576 bytes; a change to the packet's other fields would need new
    // numbers here.
    p.saveData = std::make_shared<Bytes>(std::size_t(length - 6 - 12 - 4 - 2), 0x5A);
    auto w = std::make_shared<Network::ByteData>();
    w->m_data = std::make_shared<Network::ByteArray>(0);
    p.write(w);
    return *w->m_data->ToArray();
}

// Taking empties the queues, so leftovers of an earlier test or loop round cannot be counted as
// this one's.
void drain() {
    NetworkPacketHandler::takeMessages();
    NetworkPacketHandler::takePackets();
}

// Tests the condition before the clock, so one that comes true during the last pause still counts
// as met.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// May return fewer packets than asked for when time runs out, or more when several arrive in one
// take, so callers check the size before they index.
std::vector<std::shared_ptr<Network::Packet>> collect(std::size_t n, std::chrono::milliseconds limit = 5000ms) {
    std::vector<std::shared_ptr<Network::Packet>> got;
    waitFor([&] {
        for (auto& p : NetworkPacketHandler::takePackets()) got.push_back(p);
        return got.size() >= n;
    }, limit);
    return got;
}

// The name and root file given here are what the server's certificate is checked against. The tls
// flag has to match the server's own setting.
std::shared_ptr<ThreadedConnection> connect(const LoopbackTlsServer& server, bool tls = true) {
    ThreadedConnection::Security security{"game.test", server.rootFile(), {}};
    return ThreadedConnection::start(*engine::IPAddress::parse(server.address()), server.port(), tls, 0, security);
}

// Stops a connection and waits for its threads, which free its TLS session as they end.
void finish(const std::shared_ptr<ThreadedConnection>& con) {
    con->stop();
    EXPECT_TRUE(waitFor([&] { return !con->alive(); }, 2000ms));
}

// Keeps the peer open until the client has gone.
void holdOpen(LoopbackTlsServer::Peer& peer) {
    char c;
    // Whatever the client sends is thrown away. A silent client is held for about 3.1 seconds, 100
    // ms and then 3 s, so a handler cannot hang for good.
    while (peer.read(&c, 1, 100ms) != 0) {
        if (peer.read(&c, 1, 3s) <= 0) return;
    }
}

}  // namespace

TEST(ThreadedConnectionTest, FramesSplitAndMergedArriveWholeAndInOrder) {
    for (const char* address : {"127.0.0.2", "::1"}) {
        SCOPED_TRACE(address);
        drain();
        LoopbackTlsServer server({.address = address}, [](LoopbackTlsServer::Peer& peer) {
            if (!peer.handshakeError.empty()) return;
            // Three 22-byte frames go out as writes of 10, 39 and 17 bytes. The 39 are the last 12
            // of the first frame, all 22 of the second and 5 of the third, which cuts the third
            // inside its header.
            const Bytes a = pingFrame(11), b = pingFrame(22), c = pingFrame(33);
            // the first frame in two writes, then the second and a part of the third in one
            peer.write(a.data(), 10);
            // The pause lets the client read the ten bytes by themselves; without it both parts
            // could be waiting together and no shortage would be reported.
            std::this_thread::sleep_for(50ms);
            Bytes merged(a.begin() + 10, a.end());
            merged.insert(merged.end(), b.begin(), b.end());
            merged.insert(merged.end(), c.begin(), c.begin() + 5);
            peer.write(merged.data(), merged.size());
            std::this_thread::sleep_for(50ms);
            peer.write(c.data() + 5, c.size() - 5);
            holdOpen(peer);
        });
        auto con = connect(server);
        auto got = collect(3);
        ASSERT_EQ(got.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(static_cast<Network::PacketPing&>(*got[i]).ticks, std::int64_t(11 * (i + 1)));
        }
        EXPECT_EQ(con->getState(), State::Encrypted);
        // One take empties the message queue, so both messages are looked for in the same pass.
        bool waited = false, handshake = false;
        for (const auto& m : NetworkPacketHandler::takeMessages()) {
            waited = waited || (m.myType == NetworkPacketHandler::MessageType::WaitingForMoreData && m.data == 12);
            handshake = handshake || m.myType == NetworkPacketHandler::MessageType::ConnectOkStartHandshake;
        }
        EXPECT_TRUE(waited);  // 10 of the first frame's 22 bytes had come
        EXPECT_TRUE(handshake);
        finish(con);
        EXPECT_EQ(con->getState(), State::Stopped);
    }
}

TEST(ThreadedConnectionTest, ABadFrameLengthEndsTheConnectionAndDeliversNothing) {
    // 5 is one less than the header alone, and 10485760 is one more than the longest frame the
    // next test sees accepted.
    for (std::int32_t length : {5, 0, -1, 10485760}) {
        drain();
        LoopbackTlsServer server({}, [length](LoopbackTlsServer::Peer& peer) {
            if (!peer.handshakeError.empty()) return;
            Bytes bad = pingFrame(1);
            // Overwrites just the length field, highest byte first, and leaves a valid ping behind
            // it. 10485760 becomes 0, 160, 0, 0, and -1 becomes four bytes of 255.
            for (int i = 0; i < 4; ++i) bad[std::size_t(i)] = std::uint8_t(std::uint32_t(length) >> (8 * (3 - i)));
            peer.write(bad.data(), bad.size());
            holdOpen(peer);
        });
        auto con = connect(server);
        // The connection has to stop by itself here, as finish is called later. Looking at the
        // packets after the stop catches a late delivery too.
        EXPECT_TRUE(waitFor([&] { return con->getState() == State::Stopped; })) << length;
        EXPECT_TRUE(NetworkPacketHandler::takePackets().empty()) << length;
        finish(con);
    }
}

TEST(ThreadedConnectionTest, FramesUpToTheLongestTheProtocolStatesAreTaken) {
    for (std::int32_t length : {6553599, 6553600, 10485759}) {
        drain();
        LoopbackTlsServer server({}, [length](LoopbackTlsServer::Peer& peer) {
            if (!peer.handshakeError.empty()) return;
            const Bytes big = vorlaFrame(length);
            peer.write(big.data(), big.size());
            holdOpen(peer);
        });
        auto con = connect(server);
        // Frames of several megabytes get twice the usual time.
        auto got = collect(1, 10000ms);
        ASSERT_EQ(got.size(), 1u) << length;
        EXPECT_EQ(got[0]->m_len, length);
        EXPECT_EQ(con->getState(), State::Encrypted) << length;
        finish(con);
    }
}

TEST(ThreadedConnectionTest, ALargePacketIsAcknowledgedAndJoinedIntoItsFrames) {
    drain();
    // Written by the handler while the test runs on another thread. It is declared before the
    // server so that it outlives it.
    std::atomic<int> acks{0};
    LoopbackTlsServer server({}, [&acks](LoopbackTlsServer::Peer& peer) {
        if (!peer.handshakeError.empty()) return;
        // two ping frames inside a large packet of three pieces
        Bytes inner = pingFrame(101);
        const Bytes second = pingFrame(202);
        inner.insert(inner.end(), second.begin(), second.end());
        // The 44 inner bytes are cut into 15, 15 and 14. The frame border at 22 falls inside the
        // second piece, so the client has to join the pieces before it splits them into frames.
        const std::size_t cuts[] = {0, 15, 30, inner.size()};
        for (int piece = 0; piece < 3; ++piece) {
            const auto from = cuts[piece], to = cuts[piece + 1];
            Bytes body;
            // A piece starts with the bytes still to come after it and then its own length, both
            // big-endian: 29 and 15, 14 and 15, 0 and 14.
            const auto remaining = std::uint32_t(inner.size() - to), len = std::uint32_t(to - from);
            for (std::uint32_t v : {remaining, len}) {
                for (int i = 0; i < 4; ++i) body.push_back(std::uint8_t(v >> (8 * (3 - i))));
            }
            body.insert(body.end(), inner.begin() + long(from), inner.begin() + long(to));
            const Bytes f = frame(25, body);
            peer.write(f.data(), f.size());
            if (remaining > 0) {
                Bytes ack(22);
                // The next piece waits for the answer to this one, a ping whose ticks are 1. The
                // last piece, with nothing remaining, gets no such wait.
                if (!peer.readExactly(ack.data(), ack.size(), 3s)) return;
                if (ack == pingFrame(1)) ++acks;
            }
        }
        holdOpen(peer);
    });
    auto con = connect(server);
    auto got = collect(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(static_cast<Network::PacketPing&>(*got[0]).ticks, 101);
    EXPECT_EQ(static_cast<Network::PacketPing&>(*got[1]).ticks, 202);
    // No wait is needed: the third piece leaves after the second answer was counted, and the
    // second ping cannot be complete without that piece.
    EXPECT_EQ(acks.load(), 2);
    EXPECT_FALSE(con->largePacketData);
    finish(con);
}

TEST(ThreadedConnectionTest, SendsOnlyOnceReadyAndTheServerGetsTheBytes) {
    drain();
    std::atomic<bool> received{false};
    LoopbackTlsServer server({}, [&received](LoopbackTlsServer::Peer& peer) {
        if (!peer.handshakeError.empty()) return;
        Bytes got(22);
        received = peer.readExactly(got.data(), got.size(), 3s) && got == pingFrame(7);
        holdOpen(peer);
    });
    auto con = connect(server);
    const Bytes ping = pingFrame(7);
    // Just started: not ready yet, nothing is queued.
    EXPECT_FALSE(con->sendData(ping.data(), 0, std::int32_t(ping.size())));
    // Encrypted is the state from which sendData accepts bytes.
    ASSERT_TRUE(waitFor([&] { return con->getState() == State::Encrypted; }));
    EXPECT_TRUE(con->sendData(ping.data(), 0, std::int32_t(ping.size())));
    EXPECT_TRUE(waitFor([&] { return received.load(); }));
    finish(con);
}

TEST(ThreadedConnectionTest, AServerThatEndsTheStreamEndsTheConnection) {
    for (bool tls : {true, false}) {
        drain();
        LoopbackTlsServer server({.tls = tls}, [](LoopbackTlsServer::Peer& peer) {
            // Gives the client time to get connected before the stream ends under it.
            std::this_thread::sleep_for(100ms);
            peer.close();
        });
        auto con = connect(server, tls);
        EXPECT_TRUE(waitFor([&] { return con->getState() == State::Stopped; })) << "tls " << tls;
        finish(con);
    }
}

TEST(ThreadedConnectionTest, AServerThatCannotBeTrustedIsRefused) {
    struct Row {
        const char* what;
        LoopbackTlsServer::Options server;
    };
    // The first server offers nothing newer than TLS 1.0; the second presents a name other than
    // the game.test that connect asks for.
    const Row rows[] = {
        {"TLS 1.0 only", {.minVersion = TLS1_VERSION, .maxVersion = TLS1_VERSION}},
        {"a certificate for another name", {.certificateName = "other.test"}},
    };
    for (const auto& row : rows) {
        drain();
        ThreadedConnection::handshakeFailures = 0;
        LoopbackTlsServer server(row.server, [](LoopbackTlsServer::Peer&) {});
        auto con = connect(server);
        EXPECT_TRUE(waitFor([&] { return con->getState() == State::Stopped; })) << row.what;
        // Read without a further wait, so the failure must be counted before the state turns to
        // Stopped.
        EXPECT_EQ(ThreadedConnection::handshakeFailures.load(), 1) << row.what;
        finish(con);
    }
    // The counter is static and would carry the last row's failure into later tests.
    ThreadedConnection::handshakeFailures = 0;
}
