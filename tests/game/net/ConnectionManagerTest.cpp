#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Base64.h"
#include "engine/net/Digest.h"
#include "engine/loop/Time.h"
#include "engine/net/IPAddress.h"
#include "engine/net/Resolver.h"
#include "engine/scene/GameObject.h"
#include "game/base/DataUtils.h"
#include "game/net/NetworkClient.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/net/NetworkEnums.h"
#include "game/net/PacketLoginClient.h"
#include "game/net/PacketResolveSomeId.h"
#include "game/net/PromoCode.h"
#include "game/playerdata/Jobs.h"
#include "tests/support/Harness.h"

namespace {

std::array<std::uint8_t, 16> v6(const std::string& text) {
    auto ip = engine::IPAddress::parse(text);
    EXPECT_TRUE(ip && ip->family == engine::IPAddress::Family::V6) << text;
    return ip ? ip->bytes : std::array<std::uint8_t, 16>{};
}

std::array<std::uint8_t, 4> v4(const std::string& text) {
    auto ip = engine::IPAddress::parse(text);
    EXPECT_TRUE(ip && ip->family == engine::IPAddress::Family::V4) << text;
    std::array<std::uint8_t, 4> out{};
    if (ip) std::copy(ip->bytes.begin(), ip->bytes.begin() + 4, out.begin());
    return out;
}

}  // namespace

TEST(CertificateDecisionTest, EachFindingAgainstTheRules) {
    using C = NetworkClient;
    const C::CertRules shipped{};
    C::CertRules nameOff = shipped;
    nameOff.nameMismatch = false;
    C::CertRules chainOff = shipped;
    chainOff.chainErrors = false;
    C::CertRules ignoreAll = shipped;
    ignoreAll.ignoreAll = true;
    struct Case {
        const char* what;
        C::CertRules rules;
        int errors;
        bool accepted;
    };
    const Case cases[] = {
        {"a clean check", shipped, 0, true},
        {"a name that does not match", shipped, C::certNameMismatch, false},
        {"a name mismatch on a good chain, name rule off", nameOff, C::certNameMismatch, true},
        {"an untrusted chain (no built-in anchor takes its place)", shipped, C::certChainErrors, false},
        {"no certificate", shipped, C::certNotAvailable, false},
        {"a name mismatch and a bad chain", shipped, C::certNameMismatch | C::certChainErrors, false},
        {"a bad chain with the chain rule off", chainOff, C::certChainErrors, true},
        {"a name mismatch with the name rule off and a bad chain", nameOff, C::certNameMismatch | C::certChainErrors,
         false},
        {"an unknown finding", shipped, 8, false},
        {"everything, all ignored", ignoreAll, C::certNameMismatch | C::certChainErrors | C::certNotAvailable, true},
    };
    for (const Case& c : cases) EXPECT_EQ(C::certDecision(c.rules, c.errors), c.accepted) << c.what;
}

