/*
 * Chooses a gateway address, opens connections to it and watches over the one that wins. update
 * drives this on the main thread: checkConnections ages and sorts the connections, and when none
 * is live tryConnecting asks the packet handler for a gateway, which calls back into setNewServer,
 * and then picks the address family from the counts of earlier tries. With manualThreading on, the
 * attempts and conThreaded are handled without a lock, and connects and drops go to the packet
 * handler as queued messages. The records in asyncLinks are shared with their threads, so they are
 * copied out under locks before being worked on.
 */
#include "game/net/NetworkClient.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/net/IPAddress.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"
#include "game/base/Tools.h"
#include "game/net/NetworkPacketHandler.h"

namespace {

// Null when there are no settings or they carry no features; isIPv4Available and isIPv6Available
// read null as not disabled, so both families are usable by default.
const FeatureOnOff* features() {
    return Settings::instance && Settings::instance->features ? Settings::instance->features.get() : nullptr;
}

bool dead(const std::shared_ptr<Network::ThreadedConnection>& c) {
    const auto s = c->getState();
    return !c->alive() || s == NetworkClient::State::Stopped || s == NetworkClient::State::Disconnected;
}

void closeAndStop(const std::shared_ptr<Network::ThreadedConnection>& c) {
    c->close();
    c->stop();
}

}  // namespace

// A second client destroys its own object and leaves instance alone. The first copies the
// configured ports into the working ones, which setNewServer later overwrites, and switches three
// certificate rules on whatever they were before; certCheck_IgnoreAllErrors keeps its value.
void NetworkClient::awake() {
    if (instance && instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    instance = this;
    _hostGamePort = hostGamePort;
    _hostGamePort6 = hostGamePort6;
    certCheck_RemoteCertificateNotAvailable = certCheck_RemoteCertificateChainErrors =
        certCheck_RemoteCertificateNameMismatch = true;
}

// Returns at once for a duplicate that awake turned away, so that one neither closes the real
// client's connections nor counts as a generation.
void NetworkClient::onDestroy() {
    if (instance.get() != this) return;
    for (auto& c : listThreadedConnectionAttempts) closeAndStop(c);
    if (conThreaded) closeAndStop(conThreaded);
    for (auto& r : asyncRecords) r->close();
    // Closing every record before joining the first lets their threads wind down side by side;
    // joining inside the loop above would wait for them one after another.
    for (auto& r : asyncRecords) r->join();
    asyncRecords.clear();
    {
        std::lock_guard<std::mutex> lock(asyncLinks->listConnectionAttemptsLock);
        asyncLinks->listConnectionAttempts.clear();
    }
    {
        std::lock_guard<std::mutex> lock(asyncLinks->conLock);
        asyncLinks->con.reset();
    }
    instance.reset();
    ++managerGeneration;
}

// Does nothing while checking is already on, so repeated calls neither restart the timer nor add
// attempts. The first try is made here, without the 5 s wait of update.
void NetworkClient::startCheckingNetwork() {
    if (checkingNetworkStatus) return;
    checkingNetworkStatus = true;
    timeSinceLastConnectTry = 0;
    tryConnecting();
}

// Open connections and attempts stay as they are. Clearing serverSet makes the next tryConnecting
// ask for a gateway, even if the current one has an untried address.
void NetworkClient::stopCheckingNetwork() {
    checkingNetworkStatus = false;
    serverSet = false;
}

void NetworkClient::update() {
    if (!manualThreading) {
        checkConnections();
        // With nothing pending and nothing live: at once for the gateway's other address, else
        // every 5 s; each try starts from a clean slate.
        if (checkingNetworkStatus && !onHold && asyncAttempts().empty() && !asyncLive() &&
            (otherGatewayAddressNotTried || timeSinceLastConnectTry > timeBetweenTries)) {
            timeSinceLastConnectTry = 0;
            shutdownSocket();
            tryConnecting();
        }
        if (checkingNetworkStatus) timeSinceLastConnectTry += engine::Time::unscaledDeltaTime();
        return;
    }
    checkConnections();
    if (checkingNetworkStatus && !onHold && !conThreaded && timeSinceLastConnectTry > timeBetweenTries) {
        // The timer restarts even when 13 attempts are pending, so a try skipped for that reason
        // waits another 5 s.
        timeSinceLastConnectTry = 0;
        if (int(listThreadedConnectionAttempts.size()) < maxPendingAttempts) tryConnecting();
    }
    // The time also runs while a connection is live. One that was up for 40 s and then drops is
    // followed by a new try in the same frame, unless onHold is set, since 40 is above 5.
    if (checkingNetworkStatus) timeSinceLastConnectTry += engine::Time::unscaledDeltaTime();
}

// The message makes the packet handler clear its session state; it is queued, so that happens when
// the handler next takes its messages and not inside this call.
void NetworkClient::dropLiveConnection() {
    if (conThreaded) closeAndStop(conThreaded);
    conThreaded.reset();
    connected = false;
    NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::Disconnected, 0);
}

