// Gateway discovery on loopback addresses, with discovery's clock driven by the test: the host
// name's lookup, the load balancer's query cycles with their pauses and alternate ports, replies
// in the three formats, the ping sweep and the order by round trip, the version check, the test
// gateway's detour and the gateways handed to the connection manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/IPAddress.h"
#include "engine/net/Resolver.h"
#include "engine/scene/GameObject.h"
#include "game/net/DNSLookup.h"
#include "game/net/Deployment.h"
#include "game/net/GatewayList.h"
#include "game/net/LoadBalancerConnection.h"
#include "game/net/NetworkClient.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackLoadBalancer.h"

using Network::DNSLookup;
using Network::GatewayList;
using LBC = Network::LoadBalancerConnection;
using Events = GatewayList::Events;
using Progress = GatewayList::TestGatewayProgress;
using Balancer = testsupport::LoopbackLoadBalancer;

namespace {

constexpr std::int64_t ms = 10000;  // ticks

struct Sent {
    std::int64_t at;  // discovery's clock
    std::string ip;
    int port;
    bool ping;
};

class DiscoveryTest : public ::testing::Test {
protected:
    std::atomic<std::int64_t> now{638000000000000000};
    std::atomic<int> lookups{0};
    std::unique_ptr<GatewayList> list;
    std::vector<std::shared_ptr<LBC::Connection>> seen;
    std::vector<Sent> sent;
    std::vector<Events> events;

