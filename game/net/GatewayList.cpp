/*
 * Runs gateway discovery as a state machine stepped by update on the main thread, while load
 * balancer workers enter through callback_loadbalancer. A DNS answer seeds the list; datagrams go
 * out one gateway per step until a reply replaces the list and sets loadBalancerDone, after which
 * the same sending code runs again as a ping sweep. Raising LB::currentId between phases makes
 * replies to earlier exchanges fall out. Where two mutexes are held together, lock_listGateways is
 * taken first, then dnsLookupLock or lock_ping; the opposite order could deadlock.
 */
#include "game/net/GatewayList.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/net/IPAddress.h"
#include "game/net/Deployment.h"
#include "game/net/LoadBalancerConnection.h"
#include "game/net/NetworkClient.h"

namespace Network {

namespace {

using LB = LoadBalancerConnection;

// Converts to the 100 ns ticks used for the times here: ms(250) is 2,500,000.
constexpr std::int64_t ms(std::int64_t millis) { return millis * GatewayList::ticksPerMs; }

// An empty suffix matches nothing, so an empty server domain admits no test gateway by its ending.
bool endsWith(const std::string& text, const std::string& suffix) {
    return !suffix.empty() && text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

GatewayList::GatewayPtr makeGateway(const std::string& ip4, const std::string& ip6, std::uint16_t port,
                                    std::int16_t version) {
    auto g = std::make_shared<GatewayList::Gateway>();
    g->ip4 = ip4;
    g->ip6 = ip6;
    g->port4 = g->port6 = port;
    g->version = g->minVersion = version;
    return g;
}

// The UDP port of a gateway's load balancer: the TCP port + 1, or the alternate port for 443.
std::uint16_t udpPortFor(std::uint16_t tcpPort) {
    // A gateway on TCP 7081 is asked on UDP 7082; one on 443 is asked on whichever alternate port
    // the current cycle uses.
    return tcpPort == GatewayList::alternatePortTcp ? std::uint16_t(GatewayList::alternatePortUdp.load())
                                                    : std::uint16_t(tcpPort + 1);
}

}  // namespace

GatewayList::GatewayList(std::int16_t networkVersion, std::string dns, std::uint16_t port)
    : originalDns(std::move(dns)), port(port), networkVersion(networkVersion) {
    // A new discovery starts at its first cycle and the first alternate port.
    LB::numLoops = 0;
    alternatePortUdp = listAlternateUdpPorts[0];
}

GatewayList::~GatewayList() {
    // The exchange callbacks hold this, so the balancer has to go while the lists and their mutex
    // still exist. Left to member destruction, those would go first, being declared after it.
    loadBalancer.reset();
    dnsLookup.reset();
}

std::string GatewayList::getHostDns() {
    std::lock_guard<std::mutex> lock(lock_listGateways);
    return testGateway ? testGateway->ip4 : originalDns;
}

void GatewayList::startDnsLookup(const std::string& host, bool isTestGateway) {
    if (NetworkClient* client = NetworkClient::instance.get()) {
        if (client->hostDNSUnresolved.empty()) client->hostDNSUnresolved = originalDns;
    }
    std::uint16_t lookupPort = port;
    if (isTestGateway) {
        // The lock is taken in here, so a caller that passes true must not hold lock_listGateways:
        // std::mutex is not recursive.
        std::lock_guard<std::mutex> lock(lock_listGateways);
        if (testGateway) lookupPort = testGateway->port4;
    }
    if (!dnsLookup) dnsLookup = std::make_unique<DNSLookup>();
    dnsLookup->startLookup(host, lookupPort, isTestGateway);
    // Remembered so that update can repeat the same lookup when no usable answer comes.
    lastLookup_ = {host, isTestGateway};
    dnsLookupLastAttempt = LB::now();
    // 0 means no usable answer yet: it holds back the balancer step in update and permits a retry.
    ticksLastDnsLookupOk = 0;
}

void GatewayList::startCheckingLoadBalancer() {
    loadBalancer.reset();  // waits for the old exchanges' workers
    loadBalancer = std::make_unique<LB>();
    loadBalancer->alternatePort = alternatePortUdp.load();
    ++LB::currentId;
    lastPingsReceived = 0;
    firstPingReceivedEventFired = false;
    loadBalancerHandled = false;
    // Read before the test gateway is dropped below. If a detour had begun, the list may hold the
    // test gateway's addresses, so the server's own host is looked up again.
    const bool detour = testGatewayProgress.load() != TestGatewayProgress::None;
    {
        std::lock_guard<std::mutex> lock(lock_listGateways);
        testGateway.reset();
        listGatewaysTriedLoadBalancer.clear();
        listGatewaysTriedLoadBalancerFallback.clear();
    }
    if (detour) {
        testGatewayProgress = TestGatewayProgress::None;
        startDnsLookup(originalDns, false);
    }
    loadBalancerDone = false;
    LB::done = false;
}

void GatewayList::stopCheckingLoadBalancer() {
    if (loadBalancer && loadBalancer->pingSweep) raise(Events::AllPingsReceived);
    loadBalancer.reset();
}

void GatewayList::applicationResumed() {
    // Both zeros act as signals: startNextCycle starts a lookup when the last attempt is 0, and
    // checkLoadbalancer picks the 1 s pause while numLoops is 0.
    dnsLookupLastAttempt = 0;
    LB::numLoops = 0;
}

void GatewayList::clearTried() {
    std::lock_guard<std::mutex> lock(lock_listGateways);
    listGatewaysTried.clear();
}

void GatewayList::update() {
    // What a reply over IPv6 taught about NAT64 reaches the manager here, on the main thread.
    if (loadBalancer) {
        if (auto finding = loadBalancer->takeNat64Finding()) {
            if (NetworkClient* client = NetworkClient::instance.get()) {
                std::lock_guard<std::mutex> lock(client->lockIPv6);
                client->possibleTranslatedIPv4 = finding->possibleTranslatedIPv4;
                client->networkIPv6Prefix = finding->prefix;
                client->networkIPv6Suffix = finding->suffix;
                client->nat64Known = finding->found;
            }
        }
    }
    // The worker that accepts a test gateway only sets WantToStart; the lookup begins here because
    // dnsLookup is handled on the main thread. The host is copied out first, as startDnsLookup
    // takes the same mutex again.
    if (testGatewayProgress.load() == TestGatewayProgress::WantToStart) {
        std::string host;
        {
            std::lock_guard<std::mutex> lock(lock_listGateways);
            if (testGateway) host = testGateway->ip4;
        }
        if (!host.empty()) {
            ++LB::currentId;
            testGatewayProgress = TestGatewayProgress::WaitingForDnsReply;
            startDnsLookup(host, true);
        }
    }
    bool retried = false;
    if (dnsLookup) {
        while (auto job = dnsLookup->getFinishedLookup()) handleDnsLookup(*job);
        // Nothing is decided while a job is still running. Once none is left, a usable answer ends
        // the lookup phase, and without one the lookup is repeated after about 5 s.
        if (dnsLookup->getNumJobsWaiting() == 0) {
            if (ticksLastDnsLookupOk != 0) {
                dnsLookup.reset();
                // The test host is now resolved, so the query phase begins again for it: a new id
                // shuts out earlier exchanges, and empty tried lists with a zero ticksLastTry let
                // sending start from the front of the list.
                if (testGatewayProgress.load() == TestGatewayProgress::WaitingForDnsReply) {
                    testGatewayProgress = TestGatewayProgress::WaitingForLoadBalancer;
                    if (!loadBalancer) loadBalancer = std::make_unique<LB>();
                    ++LB::currentId;
                    loadBalancerDone = false;
                    loadBalancer->waitingForData = loadBalancer->waitingForDataAlternatePorts = false;
                    {
                        std::lock_guard<std::mutex> lock(lock_listGateways);
                        listGatewaysTriedLoadBalancer.clear();
                        listGatewaysTriedLoadBalancerFallback.clear();
                    }
                    LB::ticksLastTry = 0;
                    loadBalancer->numSent = 0;
                    LB::done = false;
                }
            } else if (LB::now() - dnsLookupLastAttempt > ms(4999)) {
                // A copy, because startDnsLookup writes lastLookup_ while it handles the retry.
                const LastLookup again = lastLookup_;
                startDnsLookup(again.host, again.isTestGateway);
                ++dnsLookupAttempts;
                retried = true;
            }
        }
    }
    // The balancer is not stepped before a lookup has given a usable address, since the list it
    // sends to is seeded from that answer.
    if (loadBalancer && ticksLastDnsLookupOk != 0 && (retried || dnsLookupAttempts > 0 || !dnsLookup)) checkLoadbalancer();
}

void GatewayList::handleDnsLookup(const DNSLookup::Lookup& job) {
    std::string ipv4 = job.IPv4;
    std::vector<std::string> ipv6s = job.listIpv6;
    // The override applies to the server host only. It makes even a failed lookup count as
    // answered; IPv6 answers are dropped if DNS also gave an IPv4 address, but an IPv6-only answer
    // keeps them beside the override.
    if (!overrideDns.empty() && !job.isTestGateway) {
        if (!ipv4.empty()) ipv6s.clear();
        ipv4 = overrideDns;
    }
    const std::string ipv6 = ipv6s.empty() ? std::string() : ipv6s.front();
    // Leaves ticksLastDnsLookupOk at 0, which is what makes update try again.
    if (ipv4.empty() && ipv6.empty()) return;
    dnsLookupAttempts = 0;
    ticksLastDnsLookupOk = LB::now();
    {
        std::lock_guard<std::mutex> lock(DNSLookup::dnsLookupLock);
        (job.isTestGateway ? DNSLookup::dnsLookupListIpv6TestGw : DNSLookup::dnsLookupListIpv6) = ipv6s;
        (job.isTestGateway ? DNSLookup::dnsLookupIpv4TestGw : DNSLookup::dnsLookupIpv4) = ipv4;
    }
    {
        std::lock_guard<std::mutex> lock(lock_listGateways);
        const std::size_t n = listGateways.size();
        // The IPv4 answer and the first IPv6 answer share one entry at the front. Starting from an
        // empty list, IPv4 A with IPv6 B and C gives A/B first, then an entry with C alone.
        listGateways.insert(listGateways.begin(), makeGateway(ipv4, ipv6, job.port, networkVersion));
        for (std::size_t i = 1; i < ipv6s.size(); ++i) {
            const bool known = std::any_of(listGateways.begin(), listGateways.begin() + std::ptrdiff_t(n),
                                           [&](const GatewayPtr& g) { return g->ip6 == ipv6s[i]; });
            if (!known) listGateways.push_back(makeGateway(std::string(), ipv6s[i], job.port, networkVersion));
        }
    }
    if (loadBalancer) LB::ticksLastTry = 0;
    // Each IPv6 answer may be a NAT64 translation of an IPv4-only host: the manager learns afresh.
    if (NetworkClient* client = NetworkClient::instance.get()) {
        for (const std::string& text : ipv6s) {
            const auto address = engine::IPAddress::parse(text);
            if (!address) continue;
            std::lock_guard<std::mutex> lock(client->lockIPv6);
            // The fields are overwritten for each answer, so after several the last one that
            // parsed stays. Clearing nat64Known with them keeps an earlier finding from being
            // applied to a new address.
            client->possibleTranslatedIPv4 = address->bytes;
            client->networkIPv6Prefix.clear();
            client->networkIPv6Suffix.clear();
            client->nat64Known = false;
        }
    }
}

void GatewayList::addGatewaysFromDnsReply(std::uint16_t mergePort, std::int16_t version, bool isTestGateway) {
    // References into the class-wide answers, valid only because the caller keeps dnsLookupLock
    // for the whole call.
    const std::vector<std::string>& ipv6s = isTestGateway ? DNSLookup::dnsLookupListIpv6TestGw : DNSLookup::dnsLookupListIpv6;
    const std::string& ipv4 = isTestGateway ? DNSLookup::dnsLookupIpv4TestGw : DNSLookup::dnsLookupIpv4;
    const std::size_t n = listGateways.size();
    auto carried4 = [&] {
        // A missing IPv4 answer counts as carried, so no entry with both addresses empty is put
        // in.
        if (ipv4.empty()) return true;
        const std::size_t upTo = std::min(n, listGateways.size());
        return std::any_of(listGateways.begin(), listGateways.begin() + std::ptrdiff_t(upTo),
                           [&](const GatewayPtr& g) { return g->ip4 == ipv4 && g->port4 == mergePort; });
    };
    auto carried6 = [&](const std::string& ipv6) {
        const std::size_t upTo = std::min(n, listGateways.size());
        return std::any_of(listGateways.begin(), listGateways.begin() + std::ptrdiff_t(upTo),
                           [&](const GatewayPtr& g) { return g->ip6 == ipv6 && g->port4 == mergePort; });
    };
    auto front = [&](const std::string& a4, const std::string& a6) {
        listGateways.insert(listGateways.begin(), makeGateway(a4, a6, mergePort, version));
    };
    if (ipv6s.empty()) {
        if (!carried4()) front(ipv4, std::string());
        return;
    }
    // Addresses not yet carried go in front, so they are tried before those already listed. If the
    // list holds A on mergePort and DNS gave A and B, only B is added and the order becomes B, A.
    // When neither is carried, the pair shares one entry.
    for (const std::string& ipv6 : ipv6s) {
        const bool have4 = carried4(), have6 = carried6(ipv6);
        if (!have4 && !have6) {
            front(ipv4, ipv6);
        } else {
            if (!have6) front(std::string(), ipv6);
            if (!have4) front(ipv4, std::string());
        }
    }
}

void GatewayList::callback_loadbalancer(const std::vector<Gateway>& gateways, std::int32_t exchangeId,
                                        bool isTestGateway, std::uint16_t exchangePort) {
    // Runs on a worker, perhaps long after the datagram was sent: an id other than the current one
    // belongs to a finished phase and must not touch the list.
    if (gateways.empty() || exchangeId != LB::currentId.load()) return;
    if (loadBalancerHandled.load() && !isTestGateway) return;
    std::vector<Gateway> reply = gateways;
    // Reached through the alternate port: the gateways are reached on the alternate TCP port too.
    if (exchangePort == alternatePortUdp.load())
        for (Gateway& g : reply) g.port4 = g.port6 = alternatePortTcp;
    // The spread of versions does two jobs: the lowest is given to the addresses merged from DNS,
    // and a difference between lowest and highest is what can reveal a test gateway.
    std::int16_t lowest = reply.front().version, highest = reply.front().version;
    for (const Gateway& g : reply) {
        lowest = std::min(lowest, g.version);
        highest = std::max(highest, g.version);
    }
    const bool detourRunning = testGatewayProgress.load() != TestGatewayProgress::None;
    std::shared_ptr<Gateway> candidate;
    {
        std::lock_guard<std::mutex> lock(lock_listGateways);
        // Checked again under the lock, because two workers can both pass the test above; without
        // this the second reply would replace the list that the first one built.
        if (loadBalancerHandled.load() && !isTestGateway) return;
        const bool forDetour = testGatewayProgress.load() == TestGatewayProgress::WaitingForLoadBalancer;
        // A test reply counts only while the detour waits for one. The first accepted reply moves
        // the progress to Done, so further ones stop here.
        if (isTestGateway && !forDetour) return;
        listGateways.clear();
        for (const Gateway& g : reply) {
            auto copy = std::make_shared<Gateway>(g);
            // Starts every gateway as unmeasured, so that the sweep's results alone decide the
            // sorting.
            copy->pingTicks = LB::defaultPingTicks;
            listGateways.push_back(std::move(copy));
        }
        // Only the last entry can be the candidate. With versions 12, 12, 13 the 13 qualifies;
        // with 13, 12, 12 nothing does, as the last entry is not the highest.
        if (!detourRunning && reply.back().version == highest && lowest != highest)
            candidate = std::make_shared<Gateway>(reply.back());
        const std::uint16_t mergePort = forDetour && testGateway ? testGateway->port4 : port;
        {
            std::lock_guard<std::mutex> dnsLock(DNSLookup::dnsLookupLock);
            addGatewaysFromDnsReply(mergePort, lowest, forDetour);
        }
        loadBalancerHandled = true;
        LB::done = true;
        // The test gateway's reply is taken as its addresses only: the name the TLS check wants stays
        // the configured host name.
        if (forDetour) testGatewayProgress = TestGatewayProgress::Done;
    }
    // The detour needs the switch on, a candidate of exactly this client's version, and a host
    // name rather than an address in ip4. It returns without setting loadBalancerDone, so no ping
    // sweep starts; update sees WantToStart and resolves the name first.
    if (Deployment::testGatewayDetour && lowest != highest && candidate && candidate->version == networkVersion &&
        testGatewayProgress.load() != TestGatewayProgress::Done &&
        DNSLookup::getDnsInfo(candidate->ip4) == DNSLookup::DnsInfo::Dns &&
        (endsWith(candidate->ip4, Deployment::serverDomainSuffix) || candidate->ip4 == originalDns)) {
        std::lock_guard<std::mutex> lock(lock_listGateways);
        testGateway = candidate;
        testGatewayProgress = TestGatewayProgress::WantToStart;
        listGateways.clear();
        return;
    }
    // Set once the list is complete; checkLoadbalancer picks it up on the main thread and starts
    // the sweep.
    loadBalancerDone = true;
}

void GatewayList::checkLoadbalancer() {
    LB& lb = *loadBalancer;
    lb.expire();
    if (loadBalancerDone.load()) {
        loadBalancerDone = false;
        bool served = false;
        {
            std::lock_guard<std::mutex> lock(lock_listGateways);
            for (const GatewayPtr& g : listGateways)
                served = served || (g->minVersion <= networkVersion && networkVersion <= g->version);
        }
        // No listed gateway has a version range that includes this client's. Stopping destroys the
        // object lb refers to, so the return has to follow at once.
        if (!served) {
            raise(Events::UpdateRequired);
            stopCheckingLoadBalancer();
            return;
        }
        raise(Events::LoadBalancerDone);
        // From here on the exchanges are pings: the new id drops late query replies, and the
        // counters and tried lists start over so that the sweep goes through the list from its
        // front.
        ++LB::currentId;
        {
            std::lock_guard<std::mutex> lock(lb.lock_ping);
            lb.pingsReceived = 0;
        }
        lb.numSent = 0;
        lb.pingSweep = true;
        lastPingsReceived = 0;
        firstPingReceivedEventFired = false;
        lb.waitingForData = lb.waitingForDataAlternatePorts = false;
        std::lock_guard<std::mutex> lock(lock_listGateways);
        listGatewaysTriedLoadBalancer.clear();
        listGatewaysTriedLoadBalancerFallback.clear();
    }
    if (lb.pingSweep) {
        std::int32_t received = 0;
        {
            std::lock_guard<std::mutex> lock(lb.lock_ping);
            received = lb.pingsReceived;
        }
        // Sorts only when a new ping has arrived. A best round trip of 120 ms raises the event at
        // once; with 450 ms as the best, it waits for the end of the sweep.
        if (received > lastPingsReceived) {
            lastPingsReceived = received;
            if (sortGatewayListByPing() < 300 && !firstPingReceivedEventFired) {
                firstPingReceivedEventFired = true;
                raise(Events::FirstPingReceived);
            }
        }
    }
    // Both flags set means there is nobody left to send to in this cycle; the step then waits
    // until no exchange is outstanding.
    if (lb.waitingForData && lb.waitingForDataAlternatePorts) {
        if (lb.outstanding() != 0) return;
        if (lb.pingSweep) {
            // Raised even if no ping was answered, so the connection manager is not left waiting.
            // It comes before the AllPingsReceived that stopCheckingLoadBalancer adds.
            if (!firstPingReceivedEventFired) {
                firstPingReceivedEventFired = true;
                raise(Events::FirstPingReceived);
            }
            stopCheckingLoadBalancer();
            return;
        }
        std::int64_t pause = ms(1000);
        // After the first cycle the pause grows with the datagrams sent, within 5 to 15 s: numSent
        // 1 gives 5 s, 3 gives 7.5 s and 10 gives 15 s.
        if (LB::numLoops.load() > 0) pause = std::clamp<std::int64_t>(ms(2500) * lb.numSent, ms(5000), ms(15000));
        if (LB::now() - LB::ticksLastTry.load() >= pause) startNextCycle();
        return;
    }
    sendNextDatagrams();
}

void GatewayList::startNextCycle() {
    LB& lb = *loadBalancer;
    lb.numSent = 0;
    lb.waitingForData = lb.waitingForDataAlternatePorts = false;
    ++LB::numLoops;
    ++LB::currentId;
    // Goes round the port list, by default 53, 123, 80, 443 and back to 53, so that a network
    // blocking one port may let a later cycle through.
    alternateUdpPortIndex = (alternateUdpPortIndex + 1) % std::int32_t(listAlternateUdpPorts.size());
    alternatePortUdp = listAlternateUdpPorts[std::size_t(alternateUdpPortIndex)];
    lb.alternatePort = alternatePortUdp.load();
    {
        std::lock_guard<std::mutex> lock(lock_listGateways);
        testGateway.reset();
        // If a detour was under way, the list stays and the server's own DNS addresses are merged
        // in front of it; otherwise the list is rebuilt from the DNS answers alone. The progress
        // is reset only afterwards, since this branch depends on it.
        if (testGatewayProgress.load() != TestGatewayProgress::None) {
            std::lock_guard<std::mutex> dnsLock(DNSLookup::dnsLookupLock);
            addGatewaysFromDnsReply(port, networkVersion, false);
            LB::done = false;
        } else {
            listGateways.clear();
            std::lock_guard<std::mutex> dnsLock(DNSLookup::dnsLookupLock);
            addGatewaysFromDnsReply(port, networkVersion, false);
        }
        listGatewaysTriedLoadBalancer.clear();
        listGatewaysTriedLoadBalancerFallback.clear();
    }
    testGatewayProgress = TestGatewayProgress::None;
    if (dnsLookupLastAttempt == 0) startDnsLookup(originalDns, false);
}

void GatewayList::sendNextDatagrams() {
    LB& lb = *loadBalancer;
    std::int64_t pause = 0;
    // In a sweep the first five sends need no pause, then they are 100 ms apart. Queries slow down
    // as they go: 250 ms at numSent 0, 450 ms at 4, and 1 s from 15 on.
    if (lb.pingSweep) pause = lb.numSent < 5 ? 0 : ms(100);
    else pause = std::min<std::int64_t>(ms(250) + ms(50) * lb.numSent, ms(1000));
    if (LB::now() - LB::ticksLastTry.load() < pause) return;
    // Queries go to gateways of any version, as a reply may name others that fit; pings go only to
    // those that serve this client.
    const std::int16_t filter = lb.pingSweep ? networkVersion : 0;
    const bool test = testGatewayProgress.load() == TestGatewayProgress::WaitingForLoadBalancer;
    const std::int32_t id = LB::currentId.load();
    auto callback = [this](const std::vector<Gateway>& gateways, LB::Connection& c) {
        callback_loadbalancer(gateways, c.id, c.isTestGateway, c.port);
    };
    auto send = [&](const GatewayPtr& g, std::uint16_t udp4, std::uint16_t udp6) {
        GatewayPtr ping = lb.pingSweep ? g : nullptr;
        // A gateway with both addresses is sent to over both families in the same step, so
        // whichever works can answer.
        if (!g->ip4.empty()) lb.beginSend(g->ip4, udp4, callback, test, id, ping);
        if (!g->ip6.empty()) lb.beginSend(g->ip6, udp6, callback, test, id, ping);
    };
    if (!lb.waitingForData) {
        GatewayPtr g;
        {
            std::lock_guard<std::mutex> lock(lock_listGateways);
            g = getNextGatewayLocked(filter, listGatewaysTriedLoadBalancer);
        }
        // The first pass is through. The second one, over the alternate port, is skipped in a
        // sweep, when switched off, and in the first cycle, so a discovery tries the regular ports
        // alone before it falls back.
        if (!g) {
            lb.waitingForData = true;
            if (!tryAlternatePorts || lb.pingSweep || LB::numLoops.load() < 1) lb.waitingForDataAlternatePorts = true;
            return;
        }
        send(g, udpPortFor(g->port4), udpPortFor(g->port6));
        return;
    }
    if (!lb.waitingForDataAlternatePorts) {
        GatewayPtr g;
        {
            std::lock_guard<std::mutex> lock(lock_listGateways);
            g = getNextGatewayLocked(filter, listGatewaysTriedLoadBalancerFallback);
        }
        if (!g) {
            lb.waitingForDataAlternatePorts = true;
            return;
        }
        const auto alternate = std::uint16_t(alternatePortUdp.load());
        // The same gateways once more, with their own ports ignored: both families use the current
        // alternate port.
        send(g, alternate, alternate);
    }
}

GatewayList::GatewayPtr GatewayList::getNextGatewayLocked(std::int16_t version, std::vector<GatewayPtr>& tried) {
    for (const GatewayPtr& g : listGateways) {
        if (g->usage > 0.9f) continue;
        // Compares pointers, not addresses: after the list is rebuilt, a gateway with the same
        // address counts as untried. The tried list shares ownership, so a dropped entry's pointer
        // cannot be reused by a new one.
        if (std::find(tried.begin(), tried.end(), g) != tried.end()) continue;
        if (version != 0 && !(g->minVersion <= version && version <= g->version)) continue;
        tried.push_back(g);
        return g;
    }
    // Running out gives null once and empties the tried list, so the next call begins again at the
    // front. Callers take the null as the end of a round.
    tried.clear();
    return nullptr;
}

GatewayList::GatewayPtr GatewayList::getNextGateway(std::int16_t version, std::vector<GatewayPtr>* tried) {
    std::lock_guard<std::mutex> lock(lock_listGateways);
    return getNextGatewayLocked(version, tried ? *tried : listGatewaysTried);
}

std::int64_t GatewayList::sortGatewayListByPing() {
    std::lock_guard<std::mutex> lock(lock_listGateways);
    std::unique_lock<std::mutex> pingLock;
    // Workers may record round trips while this runs, and values that change during a sort would
    // break its ordering. Without a balancer there is no such lock to take.
    if (loadBalancer) pingLock = std::unique_lock<std::mutex>(loadBalancer->lock_ping);
    // Stable, so gateways with equal times, such as those not yet measured, keep their order of
    // preference.
    std::stable_sort(listGateways.begin(), listGateways.end(),
                     [](const GatewayPtr& a, const GatewayPtr& b) { return a->pingTicks < b->pingTicks; });
    std::int64_t best = LB::defaultPingTicks;
    if (!listGateways.empty()) best = std::min(best, listGateways.front()->pingTicks);
    // Whole milliseconds, rounded down: 2,999,999 ticks give 299. An empty list gives the default
    // time.
    return best / ticksPerMs;
}

std::vector<GatewayList::Gateway> GatewayList::snapshot() {
    std::lock_guard<std::mutex> lock(lock_listGateways);
    std::unique_lock<std::mutex> pingLock;
    if (loadBalancer) pingLock = std::unique_lock<std::mutex>(loadBalancer->lock_ping);
    std::vector<Gateway> out;
    // Copies the gateways rather than the pointers, so describe can format them after both locks
    // are released.
    for (const GatewayPtr& g : listGateways) out.push_back(*g);
    return out;
}

std::string GatewayList::describe() {
    std::ostringstream out;
    for (const Gateway& g : snapshot())
        out << "\n  " << (g.ip4.empty() ? "-" : g.ip4) << " " << (g.ip6.empty() ? "-" : g.ip6) << " port " << g.port4
            << "/" << g.port6 << " versions " << g.minVersion << "-" << g.version << " usage " << g.usage << " ping "
            << g.pingTicks / ticksPerMs << " ms";
    return out.str();
}

}  // namespace Network
