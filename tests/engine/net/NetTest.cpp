#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Base64.h"
#include "engine/net/Digest.h"
#include "engine/net/IPAddress.h"
#include "engine/net/Resolver.h"
#include "engine/net/TcpSocket.h"
#include "engine/net/TlsClientStream.h"
#include "engine/net/UdpSocket.h"
#include "tests/support/LoopbackTlsServer.h"

using namespace engine;
using namespace std::chrono_literals;
using testsupport::LoopbackTlsServer;

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> rows[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00", "//4A"},
    };
    for (const auto& [plain, coded] : rows) {
        const std::string bytes(plain, plain[0] == '\xff' ? 3 : std::char_traits<char>::length(plain));
        EXPECT_EQ(Base64::encode(bytes), coded) << coded;
        auto back = Base64::decode(coded);
        ASSERT_TRUE(back) << coded;
        EXPECT_EQ(std::string(back->begin(), back->end()), bytes) << coded;
    }
}

TEST(Base64Test, RefusesTextThatIsNotWholeBase64) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v=Zm9", "Zm9-", "Zm 9", "=Zm9", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::decode(bad)) << bad;
    }
}

TEST(DigestTest, KnownDigests) {
    EXPECT_EQ(Digest::hex(Digest::md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::hex(Digest::md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::hex(Digest::sha512("abc")),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

TEST(IPAddressTest, ParsesPrintsAndKnowsLoopback) {
    struct Row {
        const char* text;
        bool valid;
        bool v6;
        bool loopback;
        const char* printed;
    };
    const Row rows[] = {
        {"127.0.0.2", true, false, true, "127.0.0.2"},
        {"192.0.2.1", true, false, false, "192.0.2.1"},
        {"::1", true, true, true, "::1"},
        {"::ffff:127.0.0.1", true, true, true, "::ffff:127.0.0.1"},
        {"64:ff9b::c000:201", true, true, false, "64:ff9b::c000:201"},
        {"256.0.0.1", false, false, false, ""},
        {"game.test", false, false, false, ""},
        {"", false, false, false, ""},
    };
    for (const auto& row : rows) {
        auto ip = IPAddress::parse(row.text);
        ASSERT_EQ(bool(ip), row.valid) << row.text;
        if (!ip) continue;
        EXPECT_EQ(ip->family == IPAddress::Family::V6, row.v6) << row.text;
        EXPECT_EQ(ip->isLoopback(), row.loopback) << row.text;
        EXPECT_EQ(ip->toString(), row.printed) << row.text;
    }
}

TEST(ResolverTest, ASetLookupAnswersInPlaceOfTheSystem) {
    Resolver::setLookup([](const std::string& host, std::string* error) {
        if (host == "game.test") return std::vector<IPAddress>{*IPAddress::parse("::1"), IPAddress::v4(127, 0, 0, 2)};
        *error = "unknown host";
        return std::vector<IPAddress>{};
    });
    auto found = Resolver::resolve("game.test");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].toString(), "::1");  // answer order is kept
    EXPECT_EQ(found[1].toString(), "127.0.0.2");
    std::string why;
    EXPECT_TRUE(Resolver::resolve("other.test", &why).empty());
    EXPECT_EQ(why, "unknown host");
    Resolver::resetLookup();
    // The system's own answer for a name every machine knows.
    EXPECT_FALSE(Resolver::resolve("localhost").empty());
}

TEST(TcpSocketTest, ARefusedConnectSaysWhyAndACancelEndsTheWait) {
    // A port that nobody listens on: bind one, then close it.
    int port = 0;
    {
        LoopbackTlsServer server({.tls = false, .lifetime = 1s}, [](LoopbackTlsServer::Peer&) {});
        port = server.port();
    }
    TcpSocket socket;
    std::string why;
    EXPECT_FALSE(socket.connect(IPAddress::v4(127, 0, 0, 2), port, 2s, &why));
    EXPECT_EQ(why, "Connection refused");
    EXPECT_FALSE(socket.isOpen());
    EXPECT_FALSE(socket.connect(IPAddress::v4(127, 0, 0, 2), 0, 2s, &why));
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(socket.connect(IPAddress::v4(127, 0, 0, 2), port, 2s, &why, &cancel));
}

namespace {

// Echoes what it reads until the client closes.
void echo(LoopbackTlsServer::Peer& peer) {
    if (!peer.handshakeError.empty()) return;
    char buffer[4096];
    for (;;) {
        const long n = peer.read(buffer, sizeof buffer, 3s);
        if (n <= 0 || !peer.write(buffer, std::size_t(n))) return;
    }
}

bool connectTo(TcpSocket& socket, const LoopbackTlsServer& server) {
    return socket.connect(*IPAddress::parse(server.address()), server.port(), 2s);
}

}  // namespace

TEST(UdpSocketTest, DatagramsBothWaysOverBothFamiliesAndARefusedPortEndsTheWait) {
    for (const char* address : {"127.0.0.2", "::1"}) {
        SCOPED_TRACE(address);
        const IPAddress ip = *IPAddress::parse(address);
        UdpSocket server, client;
        ASSERT_TRUE(server.bind(ip, 0));
        ASSERT_GT(server.localPort(), 0);
        ASSERT_TRUE(client.connect(ip, server.localPort()));
        char buffer[64] = {};
        EXPECT_EQ(client.receive(buffer, sizeof buffer, 20ms), UdpSocket::timedOut);
        ASSERT_TRUE(client.send("query", 5));
        UdpSocket::Peer from;
        ASSERT_EQ(server.receiveFrom(buffer, sizeof buffer, 1000ms, &from), 5);
        EXPECT_EQ(std::string(buffer, 5), "query");
        EXPECT_TRUE(from.ip.isLoopback());
        EXPECT_EQ(from.port, client.localPort());
        ASSERT_TRUE(server.sendTo("reply!", 6, from));
        EXPECT_EQ(client.receive(buffer, sizeof buffer, 1000ms), 6);
        EXPECT_EQ(std::string(buffer, 6), "reply!");
        // Nothing listens any more: the peer's refusal ends the wait at once.
        const int gone = server.localPort();
        server.close();
        UdpSocket lonely;
        ASSERT_TRUE(lonely.connect(ip, gone));
        lonely.send("x", 1);
        EXPECT_EQ(lonely.receive(buffer, sizeof buffer, 1000ms), -1);
    }
    UdpSocket bad;
    std::string why;
    EXPECT_FALSE(bad.connect(*IPAddress::parse("127.0.0.2"), 0, &why));
    EXPECT_FALSE(why.empty());
}

TEST(TlsClientStreamTest, AHandshakeWithTheTrustedRootReachesAStrongSessionOverBothFamilies) {
    for (const char* address : {"127.0.0.2", "::1"}) {
        LoopbackTlsServer server({.address = address}, echo);
        TcpSocket socket;
        ASSERT_TRUE(connectTo(socket, server)) << address << ": " << socket.lastError();
        TlsClientStream tls;
        std::string why;
        ASSERT_TRUE(tls.handshake(socket, {.serverName = "game.test", .extraTrustFile = server.rootFile()}, &why))
            << address << ": " << why;
        EXPECT_TRUE(tls.isEncrypted());
        EXPECT_EQ(tls.protocolName(), "TLSv1.3");
        EXPECT_GE(tls.cipherBits(), 128);
        EXPECT_GE(tls.macBits(), 128);

        const std::string message = "ping through the tunnel";
        ASSERT_TRUE(tls.writeAll(message.data(), message.size()));
        std::string back(message.size(), '\0');
        std::size_t got = 0;
        while (got < back.size()) {
            ASSERT_EQ(socket.pollReadable(2s) == 1 || tls.pending() > 0, true);
            const long n = tls.read(back.data() + got, back.size() - got);
            ASSERT_GT(n, 0) << tls.lastError();
            got += std::size_t(n);
        }
        EXPECT_EQ(back, message);
        tls.close();
        socket.close();
    }
}

TEST(TlsClientStreamTest, ThePendingCountSeesBytesTheSocketPollCannot) {
    LoopbackTlsServer server({}, [](LoopbackTlsServer::Peer& peer) {
        if (!peer.handshakeError.empty()) return;
        const std::string burst(3000, 'x');
        peer.write(burst.data(), burst.size());
        char c;
        peer.read(&c, 1, 3s);  // wait for the client's end
    });
    TcpSocket socket;
    ASSERT_TRUE(connectTo(socket, server));
    TlsClientStream tls;
    ASSERT_TRUE(tls.handshake(socket, {.serverName = "game.test", .extraTrustFile = server.rootFile()}));
    ASSERT_EQ(socket.pollReadable(2s), 1);
    char small[100];
    ASSERT_EQ(tls.read(small, sizeof small), 100);
    // The rest of the record sits decrypted in the stream, not on the socket.
    EXPECT_EQ(tls.pending(), 2900);
    tls.writeAll("k", 1);
}

TEST(TlsClientStreamTest, APeersCloseNotifyOrDropEndsTheStream) {
    for (bool notify : {true, false}) {
        LoopbackTlsServer server({}, [notify](LoopbackTlsServer::Peer& peer) {
            if (!peer.handshakeError.empty()) return;
            if (notify) peer.close();  // a dropped peer just returns: the server closes the socket
        });
        TcpSocket socket;
        ASSERT_TRUE(connectTo(socket, server));
        TlsClientStream tls;
        ASSERT_TRUE(tls.handshake(socket, {.serverName = "game.test", .extraTrustFile = server.rootFile()}));
        char buffer[16];
        ASSERT_EQ(socket.pollReadable(2s), 1);
        EXPECT_EQ(tls.read(buffer, sizeof buffer), 0) << "close notify " << notify << ": " << tls.lastError();
    }
}

TEST(TlsClientStreamTest, RefusesWhatCannotBeTrusted) {
    struct Row {
        const char* what;
        LoopbackTlsServer::Options server;
        const char* serverName;
        bool trustTestRoot;
        const char* expected;  // the start of the reason
    };
    const Row rows[] = {
        {"a certificate for another name", {.certificateName = "other.test"}, "game.test", true,
         "certificate refused: hostname mismatch"},
        {"a root nobody trusts", {}, "game.test", false, "certificate refused: unable to get local issuer certificate"},
        {"a server offering only TLS 1.0", {.minVersion = TLS1_VERSION, .maxVersion = TLS1_VERSION}, "game.test", true,
         "TLS handshake failed"},
        {"a server offering only TLS 1.1", {.minVersion = TLS1_1_VERSION, .maxVersion = TLS1_1_VERSION}, "game.test", true,
         "TLS handshake failed"},
    };
    for (const auto& row : rows) {
        LoopbackTlsServer server(row.server, echo);
        TcpSocket socket;
        ASSERT_TRUE(connectTo(socket, server)) << row.what;
        TlsClientStream tls;
        std::string why;
        EXPECT_FALSE(tls.handshake(socket, {.serverName = row.serverName,
                                            .extraTrustFile = row.trustTestRoot ? server.rootFile() : ""},
                                   &why))
            << row.what;
        EXPECT_EQ(why.rfind(row.expected, 0), 0u) << row.what << ": " << why;
        EXPECT_FALSE(tls.isEncrypted()) << row.what;
    }
}