void NetworkClient::checkConnections() {
    if (!manualThreading) {
        checkAsyncConnections();
        return;
    }
    const float dt = engine::Time::unscaledDeltaTime();
    if (conThreaded) {
        if (dead(conThreaded)) {
            dropLiveConnection();
        } else {
            conThreaded->timeSinceLastPingAttempt = conThreaded->timeSinceLastPingAttempt.load() + dt;
            conThreaded->timeSinceLastAlive = conThreaded->timeSinceLastAlive.load() + dt;
            // Counted from a fresh connection on which nothing arrives, pings fall due at 25 s and
            // 50 s and the drop at 60 s. The timer restarts whether or not sendPing could send.
            if (conThreaded->timeSinceLastPingAttempt.load() >= timeUntilPing) {
                conThreaded->timeSinceLastPingAttempt = 0;
                NetworkPacketHandler::sendPing(Tools::getTicks(), {}, true);
            } else if (conThreaded->timeSinceLastAlive.load() >= timeUntilDropped) {
                engine::Log::warning("NetworkClient: nothing heard for 60 s; the connection is dropped");
                dropLiveConnection();
            }
        }
    }
    // Going from the end keeps the indexes still to visit valid when an entry is erased, and the
    // local shared_ptr keeps the attempt alive after its entry is gone. When two attempts are
    // ready in the same frame, the later added one wins and the other is closed.
    for (std::size_t i = listThreadedConnectionAttempts.size(); i-- > 0;) {
        auto attempt = listThreadedConnectionAttempts[i];
        if (dead(attempt)) {
            listThreadedConnectionAttempts.erase(listThreadedConnectionAttempts.begin() + std::ptrdiff_t(i));
            closeAndStop(attempt);
        } else if (attempt->getState() == State::Encrypted) {
            listThreadedConnectionAttempts.erase(listThreadedConnectionAttempts.begin() + std::ptrdiff_t(i));
            if (!conThreaded) {
                conThreaded = attempt;
                connected = true;
                NetworkPacketHandler::addMessage(NetworkPacketHandler::MessageType::Connected, attempt->ticksStart.load());
            } else {
                closeAndStop(attempt);
            }
        }
    }
}

bool NetworkClient::isIPv4Available() const {
    const FeatureOnOff* f = features();
    return !(f && f->disable_ipv4);
}

bool NetworkClient::isIPv6Available() const {
    const FeatureOnOff* f = features();
    return !(f && f->disable_ipv6);
}

// A gateway is kept until each of its usable families has been tried; then the packet handler is
// asked for another, which zeroes both counts through setNewServer. With both families usable and
// the two preference flags at zero, the counts choose: 0 and 0 gives IPv4, 1 for IPv4 and 0 for
// IPv6 gives IPv6, and 1 and 1 asks for the next gateway.
bool NetworkClient::tryConnecting() {
    const bool v6CanTry = !hostDNS6.empty() && tried_ipv6 == 0 && isIPv6Available();
    const bool v4CanTry = !hostDNS.empty() && tried_ipv4 == 0 && isIPv4Available();
    if (!serverSet || (!v6CanTry && !v4CanTry)) {
        const bool gotOne = packetHandler && packetHandler->setNewServer();
        // Without a new gateway the old addresses are used again, whatever their counts.
        if (!gotOne && hostDNS.empty() && hostDNS6.empty()) return false;
    }
    if (!serverSet || noDNSCheck != 1) return false;
    const bool v4 = isIPv4Available() && !hostDNS.empty();
    const bool v6 = isIPv6Available() && !hostDNS6.empty();
    bool tryV4 = false, tryV6 = false;
    if (v4 && v6) {
        if (tryIPv4andIPv6Simultaneous) {
            if (tryIPv6First && tried_ipv6 <= tried_ipv4) {
                tryV6 = true;
                otherGatewayAddressNotTried = true;
            } else {
                tryV6 = tryV4 = true;
            }
        } else {
            otherGatewayAddressNotTried = true;
            if (tried_ipv6 > tried_ipv4) tryV4 = true;
            else if (tryIPv6First) tryV6 = true;
            else if (tried_ipv6 == tried_ipv4) tryV4 = true;
            else tryV6 = true;
        }
    } else if (v6) {
        tryV6 = true;
    } else if (v4) {
        tryV4 = true;
    } else {
        return false;
    }
    bool added = false;
    if (tryV6) {
        // Counted before the attempt, so an address that does not parse is used up too and cannot
        // hold the client on this gateway.
        ++tried_ipv6;
        added = addConnection(hostDNS6, _hostGamePort6) || added;
    }
    if (tryV4) {
        ++tried_ipv4;
        // The call stands before || so that it runs even when the IPv6 attempt was added.
        added = addConnection(hostDNS, _hostGamePort) || added;
    }
    return added;
}

