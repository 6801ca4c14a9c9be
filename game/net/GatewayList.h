#pragma once
// The game server's gateways, in order of preference. Three sources feed the list: a DNS lookup of
// the configured host name (DNSLookup, a thread per lookup), the replies of the gateways' load
// balancers over UDP (LoadBalancerConnection) and, where switched on, a test gateway that a reply
// announces for a client newer than the other gateways. After a reply the gateways are pinged and
// sorted by round trip; the first round trip under 300 ms (or the end of the pings) lets the
// connection manager start. The packet handler owns the list, steps it every frame and reads its
// events; getNextGateway hands the manager the next gateway to try.
//
// A load balancer's reply is trusted for the gateways' addresses and ports only: the TLS server
// name stays the configured host name, whatever a reply or the test gateway says.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/net/DNSLookup.h"

namespace Network {

class LoadBalancerConnection;

class GatewayList {
public:
    struct Gateway {
        std::string ip4, ip6;  // either may be empty
        std::uint16_t port4 = 0, port6 = 0;
        std::int16_t version = 0, minVersion = 0;
        float usage = 0;                    // 0 to 1
        std::int64_t pingTicks = 20000000;  // the best round trip; 2 s until measured (guarded by the balancer's lock_ping)
    };
    using GatewayPtr = std::shared_ptr<Gateway>;

    enum class Events : std::int32_t { None = 0, LoadBalancerDone = 1, UpdateRequired = 2, FirstPingReceived = 3, AllPingsReceived = 4, MAX = 5 };
    enum class TestGatewayProgress : std::int32_t { None = 0, WantToStart = 1, WaitingForDnsReply = 2, WaitingForLoadBalancer = 3, Done = 4 };

    static constexpr std::int64_t ticksPerMs = 10000;
    static constexpr std::uint16_t alternatePortTcp = 443;
    // The current alternate UDP port; 53 at start.
    static inline std::atomic<int> alternatePortUdp{53};

    GatewayList(std::int16_t networkVersion, std::string dns, std::uint16_t port);
    // Stops the load balancer's exchanges and waits for the lookups.
    ~GatewayList();
    GatewayList(const GatewayList&) = delete;
    GatewayList& operator=(const GatewayList&) = delete;

    // Looks the host up (the server's, or the test gateway's) on the configured or the test port.
    void startDnsLookup(const std::string& host, bool isTestGateway);
    // A fresh load balancer: a new query cycle over the current list (and an end to a test detour).
    void startCheckingLoadBalancer();
    // Raises AllPingsReceived when pings were running, then drops the load balancer.
    void stopCheckingLoadBalancer();
    // The next cycle looks the host up afresh and waits only 1 s.
    void applicationResumed();
    // The per-frame step: lookups taken over, then the load balancer's pacing.
    void update();
    // The first gateway of the list with usage at most 0.9, not yet in the tried list (the
    // manager's when none is given) and serving the version (any when 0). None empties the tried list.
    GatewayPtr getNextGateway(std::int16_t version, std::vector<GatewayPtr>* tried = nullptr);
    // A load balancer's reply, on the worker that received it.
    void callback_loadbalancer(const std::vector<Gateway>& gateways, std::int32_t exchangeId, bool isTestGateway,
                               std::uint16_t exchangePort);
    // Sorts by round trip; the best one in milliseconds (at most 2000).
    std::int64_t sortGatewayListByPing();
    // The host looked up: the test gateway's while one is set, else the configured one.
    std::string getHostDns();
    // One line per gateway, for the log.
    std::string describe();
    // A copy of the gateways, in order (tests, the log).
    std::vector<Gateway> snapshot();
    // Forgets which gateways the manager was given (a connection's reset).
    void clearTried();

    std::unique_ptr<DNSLookup> dnsLookup;
    std::int64_t dnsLookupLastAttempt = 0;
    std::int64_t ticksLastDnsLookupOk = 0;
    std::int32_t dnsLookupAttempts = 0;
    std::unique_ptr<LoadBalancerConnection> loadBalancer;
    std::atomic<bool> loadBalancerDone{false};
    std::atomic<bool> loadBalancerHandled{false};
    std::int32_t lastPingsReceived = 0;
    bool firstPingReceivedEventFired = false;
    GatewayPtr testGateway;  // guarded by lock_listGateways
    std::atomic<TestGatewayProgress> testGatewayProgress{TestGatewayProgress::None};
    std::mutex lock_listGateways;
    std::vector<GatewayPtr> listGateways;                           // guarded by lock_listGateways
    std::vector<GatewayPtr> listGatewaysTried;                      // guarded by lock_listGateways
    std::vector<GatewayPtr> listGatewaysTriedLoadBalancer;          // guarded by lock_listGateways
    std::vector<GatewayPtr> listGatewaysTriedLoadBalancerFallback;  // guarded by lock_listGateways
    std::string originalDns;
    // An IPv4 address that replaces the DNS answer for the server host (a developer switch); empty: none.
    std::string overrideDns;
    std::uint16_t port = 0;
    std::int16_t networkVersion = 0;
    std::vector<Events> listEvents;  // main thread only
    bool tryAlternatePorts = true;
    std::vector<std::int32_t> listAlternateUdpPorts{53, 123, 80, 443};
    std::int32_t alternateUdpPortIndex = 0;

private:
    struct LastLookup {
        std::string host;
        bool isTestGateway = false;
    };
    void handleDnsLookup(const DNSLookup::Lookup& job);
    // Merges the class-wide DNS answers into the list; the caller holds lock_listGateways and dnsLookupLock.
    void addGatewaysFromDnsReply(std::uint16_t mergePort, std::int16_t version, bool isTestGateway);
    GatewayPtr getNextGatewayLocked(std::int16_t version, std::vector<GatewayPtr>& tried);
    void checkLoadbalancer();
    void sendNextDatagrams();
    void startNextCycle();
    void raise(Events e) { listEvents.push_back(e); }
    LastLookup lastLookup_;
};

}  // namespace Network
