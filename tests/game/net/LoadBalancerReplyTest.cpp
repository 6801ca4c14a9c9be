// The load balancer's replies as the client reads them: the digest and the mask, the three
// formats, the private-address stand-ins, the pong's round trip and the host-text classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/DNSLookup.h"
#include "game/net/LoadBalancerConnection.h"
#include "tests/support/LoopbackLoadBalancer.h"

using Network::DNSLookup;
using Network::LoadBalancerConnection;
using LB = testsupport::LoopbackLoadBalancer;
using Bytes = std::vector<std::uint8_t>;

namespace {

const std::string mask = "0123456789abcdefghij";
const std::array<std::uint8_t, 4> salt{9, 8, 7, 6};

Bytes text(std::uint8_t format, const std::string& lines) {
    Bytes out(lines.size() + 1, format);
    std::copy(lines.begin(), lines.end(), out.begin() + 1);
    return out;
}

// The gateways the client reads from a reply the server side made for this query, or none.
std::optional<std::vector<Network::GatewayList::Gateway>> read(const Bytes& query, const Bytes& reply,
                                                               const LoadBalancerConnection::ReplyContext& context) {
    const auto payload = LoadBalancerConnection::unmaskReply(query, reply.data(), reply.size(), mask);
    if (!payload) return std::nullopt;
    return LoadBalancerConnection::parsePayload(*payload, 3, context);
}

}  // namespace

TEST(LoadBalancerReplyTest, QueriesAndPingsHaveTheirLengthsAndByteRange) {
    for (std::uint8_t version : {1, 2, 3}) {
        const Bytes q = LoadBalancerConnection::makeQuery(version);
        EXPECT_EQ(q.size(), std::size_t(15 + version));
        for (auto b : q) EXPECT_TRUE(b >= 1 && b <= 254);
    }
    EXPECT_EQ(LoadBalancerConnection::makeQuery(3)[0], 1);
    const Bytes ping = LoadBalancerConnection::makePing(3);
    EXPECT_EQ(ping.size(), 8u);
    EXPECT_EQ(ping[0], 1);
}

TEST(LoadBalancerReplyTest, TheThreeFormatsParseAndABadDigestIsIgnored) {
    const Bytes query = LoadBalancerConnection::makeQuery(3);
    LoadBalancerConnection::ReplyContext overV4{false, "203.0.113.5", ""};
    LB::Gateway a{"198.51.100.20", "2001:db8::20", 7081, 35, 38, 40};
    LB::Gateway b{"198.51.100.21", "", 7091, 90, 40, 41};
    struct Case {
        const char* what;
        int format;
        std::vector<std::string> ip6;            // what each gateway carries after the read
        std::vector<std::int16_t> minVersions;  // text formats serve exactly their version
    };
    const Case cases[] = {
        {"format 1", 1, {"", ""}, {40, 41}},
        {"format 2", 2, {"2001:db8::20", ""}, {40, 41}},
        {"format 3", 3, {"2001:db8::20", ""}, {38, 40}},
    };
    for (const Case& c : cases) {
        const Bytes reply = LB::reply(query, salt, LB::payload(c.format, {a, b}), mask);
        const auto gateways = read(query, reply, overV4);
        ASSERT_TRUE(gateways) << c.what;
        ASSERT_EQ(gateways->size(), 2u) << c.what;
        const auto& g0 = (*gateways)[0];
        const auto& g1 = (*gateways)[1];
        EXPECT_EQ(g0.ip4, "198.51.100.20") << c.what;
        EXPECT_EQ(g0.ip6, c.ip6[0]) << c.what;
        EXPECT_EQ(g1.ip6, c.ip6[1]) << c.what;
        EXPECT_EQ(g0.port4, 7081) << c.what;
        EXPECT_EQ(g0.port6, 7081) << c.what;
        EXPECT_EQ(g1.port4, 7091) << c.what;
        EXPECT_FLOAT_EQ(g0.usage, 0.35f) << c.what;
        EXPECT_FLOAT_EQ(g1.usage, 0.90f) << c.what;
        EXPECT_EQ(g0.version, 40) << c.what;
        EXPECT_EQ(g1.version, 41) << c.what;
        EXPECT_EQ(g0.minVersion, c.minVersions[0]) << c.what;
        EXPECT_EQ(g1.minVersion, c.minVersions[1]) << c.what;
        EXPECT_EQ(g0.pingTicks, 20000000) << c.what;

        // One bit off in the digest or in the masked payload: ignored as a whole.
        Bytes digest = reply, body = reply;
        digest[0] ^= 1;
        body.back() ^= 1;
        EXPECT_FALSE(read(query, digest, overV4)) << c.what;
        EXPECT_FALSE(read(query, body, overV4)) << c.what;
        // Unmasked with another query's key, the payload is other bytes. The digest covers only the
        // masked bytes, so now and then those read as some list (a first byte of 3 reads as binary
        // entries), but never as the gateways that were sent.
        const auto other = read(LoadBalancerConnection::makeQuery(3), reply, overV4);
        EXPECT_TRUE(!other || other->empty() || (*other)[0].ip4 != g0.ip4 || (*other)[0].port4 != g0.port4) << c.what;
    }
}