bool NetworkClient::addConnection(const std::string& address, std::uint16_t port) {
    const auto ip = engine::IPAddress::parse(address);
    if (!ip) return false;
    if (!manualThreading) {
        auto record = Network::ServerConnection::addConnection(asyncLinks, address, port, encrypted == 1, security());
        if (!record) return false;
        asyncRecords.push_back(std::move(record));
        return true;
    }
    const std::string text = ip->toString();
    const auto same = std::count_if(listThreadedConnectionAttempts.begin(), listThreadedConnectionAttempts.end(),
                                    [&](const auto& c) { return c->ipString == text && c->getPort() == port; });
    // Counts as success although nothing is added: three attempts to this address and port are
    // already under way.
    if (same >= maxAttemptsPerAddress) return true;
    listThreadedConnectionAttempts.push_back(
        Network::ThreadedConnection::start(*ip, port, encrypted == 1, simulateDelayMillis, security()));
    return true;
}

Network::ThreadedConnection::Security NetworkClient::security() const {
    Network::ThreadedConnection::Security out;
    out.serverName = hostDNSUnresolvedOverride.empty() ? hostDNSUnresolved : hostDNSUnresolvedOverride;
    out.extraTrustFile = extraTrustFile;
    // The rules are copied into the closure, which holds no pointer to this client; a rule changed
    // later affects only connections started afterwards.
    out.decide = [rules = certRules()](int policyErrors) { return certDecision(rules, policyErrors); };
    return out;
}

// Returns a copy, so callers can walk it without the lock while checkAsyncConnection removes
// entries, which takes the same non-recursive mutex.
std::vector<Network::ServerConnection::Ptr> NetworkClient::asyncAttempts() {
    std::lock_guard<std::mutex> lock(asyncLinks->listConnectionAttemptsLock);
    return asyncLinks->listConnectionAttempts;
}

Network::ServerConnection::Ptr NetworkClient::asyncLive() {
    std::lock_guard<std::mutex> lock(asyncLinks->conLock);
    return asyncLinks->con;
}