    void SetUp() override {
        LBC::clock = [this] { return now.load(); };
        clearDns();
    }
    void TearDown() override {
        list.reset();
        LBC::clock = nullptr;
        engine::Resolver::resetLookup();
        Network::Deployment::testGatewayDetour = false;
        clearDns();
    }
    static void clearDns() {
        std::lock_guard<std::mutex> lock(DNSLookup::dnsLookupLock);
        DNSLookup::dnsLookupListIpv6.clear();
        DNSLookup::dnsLookupIpv4.clear();
        DNSLookup::dnsLookupListIpv6TestGw.clear();
        DNSLookup::dnsLookupIpv4TestGw.clear();
    }
    // The resolver answers these addresses for every name, and counts its calls.
    void resolveTo(std::vector<std::string> answers) {
        engine::Resolver::setLookup([this, answers](const std::string&, std::string*) {
            ++lookups;
            std::vector<engine::IPAddress> out;
            for (const auto& a : answers) out.push_back(*engine::IPAddress::parse(a));
            return out;
        });
    }
    void start(std::uint16_t port) {
        list = std::make_unique<GatewayList>(40, "game.test", port);
        list->startCheckingLoadBalancer();
        list->startDnsLookup("game.test", false);
    }
    // Waits in real time until the lookups and the exchanges' workers have finished, so that each
    // step of discovery's clock sees every answer that came.
    void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        auto busy = [&] {
            if (list->dnsLookup)
                for (auto& job : list->dnsLookup->listLookups)
                    if (!job->m_done.load()) return true;
            for (auto& c : seen)
                if (c->threadAlive.load()) return true;
            return false;
        };
        while (busy() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One step: the clock moves on by 10 ms and the list takes its turn; what went out is noted.
    void step() {
        now += 10 * ms;
        list->update();
        if (list->loadBalancer) {
            std::lock_guard<std::mutex> lock(list->loadBalancer->listWaitingLock);
            for (auto& c : list->loadBalancer->listWaiting) {
                if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
                seen.push_back(c);
                sent.push_back({now.load(), c->ip, c->port, c->pingGateway != nullptr});
            }
        }
        events.insert(events.end(), list->listEvents.begin(), list->listEvents.end());
        list->listEvents.clear();
        settle();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    bool stepUntil(const std::function<bool()>& cond, int maxSteps = 3000) {
        for (int i = 0; i < maxSteps; ++i) {
            if (cond()) return true;
            step();
        }
        return cond();
    }
    bool raised(Events e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

}  // namespace

TEST_F(DiscoveryTest, WithoutAnyReplyTheCyclesPauseAndTurnThroughTheAlternatePorts) {
    // Nothing listens on the balancer's port or on the alternate ports of this address.
    resolveTo({"127.0.0.2"});
    start(7000);
    steps(4200);  // 42 s
    ASSERT_GE(sent.size(), 11u);
    struct Expect {
        int port;
        double after;  // seconds after the datagram before
    };
    const Expect expected[] = {{7001, 0},   {7001, 1.0}, {123, 0.3}, {7001, 5.0}, {80, 0.3}, {7001, 5.0},
                               {443, 0.3},  {7001, 5.0}, {53, 0.3},  {7001, 5.0}, {123, 0.3}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(sent[i].ip, "127.0.0.2") << i;
        EXPECT_EQ(sent[i].port, expected[i].port) << i;
        EXPECT_FALSE(sent[i].ping) << i;
        if (i > 0) {
            EXPECT_NEAR(double(sent[i].at - sent[i - 1].at) / 1e7, expected[i].after, 0.015) << i;
        }
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(DiscoveryTest, AHostThatResolvesOnlyToTheLoopbackIsLookedUpEveryFiveSecondsAndNeverAsked) {
    resolveTo({"127.0.0.1"});
    start(7000);
    steps(1200);  // 12 s
    EXPECT_EQ(lookups.load(), 3);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(list->snapshot().empty());
    EXPECT_EQ(list->dnsLookupAttempts, 2);
}

TEST_F(DiscoveryTest, OneIPv4AndTwoIPv6AnswersMakeTwoGateways) {
    resolveTo({"192.0.2.10", "2001:db8::1", "2001:db8::2"});
    // The lookup alone: these addresses are never asked.
    list = std::make_unique<GatewayList>(40, "game.test", 7000);
    list->startDnsLookup("game.test", false);
    ASSERT_TRUE(stepUntil([&] { return !list->dnsLookup; }, 100));
    const auto gateways = list->snapshot();
    ASSERT_EQ(gateways.size(), 2u);
    EXPECT_EQ(gateways[0].ip4, "192.0.2.10");
    EXPECT_EQ(gateways[0].ip6, "2001:db8::1");
    EXPECT_EQ(gateways[0].port4, 7000);
    EXPECT_EQ(gateways[1].ip4, "");
    EXPECT_EQ(gateways[1].ip6, "2001:db8::2");
    EXPECT_EQ(gateways[1].version, 40);
}

TEST_F(DiscoveryTest, RepliesInEachFormatArePingedAndSortedByRoundTrip) {
    for (int format : {1, 2, 3}) {
        SCOPED_TRACE(format);
        Balancer::Options options;
        options.format = format;
        Balancer balancer(options);
        ASSERT_TRUE(balancer.ok());
        const auto tcp = std::uint16_t(balancer.port() - 1);
        // The first gateway answers no ping (nothing listens there); the second one does.
        balancer.setGateways({{"127.0.0.3", "", 9, 10, 40, 40}, {"127.0.0.2", "", tcp, 20, 40, 40}});
        resolveTo({"127.0.0.2"});
        events.clear();
        seen.clear();
        sent.clear();
        start(tcp);
        ASSERT_TRUE(stepUntil([&] { return !list->loadBalancer; }, 500));
        EXPECT_TRUE(raised(Events::LoadBalancerDone));
        EXPECT_TRUE(raised(Events::FirstPingReceived));
        EXPECT_TRUE(raised(Events::AllPingsReceived));
        EXPECT_EQ(balancer.queries(), 1);
        EXPECT_EQ(balancer.pings(), 1);
        const auto gateways = list->snapshot();
        ASSERT_EQ(gateways.size(), 2u);  // the DNS answer is one of them already
        EXPECT_EQ(gateways[0].ip4, "127.0.0.2");
        EXPECT_LT(gateways[0].pingTicks, 20000000);
        EXPECT_FLOAT_EQ(gateways[0].usage, 0.2f);
        EXPECT_EQ(gateways[1].ip4, "127.0.0.3");
        EXPECT_EQ(gateways[1].pingTicks, 20000000);
        EXPECT_NE(list->describe().find("127.0.0.3 - port 9/9 versions 40-40 usage 0.1 ping 2000 ms"), std::string::npos)
            << list->describe();
        // The manager is handed the best gateway first.
        auto first = list->getNextGateway(40);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->ip4, "127.0.0.2");
        EXPECT_EQ(first->port4, tcp);
        list.reset();
    }
}

TEST_F(DiscoveryTest, ABadDigestIsIgnoredAndAnOldClientIsToldToUpdate) {
    Balancer::Options spoilt;
    spoilt.badDigest = true;
    Balancer bad(spoilt);
    ASSERT_TRUE(bad.ok());
    const auto tcp = std::uint16_t(bad.port() - 1);
    bad.setGateways({{"127.0.0.2", "", tcp, 10, 40, 40}});
    resolveTo({"127.0.0.2"});
    start(tcp);
    ASSERT_TRUE(stepUntil([&] { return bad.queries() >= 1 && !sent.empty(); }, 100));
    steps(50);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(list->loadBalancerHandled.load());
    EXPECT_EQ(bad.pings(), 0);
    list.reset();

    Balancer::Options older;
    Balancer old(older);
    ASSERT_TRUE(old.ok());
    const auto oldTcp = std::uint16_t(old.port() - 1);
    old.setGateways({{"127.0.0.2", "", oldTcp, 10, 38, 39}, {"127.0.0.2", "", 9, 10, 30, 39}});
    events.clear();
    seen.clear();
    sent.clear();
    start(oldTcp);
    ASSERT_TRUE(stepUntil([&] { return !list->loadBalancer; }, 200));
    EXPECT_TRUE(raised(Events::UpdateRequired));
    EXPECT_FALSE(raised(Events::LoadBalancerDone));
    EXPECT_EQ(old.pings(), 0);
}

TEST_F(DiscoveryTest, WhatTheListTakesFromAReply) {
    resolveTo({"127.0.0.2"});
    start(7000);
    ASSERT_TRUE(stepUntil([&] { return !list->dnsLookup; }, 100));
    GatewayList::Gateway full, almost, big;
    full.ip4 = "192.0.2.1";
    full.usage = 0.95f;
    almost.ip4 = "192.0.2.2";
    almost.usage = 0.9f;
    big.ip4 = "192.0.2.3";
    for (auto* g : {&full, &almost, &big}) {
        g->port4 = g->port6 = 7000;
        g->version = g->minVersion = 40;
    }
    // An exchange of an earlier cycle is ignored.
    list->callback_loadbalancer({full, almost}, LBC::currentId.load() - 1, false, 7001);
    EXPECT_FALSE(list->loadBalancerDone.load());
    // Through the alternate port, every gateway is connected on TCP port 443.
    list->callback_loadbalancer({full, almost, big}, LBC::currentId.load(), false,
                                std::uint16_t(GatewayList::alternatePortUdp.load()));
    EXPECT_TRUE(list->loadBalancerDone.load());
    const auto gateways = list->snapshot();
    ASSERT_EQ(gateways.size(), 4u);  // the DNS answer joins at the front
    EXPECT_EQ(gateways[0].ip4, "127.0.0.2");
    EXPECT_EQ(gateways[0].port4, 7000);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(gateways[i].port4, 443) << i;
    // A second reply of the same cycle is not taken.
    list->callback_loadbalancer({big}, LBC::currentId.load(), false, 7001);
    EXPECT_EQ(list->snapshot().size(), 4u);
    // A gateway above 90 % usage is never handed out; one at 90 % is.
    std::vector<std::string> handed;
    while (auto g = list->getNextGateway(40)) handed.push_back(g->ip4);
    EXPECT_EQ(handed, (std::vector<std::string>{"127.0.0.2", "192.0.2.2", "192.0.2.3"}));
    // After the last one the tried list starts again.
    ASSERT_TRUE(list->getNextGateway(40));
    EXPECT_EQ(list->getNextGateway(40)->ip4, "192.0.2.2");
}

TEST_F(DiscoveryTest, TheTestGatewayDetourIsASettingAndNeverChangesTheNameChecked) {
    testsupport::Harness h;
    h.step();
    auto* client = engine::GameObject::create("network")->addComponent<NetworkClient>();
    client->hostDNSUnresolved = "game.test";
    resolveTo({"127.0.0.2"});
    GatewayList::Gateway normal, newer;
    normal.ip4 = "192.0.2.1";
    normal.version = normal.minVersion = 39;
    newer.ip4 = "next.skidlark.net";  // a host name in the server's domain, for the newest client
    newer.version = newer.minVersion = 40;
    for (auto* g : {&normal, &newer}) g->port4 = g->port6 = 7000;
    struct Case {
        bool detour;
        Progress after;
    };
    for (const Case c : {Case{false, Progress::None}, Case{true, Progress::WantToStart}}) {
        SCOPED_TRACE(c.detour);
        Network::Deployment::testGatewayDetour = c.detour;
        start(7000);
        ASSERT_TRUE(stepUntil([&] { return !list->dnsLookup; }, 100));
        list->callback_loadbalancer({normal, newer}, LBC::currentId.load(), false, 7001);
        EXPECT_EQ(list->testGatewayProgress.load(), c.after);
        EXPECT_EQ(list->loadBalancerDone.load(), !c.detour);
        if (c.detour) {
            // The test host's lookup, then its own load balancer's reply.
            ASSERT_TRUE(stepUntil([&] { return list->testGatewayProgress.load() == Progress::WaitingForLoadBalancer; }, 100));
            EXPECT_EQ(list->getHostDns(), "next.skidlark.net");
            list->callback_loadbalancer({newer}, LBC::currentId.load(), true, 7001);
            EXPECT_EQ(list->testGatewayProgress.load(), Progress::Done);
            EXPECT_TRUE(list->loadBalancerDone.load());
        }
        EXPECT_EQ(client->hostDNSUnresolved, "game.test");
        EXPECT_TRUE(client->hostDNSUnresolvedOverride.empty());
        list.reset();
    }
}