TEST(LoadBalancerReplyTest, LengthsFormatsAndMalformedLines) {
    const Bytes query = LoadBalancerConnection::makeQuery(3);
    LoadBalancerConnection::ReplyContext overV4{false, "198.51.100.9", ""};
    // A 4-byte payload (24 bytes in all) is too short even with a good digest; 5 bytes are read.
    const Bytes four = LB::reply(query, salt, {2, 'a', 'b', 'c'}, mask);
    ASSERT_EQ(four.size(), 24u);
    EXPECT_FALSE(LoadBalancerConnection::unmaskReply(query, four.data(), four.size(), mask));
    const Bytes five = LB::reply(query, salt, {2, '\n', '\n', '\n', '\n'}, mask);
    ASSERT_EQ(five.size(), 25u);
    const auto unmasked = LoadBalancerConnection::unmaskReply(query, five.data(), five.size(), mask);
    ASSERT_TRUE(unmasked);
    EXPECT_EQ(*unmasked, (Bytes{2, '\n', '\n', '\n', '\n'}));
    EXPECT_FALSE(LoadBalancerConnection::parsePayload(*unmasked, 3, overV4));  // no gateway: nothing to take

    struct Case {
        const char* what;
        Bytes payload;
        bool parses;
    };
    const Case cases[] = {
        {"format 2, 4 fields", text(2, "198.51.100.20\t7081\t35\t40\n"), false},
        {"format 2, a second line of 6 fields", text(2, "198.51.100.20\t\t7081\t35\t40\n1.2.3.4\t\t1\t2\t3\t4\n"), false},
        {"format 1, 5 fields", text(1, "198.51.100.20\t::1\t7081\t35\t40\n"), false},
        {"port 0", text(2, "198.51.100.20\t\t0\t35\t40\n"), false},
        {"a port that is no number", text(2, "198.51.100.20\t\tport\t35\t40\n"), false},
        {"a port above 65535", text(2, "198.51.100.20\t\t70000\t35\t40\n"), false},
        {"version 0", text(2, "198.51.100.20\t\t7081\t35\t0\n"), false},
        {"an IPv4 text under 7 characters", text(2, "1.2.3\t\t7081\t35\t40\n"), false},
        {"empty lines between", text(2, "\n198.51.100.20\t\t7081\t35\t40\n\n"), true},
        {"an unknown format", {4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"format 3 of 9 bytes", {3, 0, 0, 0x1b, 0x99, 0, 0, 0x28, 0}, false},
        {"format 3, IPv4 announced but cut", {3, 4, 1, 2, 3, 4, 0, 0x1b, 0x99, 0, 0, 0x28}, false},
        {"format 3, IPv6 announced but cut", {3, 0, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
        {"format 3, a trailing short rest", {3, 0, 0, 0x1b, 0x99, 0, 0, 0x28, 0, 0x28, 1, 2}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bool(LoadBalancerConnection::parsePayload(c.payload, 3, overV4)), c.parses) << c.what;
}

TEST(LoadBalancerReplyTest, PrivateAddressesGiveWayToTheAddressAskedOrTheDnsAnswer) {
    // Format 2 from 198.51.100.9 over IPv4: 10.0.0.7 becomes the address asked.
    LoadBalancerConnection::ReplyContext overV4{false, "198.51.100.9", "192.0.2.1"};
    auto g = LoadBalancerConnection::parsePayload(text(2, "10.0.0.7\t\t7081\t35\t40\n"), 3, overV4);
    ASSERT_TRUE(g);
    EXPECT_EQ((*g)[0].ip4, "198.51.100.9");
    EXPECT_EQ((*g)[0].ip6, "");
    EXPECT_EQ((*g)[0].port4, 7081);
    EXPECT_FLOAT_EQ((*g)[0].usage, 0.35f);
    EXPECT_EQ((*g)[0].minVersion, 40);
    EXPECT_EQ((*g)[0].version, 40);

    // Format 3 without IPv4, with an IPv6 address, from 203.0.113.5: the IPv4 is the address asked.
    LoadBalancerConnection::ReplyContext from5{false, "203.0.113.5", ""};
    g = LoadBalancerConnection::parsePayload(LB::payload(3, {{"", "2001:db8::7", 7081, 10, 40, 40}}), 3, from5);
    ASSERT_TRUE(g);
    EXPECT_EQ((*g)[0].ip4, "203.0.113.5");
    EXPECT_EQ((*g)[0].ip6, "2001:db8::7");

    // Over IPv6 the latest DNS answer stands in; the octets of format 3 come in reverse.
    LoadBalancerConnection::ReplyContext overV6{true, "2001:db8::1", "192.0.2.1"};
    const char* privateOnes[] = {"127.0.0.1", "192.168.1.4", "10.1.2.3"};
    for (const char* p : privateOnes) {
        g = LoadBalancerConnection::parsePayload(LB::payload(3, {{p, "", 7081, 10, 40, 40}}), 3, overV6);
        ASSERT_TRUE(g) << p;
        EXPECT_EQ((*g)[0].ip4, "192.0.2.1") << p;
    }
    g = LoadBalancerConnection::parsePayload(Bytes{3, 4, 4, 3, 2, 1, 0, 0x1b, 0x99, 5, 0, 40, 0, 40}, 3, overV6);
    ASSERT_TRUE(g);
    EXPECT_EQ((*g)[0].ip4, "1.2.3.4");
    EXPECT_FLOAT_EQ((*g)[0].usage, 0.05f);
}

TEST(LoadBalancerReplyTest, APongsRoundTripAndTheAlternatePortsPenalty) {
    const std::int64_t s = 1000000000;
    EXPECT_EQ(LoadBalancerConnection::pongTicks(s, s + 3000000, false), 3000000);
    EXPECT_EQ(LoadBalancerConnection::pongTicks(s, s, false), 1);
    EXPECT_EQ(LoadBalancerConnection::pongTicks(s, s + 30000000, false), 20000000);
    EXPECT_EQ(LoadBalancerConnection::pongTicks(s, s + 3000000, true), 13000000);   // 0.3 s counts 1.3 s
    EXPECT_EQ(LoadBalancerConnection::pongTicks(s, s + 15000000, true), 19990000);  // 1.5 s counts 1.999 s
}

TEST(LoadBalancerReplyTest, HostTextsAreNamesOrAddresses) {
    using Info = DNSLookup::DnsInfo;
    const std::pair<const char*, Info> cases[] = {
        {"game.skidlark.net", Info::Dns}, {"192.0.2.1", Info::IPv4}, {"::1", Info::IPv6},
        {"2001:db8::1", Info::IPv6},     {"1.2.3", Info::Dns},      {"1.2.3.4.5", Info::Dns},
        {"1.2.3.a", Info::Dns},          {"", Info::Dns},
    };
    for (const auto& [host, info] : cases) EXPECT_EQ(DNSLookup::getDnsInfo(host), info) << host;
}

TEST(LoadBalancerReplyTest, NatDetectionFromAReplyOverIPv6) {
    std::vector<Network::GatewayList::Gateway> gateways(2);
    gateways[0].ip4 = "gw.skidlark.net";  // a name is not looked at
    gateways[1].ip4 = "192.0.2.33";
    const auto found = LoadBalancerConnection::checkIPv4Embedded(gateways, "64:ff9b::c000:221");
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->found);
    EXPECT_EQ(found->prefix.size(), 12u);
    const auto none = LoadBalancerConnection::checkIPv4Embedded(gateways, "2001:db8::1");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->found);
    EXPECT_TRUE(none->prefix.empty());
    EXPECT_FALSE(LoadBalancerConnection::checkIPv4Embedded(gateways, "not an address"));
}