// The record leaves the pending list only; asyncRecords holds it until its threads have ended and
// checkAsyncConnections joins them.
void NetworkClient::dropAsyncAttempt(const Network::ServerConnection::Ptr& record) {
    std::lock_guard<std::mutex> lock(asyncLinks->listConnectionAttemptsLock);
    auto& list = asyncLinks->listConnectionAttempts;
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

void NetworkClient::checkAsyncConnections() {
    const auto attempts = asyncAttempts();
    for (std::size_t i = attempts.size(); i-- > 0;) checkAsyncConnection(attempts[i], true);
    if (auto live = asyncLive()) checkAsyncConnection(live, false);
    {
        std::lock_guard<std::mutex> lock(asyncLinks->conLock);
        auto& con = asyncLinks->con;
        // Test and reset sit under one lock, so no new live record can be put in between by a
        // holder of conLock and then be thrown away.
        if (con && (con->getState() == State::NotConnected || con->getState() == State::Stopped)) {
            con.reset();
            asyncLinks->connected = false;
        }
    }
    connected = asyncLinks->connected.load();
    // Records that are neither pending nor live go once their threads have ended.
    const auto pending = asyncAttempts();
    const auto live = asyncLive();
    for (std::size_t i = asyncRecords.size(); i-- > 0;) {
        const auto& r = asyncRecords[i];
        if (r == live || std::find(pending.begin(), pending.end(), r) != pending.end() || !r->idle()) continue;
        r->join();
        asyncRecords.erase(asyncRecords.begin() + std::ptrdiff_t(i));
    }
}

void NetworkClient::checkAsyncConnection(const Network::ServerConnection::Ptr& record, bool pending) {
    const std::int64_t now = Tools::getTicks();
    // Ticks are 100 ns, so dividing by 10000 gives milliseconds: 40,000,000 ticks are 4000 ms. The
    // absolute value keeps ages positive when the clock was set back.
    const std::int64_t inState = std::llabs(now - record->ticksEnterState.load()) / 10000;
    switch (record->getState()) {
    case State::Connecting: {
        const bool longer = otherGatewayAddressNotTried || hostDNS.empty() || hostDNS6.empty();
        if (inState > (longer ? TimeoutConnectingMs : 2000)) {
            record->close();
            dropAsyncAttempt(record);
        }
        break;
    }
    case State::Handshake:
        if (inState > TimeoutHandshakeMs) {
            record->close();
            // With another connection live the record is given up. Without one this method leaves
            // it on the list, where the Disconnected case can start it again.
            if (asyncLive()) {
                dropAsyncAttempt(record);
                record->setState(State::Stopped);
            }
        }
        break;
    case State::Encrypted:
        if (std::llabs(now - record->ticksLastAlive.load()) / 10000 > TimeoutEncryptedMs) {
            engine::Log::warning("NetworkClient: nothing heard for 60 s; the connection is dropped");
            record->close();
        } else if (std::llabs(now - record->ticksLastPing.load()) / 10000 > std::int64_t(timeUntilPing * 1000)) {
            // Stamped before sending, so a ping that sendPing refuses is next due 25 s later and
            // not in the next frame. The 0 makes sendPing use the current ticks.
            record->ticksLastPing = now;
            NetworkPacketHandler::sendPing(0, {}, true);
        }
        break;
    case State::Disconnected:
        if (pending && inState > 1000)
            Network::ServerConnection::addConnection(asyncLinks, record->ip, record->port, encrypted == 1, security(),
                                                     record);
        break;
    default: break;
    }
}

bool NetworkClient::sendData(const std::uint8_t* data, std::int32_t offset, std::int32_t len) {
    if (!manualThreading) {
        auto record = asyncLive();
        return record && record->sendData(data, offset, len);
    }
    // The local shared_ptr keeps the connection in being for the length of the call.
    auto live = conThreaded;
    return live && live->sendData(data, offset, len);
}

std::int64_t NetworkClient::bytesWritten() const {
    if (!manualThreading) {
        std::lock_guard<std::mutex> lock(asyncLinks->conLock);
        return asyncLinks->con ? asyncLinks->con->writtenBytes.load() : 0;
    }
    return conThreaded ? conThreaded->writtenBytes.load() : 0;
}

std::int64_t NetworkClient::bytesQueued() const { return conThreaded ? conThreaded->queuedBytes.load() : 0; }

void NetworkClient::shutdownSocket() { closeAllConnectionAttempts(); }

// The pending list is swapped out so that closing happens without the lock. The live ones are
// closed but not cleared here: checkAsyncConnections resets a record it finds Stopped, and
// checkConnections, once it finds conThreaded dead, goes through dropLiveConnection and so still
// posts the Disconnected message.
void NetworkClient::closeAllConnectionAttempts() {
    std::vector<Network::ServerConnection::Ptr> records;
    {
        std::lock_guard<std::mutex> lock(asyncLinks->listConnectionAttemptsLock);
        records.swap(asyncLinks->listConnectionAttempts);
    }
    if (auto live = asyncLive()) records.push_back(live);
    for (auto& r : records) {
        r->close();
        r->setState(State::Stopped);
    }
    for (auto& c : listThreadedConnectionAttempts) closeAndStop(c);
    listThreadedConnectionAttempts.clear();
    if (conThreaded) closeAndStop(conThreaded);
}

void NetworkClient::setNewServer(const std::string& ipv4, std::uint16_t port4, const std::string& ipv6,
                                 std::uint16_t port6) {
    hostDNS = ipv4;
    _hostGamePort = port4;
    hostDNS6 = ipv6;
    _hostGamePort6 = port6;
    // Zero counts mark both families as untried, which makes tryConnecting stay with this gateway.
    tried_ipv4 = tried_ipv6 = 0;
    otherGatewayAddressNotTried = false;
    serverSet = true;
    if (ipv6.empty() && !ipv4.empty()) {
        std::lock_guard<std::mutex> lock(lockIPv6);
        // An empty result leaves the gateway with IPv4 only.
        if (nat64Known) hostDNS6 = createIPv6_EmbeddedIPv4(networkIPv6Prefix, networkIPv6Suffix, ipv4);
    }
}

NetworkClient::CertRules NetworkClient::certRules() const {
    return {certCheck_RemoteCertificateNotAvailable, certCheck_RemoteCertificateChainErrors,
            certCheck_RemoteCertificateNameMismatch, certCheck_IgnoreAllErrors};
}

// Policy errors are bits. With all rules on, 2 is refused; with nameMismatch off, 2 is accepted
// but 6 is still refused for its chain bit. A bit outside the three known ones, such as 8, is
// refused unless ignoreAll is set.
bool NetworkClient::certDecision(const CertRules& rules, int policyErrors) {
    if (policyErrors == 0 || rules.ignoreAll) return true;
    const bool notAvailable = (policyErrors & certNotAvailable) != 0;
    const bool chainErrors = (policyErrors & certChainErrors) != 0;
    int left = policyErrors & ~(certNotAvailable | certChainErrors);
    if (left & certNameMismatch) {
        if (rules.nameMismatch) return false;
        left &= ~certNameMismatch;
    }
    if (left != 0) return false;
    if (!notAvailable && !chainErrors) return true;
    // No anchor of its own: a chain the trust store refused stands refused while both rules are on.
    return !(rules.notAvailable && rules.chainErrors);
}

bool NetworkClient::checkIPv4EmbeddedInIPv6(const std::array<std::uint8_t, 4>& ipv4,
                                            const std::array<std::uint8_t, 16>& ipv6, std::vector<std::uint8_t>& prefix,
                                            std::vector<std::uint8_t>& suffix) {
    if (ipv6[8] != 0) return false;
    if (std::equal(WellKnownIPv6Prefix.begin(), WellKnownIPv6Prefix.end(), ipv6.begin())) {
        prefix.assign(WellKnownIPv6Prefix.begin(), WellKnownIPv6Prefix.end());
        suffix.clear();
        return true;
    }
    // The offsets are the NAT64 prefix lengths /32, /40, /48, /56, /64 and /96 in bytes. With 6,
    // the IPv4 bytes are looked for at 6, 7, 9 and 10, and the suffix becomes byte 8 and bytes 11
    // to 15: six bytes, which is 12 - 6. The first offset that fits wins.
    for (int o : {4, 5, 6, 7, 8, 12}) {
        int pos = o, matched = 0;
        std::vector<int> used;
        for (; matched < 4 && pos < 16; ++pos) {
            if (pos == 8) continue;
            if (ipv6[std::size_t(pos)] != ipv4[std::size_t(matched)]) break;
            used.push_back(pos);
            ++matched;
        }
        if (matched != 4) continue;
        prefix.assign(ipv6.begin(), ipv6.begin() + o);
        suffix.clear();
        for (int p = o; p < 16; ++p)
            if (std::find(used.begin(), used.end(), p) == used.end()) suffix.push_back(ipv6[std::size_t(p)]);
        suffix.resize(std::size_t(12 - o));
        return true;
    }
    return false;
}

std::string NetworkClient::createIPv6_EmbeddedIPv4(const std::vector<std::uint8_t>& prefix,
                                                   const std::vector<std::uint8_t>& suffix, const std::string& ipv4) {
    const auto v4 = engine::IPAddress::parse(ipv4);
    if (!v4 || v4->family != engine::IPAddress::Family::V4 || prefix.size() > 12) return {};
    engine::IPAddress out;
    out.family = engine::IPAddress::Family::V6;
    std::copy(prefix.begin(), prefix.end(), out.bytes.begin());
    std::size_t next = 0, s = 0;
    // Rebuilds the layout that checkIPv4EmbeddedInIPv6 took apart. With a 6-byte prefix the IPv4
    // bytes land at 6, 7, 9 and 10, byte 8 takes the suffix's first byte and the rest of the
    // suffix fills 11 to 15. A prefix above 12 bytes would leave no room for four more.
    for (std::size_t p = prefix.size(); p < 16; ++p) {
        if (p != 8 && next < 4) out.bytes[p] = v4->bytes[next++];
        else if (s < suffix.size()) out.bytes[p] = suffix[s++];
    }
    return out.toString();
}

ENGINE_REGISTER(NetworkClient) {
    t.base<engine::Behaviour>();
}