TEST(Nat64Test, DetectionFindsThePrefixAndSuffix) {
    struct Case {
        const char* ipv6;
        const char* ipv4;
        std::optional<std::vector<std::uint8_t>> prefix;  // none: no NAT64 seen
        std::vector<std::uint8_t> suffix;
    };
    using B = std::vector<std::uint8_t>;
    const Case cases[] = {
        // the well-known prefix is taken whatever address it embeds
        {"64:ff9b::c000:221", "192.0.2.33", B{0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"64:ff9b::0102:0304", "192.0.2.33", B{0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        // a /40 prefix: the address embedded around byte 8
        {"2001:db8:1c0:2:21::", "192.0.2.33", B{0x20, 0x01, 0x0d, 0xb8, 0x01}, B(7, 0)},
        // a /32 prefix
        {"2001:db8:c000:221::", "192.0.2.33", B{0x20, 0x01, 0x0d, 0xb8}, B(8, 0)},
        // a /96 prefix
        {"2001:db8:122:344:0:0:c000:221", "192.0.2.33", B{0x20, 0x01, 0x0d, 0xb8, 0x01, 0x22, 0x03, 0x44, 0, 0, 0, 0}, {}},
        // byte 8 not zero: no NAT64 form
        {"2001:db8:1c0:2:121::", "192.0.2.33", std::nullopt, {}},
        // nothing embedded
        {"2001:db8::1", "192.0.2.33", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> prefix{9}, suffix{9};
        const bool found = NetworkClient::checkIPv4EmbeddedInIPv6(v4(c.ipv4), v6(c.ipv6), prefix, suffix);
        EXPECT_EQ(found, c.prefix.has_value()) << c.ipv6;
        if (!found || !c.prefix) continue;
        EXPECT_EQ(prefix, *c.prefix) << c.ipv6;
        EXPECT_EQ(suffix, c.suffix) << c.ipv6;
    }
}

TEST(Nat64Test, SynthesisPlacesTheAddressAroundByteEight) {
    using B = std::vector<std::uint8_t>;
    const B wellKnown{0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        B prefix, suffix;
        const char* ipv4;
        const char* expected;
    };
    const Case cases[] = {
        {wellKnown, {}, "192.0.2.33", "64:ff9b::c000:221"},
        {B{0x20, 0x01, 0x0d, 0xb8, 0x01}, B(7, 0), "198.51.100.7", "2001:db8:1c6:3364:7::"},
        {B{0x20, 0x01, 0x0d, 0xb8}, B(8, 0), "198.51.100.7", "2001:db8:c633:6407::"},
        {wellKnown, {}, "not an address", ""},
        {wellKnown, {}, "::1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetworkClient::createIPv6_EmbeddedIPv4(c.prefix, c.suffix, c.ipv4), c.expected) << c.ipv4;
}

namespace {

struct ManagerFixture : ::testing::Test {
    testsupport::Harness h;
    NetworkClient* client = nullptr;
    void SetUp() override {
        h.step();
        client = engine::GameObject::create("network")->addComponent<NetworkClient>();
    }
    void TearDown() override {
        client->shutdownSocket();
        for (auto& c : client->listThreadedConnectionAttempts)
            ASSERT_TRUE(h.stepUntilRealTime([&] { return !c->alive(); }, 10));
        NetworkPacketHandler::takeMessages();
        PacketHandler::resetStaticState();
    }
};

}  // namespace

TEST_F(ManagerFixture, AnIPv4OnlyGatewayGetsItsIPv6AddressFromTheLearnedPrefix) {
    {
        std::lock_guard<std::mutex> lock(client->lockIPv6);
        client->nat64Known = NetworkClient::checkIPv4EmbeddedInIPv6(v4("192.0.2.33"), v6("64:ff9b::c000:221"),
                                                                   client->networkIPv6Prefix, client->networkIPv6Suffix);
    }
    client->setNewServer("192.0.2.33", 7081, "", 7081);
    EXPECT_EQ(client->hostDNS6, "64:ff9b::c000:221");
    client->setNewServer("192.0.2.40", 7081, "2001:db8::5", 7081);
    EXPECT_EQ(client->hostDNS6, "2001:db8::5");  // a gateway's own IPv6 address stands
}

TEST_F(ManagerFixture, TriesOneFamilyAtATimeAndAtMostThreeAttemptsPerAddress) {
    // Nothing listens on these (a discard range of loopback): each attempt fails by itself.
    client->setNewServer("127.0.0.3", 9, "::1", 9);
    EXPECT_TRUE(client->tryConnecting());
    ASSERT_EQ(client->listThreadedConnectionAttempts.size(), 1u);
    EXPECT_EQ(client->listThreadedConnectionAttempts[0]->ipString, "127.0.0.3");
    EXPECT_TRUE(client->tryConnecting());  // the next try: the other family of the same gateway
    ASSERT_EQ(client->listThreadedConnectionAttempts.size(), 2u);
    EXPECT_EQ(client->listThreadedConnectionAttempts[1]->ipString, "::1");
    EXPECT_EQ(client->tried_ipv4, 1);
    EXPECT_EQ(client->tried_ipv6, 1);

    for (int i = 0; i < 4; ++i) client->addConnection("127.0.0.4", 9);
    int same = 0;
    for (auto& c : client->listThreadedConnectionAttempts) same += c->ipString == "127.0.0.4";
    EXPECT_EQ(same, 3);
    EXPECT_FALSE(client->addConnection("game.test", 9));  // not an address
}

TEST(RequestBackOffTest, RateLimitedResolutionsWaitLongerEachTime) {
    testsupport::Harness h;
    h.step();
    auto* handler = engine::GameObject::create("network")->addComponent<NetworkPacketHandler>();
    struct Step {
        std::int8_t status;
        float cooldown;  // after the reply
        bool stillWaiting;
    };
    const auto rateLimited = std::int8_t(11), ok = std::int8_t(1), other = std::int8_t(4);
    const Step steps[] = {
        {rateLimited, 0.6f, true}, {rateLimited, 1.1f, true}, {rateLimited, 1.6f, true}, {ok, 0, false},
        {rateLimited, 0.6f, true},  // the count starts again after a reply that was not limited
        {other, 0, false},
    };
    for (const Step& s : steps) {
        if (!handler->waitSomeIdResolve) handler->resolveSomeIds(2, {"fb1", "fb2"});
        Network::PacketResolveSomeId reply(Network::PacketID::ResolveSomeId);
        reply.status = s.status;
        reply.someNetwork = 2;
        handler->handlePacket_ResolveSomeId(reply);
        EXPECT_NEAR(handler->someIdResolveCooldown, s.cooldown, 1e-5) << int(s.status);
        EXPECT_EQ(bool(handler->waitSomeIdResolve), s.stillWaiting) << int(s.status);
    }
}

TEST(RequestBackOffTest, AResolutionEntersEveryIdUpToTheFirstOutOfRange) {
    testsupport::Harness h;
    h.step();
    auto* handler = engine::GameObject::create("network")->addComponent<NetworkPacketHandler>();
    handler->resolveSomeIds(2, {std::string(200, 'x'), "b"});
    ASSERT_TRUE(handler->waitSomeIdResolve);
    EXPECT_EQ(handler->waitSomeIdResolve->accounts[0].someIdLen, 127);  // an id is cut to 127 bytes
    EXPECT_EQ(handler->waitSomeIdResolve->accounts[1].offsetSomeId, 127);

    Network::PacketResolveSomeId reply(Network::PacketID::ResolveSomeId);
    reply.status = 1;
    reply.someNetwork = 2;
    const std::string ids = "fb1fb22";
    reply.someIds = std::make_shared<Network::Bytes>(ids.begin(), ids.end());
    reply.accounts = {{11, 0, 3}, {12, 3, 3}, {13, 6, 5}, {14, 6, 1}};
    handler->handlePacket_ResolveSomeId(reply);
    EXPECT_EQ(handler->getDatabaseIdOfSomeAccout(2, "fb1"), 11);
    EXPECT_EQ(handler->getDatabaseIdOfSomeAccout(2, "fb2"), 12);
    EXPECT_FALSE(handler->isSomeAccountResolved(2, "2"));  // after the entry that ran past the ids
    EXPECT_FALSE(handler->isSomeAccountResolved(3, "fb1"));  // only Facebook ids resolve
}

TEST(EuropeanCountryTest, ExactlyTheListedTextsInUpperCase) {
    const char* european[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
                              "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB",
                              "GF", "GP", "MQ", "ME", "YT", "RE", "MF", "GI", "AX", "PM", "GL", "BL", "SX", "AW",
                              "CW", "WF", "PF", "NC", "TF", "AI", "BM", "IO", "VG", "KY", "FK", "MS", "PN", "SH",
                              "GS", "TC", "AD", "LI", "MC", "SM", "VA", "JE", "GG", "??", ""};
    EXPECT_EQ(std::size(european), 67u);
    for (const char* code : european)
        EXPECT_TRUE(NetworkPacketHandler::IsEuropeanUnionCountry(std::string(code))) << '"' << code << '"';
    struct Case {
        std::optional<std::string> code;
        const char* what;
    };
    const Case others[] = {{std::nullopt, "missing"}, {"fi", "lower case"}, {"Fi", "mixed case"},
                           {"US", "another country"}, {"CH", "a neighbour not listed"}, {"FIN", "three letters"},
                           {" FI", "padded"}, {"?", "one question mark"}, {"EU", "the union's own code"}};
    for (const Case& c : others) EXPECT_FALSE(NetworkPacketHandler::IsEuropeanUnionCountry(c.code)) << c.what;
}

TEST(PuzzleHelpersTest, DigitsXorAndTheSearchBound) {
    std::uint8_t bytes[8] = {};
    EXPECT_EQ(DataUtils::intToStringByteArr(-305, bytes, 1), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 1), 4), "-305");
    EXPECT_EQ(DataUtils::intToStringByteArr(0, bytes, 0), 1);
    EXPECT_EQ(bytes[0], '0');
    EXPECT_EQ(DataUtils::intToStringByteArr(123456, bytes, 4), 0);  // does not fit

    const std::vector<std::uint8_t> in{1, 2, 3, 4, 5, 6, 7}, key{0x10, 0x20, 0x30};
    EXPECT_EQ(DataUtils::encrypt_XOR(in, key), (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x14, 0x25, 0x36, 0x17}));

    const std::string prefix(31, 'p');
    auto challenge = [&](int n) {
        const auto d = engine::Digest::sha512(prefix + "42_" + std::to_string(n));
        return engine::Base64::encode(d.data(), d.size());
    };
    EXPECT_EQ(DataUtils::solveSHA512Puzzle(challenge(7), prefix, "42_", 60000), 7);
    EXPECT_EQ(DataUtils::solveSHA512Puzzle(challenge(60000), prefix, "42_", 60000), 60000);
    EXPECT_EQ(DataUtils::solveSHA512Puzzle(challenge(60001), prefix, "42_", 60000), 0);
    EXPECT_EQ(DataUtils::solveSHA512Puzzle("not base64!", prefix, "42_", 10), 0);
}

TEST(ConnectionRetryTest, OneFamilyEveryFiveSecondsThenTheGatewayAgain) {
    testsupport::Harness h;
    h.step();
    // Nothing listens on the discard port of these loopback addresses: every attempt fails by itself.
    engine::Resolver::setLookup([](const std::string&, std::string*) {
        return std::vector<engine::IPAddress>{*engine::IPAddress::parse("127.0.0.3"), *engine::IPAddress::parse("::1")};
    });
    engine::GameObject* net = engine::GameObject::create("network");
    auto* client = net->addComponent<NetworkClient>();
    client->hostDNSUnresolved = "game.test";
    client->hostGamePort = client->hostGamePort6 = 9;
    client->packetHandler = net->addComponent<PacketHandler>();
    h.step();
    NetworkPacketHandler::startConnecting();
    // No load balancer answers here: once the lookup has put the gateway in the list, the manager
    // is started by hand.
    auto* handler = static_cast<NetworkPacketHandler*>(client->packetHandler);
    ASSERT_TRUE(h.stepUntilRealTime([&] { return !handler->gatewayList->snapshot().empty(); }, 10));
    client->startCheckingNetwork();

    struct Attempt {
        float at;
        std::string address;
    };
    std::vector<Attempt> attempts;
    std::vector<std::shared_ptr<Network::ThreadedConnection>> seen;
    float now = 0;
    for (int frame = 0; frame < 60 * 16; ++frame) {
        h.step();
        now += engine::Time::unscaledDeltaTime();
        for (auto& a : client->listThreadedConnectionAttempts) {
            if (std::find(seen.begin(), seen.end(), a) != seen.end()) continue;
            seen.push_back(a);
            attempts.push_back({now, a->ipString});
            // The attempt fails on its own thread. The manager starts no new attempt while too many
            // are pending, so each failure is awaited in real time, as an idle machine would have
            // it by the next try.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (a->alive() && a->getState() != NetworkClient::State::Stopped &&
                   a->getState() != NetworkClient::State::Disconnected && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ASSERT_GE(attempts.size(), 4u);
    const char* expected[] = {"127.0.0.3", "::1", "127.0.0.3", "::1"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(attempts[i].address, expected[i]) << i;
        if (i > 0) {
            EXPECT_NEAR(attempts[i].at - attempts[i - 1].at, 5.0f, 0.1f) << i;
        }
    }
    NetworkPacketHandler::disconnect();
    for (auto& c : seen) ASSERT_TRUE(h.stepUntilRealTime([&] { return !c->alive(); }, 10));
    engine::destroyImmediate(net);
    engine::Resolver::resetLookup();
    NetworkPacketHandler::takeMessages();
    NetworkPacketHandler::takePackets();
    PacketHandler::resetStaticState();
}

TEST(HandshakeTest, ASecondPuzzleStopsTheFirstAndARegistrationNeverReplacesARealAccount) {
    testsupport::Harness h;
    h.step();
    auto stored = std::make_shared<Jobs::AccountData>();
    stored->accountId = 5000;
    stored->password = "stored-password-0001";
    static std::shared_ptr<Jobs::AccountData> slot;
    slot = stored;
    PacketHandler::frame.account = []() -> std::shared_ptr<Jobs::AccountData>& { return slot; };
    auto* handler = engine::GameObject::create("network")->addComponent<PacketHandler>();

    Network::PacketLoginClient puzzle(Network::PacketID::LoginClient);
    puzzle.action = std::int8_t(enums::LoginClient::RequestPuzzle);
    puzzle.puzzleId = 42;
    puzzle.pass = engine::Base64::encode(std::string(64, 'x'));  // matched by no n: the worker runs long
    std::vector<std::shared_ptr<Network::Packet>> packets{std::make_shared<Network::PacketLoginClient>(puzzle)};
    handler->handlePackets(packets);
    ASSERT_TRUE(handler->puzzleSolver);
    packets = {std::make_shared<Network::PacketLoginClient>(puzzle)};
    handler->handlePackets(packets);
    EXPECT_FALSE(handler->puzzleSolver);  // stopped and forgotten; the connection is closed

    Network::PacketLoginClient registered(Network::PacketID::LoginClient);
    registered.action = std::int8_t(enums::LoginClient::RegisterSuccess);
    registered.userId = 6001;
    registered.pass = "NewNick";
    handler->userPassword = "another-password-002";
    packets = {std::make_shared<Network::PacketLoginClient>(registered)};
    handler->handlePackets(packets);
    EXPECT_EQ(stored->accountId, 5000);
    EXPECT_EQ(stored->password, "stored-password-0001");
    EXPECT_EQ(slot, stored);

    engine::destroyImmediate(handler->gameObject());
    PacketHandler::frame.account = nullptr;
    slot.reset();
    PacketHandler::resetStaticState();
}

TEST(PromoCodeTest, RewardsAreReadInOrderAndDestructiveOnesMarked) {
    using R = Network::PromoCode::RewardValue::RewardType;
    struct Case {
        const char* text;
        std::vector<std::pair<R, double>> rewards;
        bool destructive;
    };
    const Case cases[] = {
        {"coins=100,diamonds=5,bogus=1,setProgress", {{R::Coins, 100}, {R::Diamonds, 5}}, false},
        {"coins=100,resetProgress=0", {{R::Coins, 100}, {R::ResetProgress, 0}}, true},
        {",,coins==7,,diamonds=2.5=1,coins=x,diamonds=0.5", {{R::Coins, 7}, {R::Diamonds, 0.5}}, false},
        {"", {}, false},
    };
    for (const Case& c : cases) {
        const auto code = Network::PromoCode::parsePromoCodeRewards(c.text, 3);
        EXPECT_EQ(code.claimsAvailable, 3);
        EXPECT_EQ(code.containsDestructiveRewards, c.destructive) << c.text;
        ASSERT_EQ(code.listRewards.size(), c.rewards.size()) << c.text;
        for (std::size_t i = 0; i < c.rewards.size(); ++i) {
            EXPECT_EQ(code.listRewards[i].rewardType, c.rewards[i].first) << c.text;
            EXPECT_EQ(code.listRewards[i].rewardValue, c.rewards[i].second) << c.text;
        }
    }
}
