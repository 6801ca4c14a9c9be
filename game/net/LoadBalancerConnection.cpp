/*
 * Exchanges UDP datagrams with load balancers and gateways, and turns the answers into gateway
 * lists or ping times. beginSend builds a datagram and starts a worker, whose runThread waits for
 * one answer. A query's answer passes through unmaskReply and parsePayload to the callback, which
 * therefore runs on the worker; a pong updates its gateway's pingTicks. The static currentId and
 * done are shared by all objects and decide whether a late answer still counts. The main thread
 * has to keep calling expire, which joins finished workers and stops overdue ones.
 */
#include "game/net/LoadBalancerConnection.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

#include "engine/core/Log.h"
#include "engine/net/Digest.h"
#include "engine/net/IPAddress.h"
#include "engine/net/UdpSocket.h"
#include "game/base/Tools.h"
#include "game/net/DNSLookup.h"
#include "game/net/Deployment.h"
#include "game/net/NetworkClient.h"

namespace Network {

namespace {

constexpr std::size_t headerLen = 20;  // digest and the balancer's four bytes
// With the 20-byte header, the shortest reply accepted is 25 bytes.
constexpr std::size_t minPayload = 5;

// The generator is per thread, so callers need no lock. Bytes 0 and 255 never occur, and with
// version 3 the first byte is 1 for pings as well as queries.
std::vector<std::uint8_t> randomBytes(std::size_t count, std::uint8_t version) {
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> byte(1, 254);
    std::vector<std::uint8_t> out(count);
    for (auto& b : out) b = std::uint8_t(byte(generator));
    if (version == 3 && !out.empty()) out[0] = 1;
    return out;
}

// The order query, salt, mask is part of the protocol: both sides must hash the same bytes to get
// the same key. The salt pointer must have four readable bytes.
std::array<std::uint8_t, 16> maskKey(const std::vector<std::uint8_t>& query, const std::uint8_t* salt,
                                     const std::string& mask) {
    std::vector<std::uint8_t> material(query);
    material.insert(material.end(), salt, salt + 4);
    material.insert(material.end(), mask.begin(), mask.end());
    return engine::Digest::md5(material.data(), material.size());
}

// A decimal of the given range; anything else counts as 0.
std::int64_t decimal(const std::string& text, std::int64_t lo, std::int64_t hi) {
    // Eleven characters are enough for -2147483648, and the cap keeps the sum below far from
    // overflowing 64 bits.
    if (text.empty() || text.size() > 11) return 0;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return 0;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    // Out of range gives 0 rather than the nearest limit: 70000 read as a port becomes 0, which
    // the caller then rejects.
    return value < lo || value > hi ? 0 : value;
}

// Empty pieces are kept, so text ending in the separator yields a last empty string, and empty
// text yields one empty string.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(by, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// High byte first: 0x01 0x02 gives 258, and 0xFF 0xFE gives -2.
std::int16_t int16At(const std::uint8_t* p) { return std::int16_t((std::uint16_t(p[0]) << 8) | p[1]); }

}  // namespace

// Workers call this too, so a clock put in its place must stand calls from several threads.
std::int64_t LoadBalancerConnection::now() { return clock ? clock() : Tools::getTicks(); }

// done and ticksLastTry are static, so creating an object resets them for the whole class.
LoadBalancerConnection::LoadBalancerConnection() {
    listWaiting.reserve(4);
    done = false;
    ticksLastTry = 0;
}

// Workers use this object and their Connection through plain pointers, so all of them must have
// ended before the members go. For the same reason a callback must not destroy the object: its
// worker would be joining itself.
LoadBalancerConnection::~LoadBalancerConnection() {
    std::vector<std::shared_ptr<Connection>> all;
    {
        std::lock_guard<std::mutex> lock(listWaitingLock);
        all.swap(listWaiting);
    }
    all.insert(all.end(), stopping_.begin(), stopping_.end());
    stopping_.clear();
    // All workers are told to stop before the first join, so their last receive waits overlap
    // instead of adding up.
    for (auto& c : all) c->stop();
    for (auto& c : all)
        if (c->thread.joinable()) c->thread.join();
}

void LoadBalancerConnection::beginSend(const std::string& ip, std::uint16_t port, Callback callback, bool isTestGateway,
                                       std::int32_t id, std::shared_ptr<Gateway> pingGateway) {
    // Copied here because the callback is moved into the connection further down.
    callbackHandleList = callback;
    ticksLastTry = now();
    auto c = std::make_shared<Connection>();
    c->myRandom = pingGateway ? makePing(loadBalancerVersion) : makeQuery(loadBalancerVersion);
    c->ip = ip;
    c->port = port;
    c->isTestGateway = isTestGateway;
    c->id = id;
    c->pingGateway = std::move(pingGateway);
    c->callback = std::move(callback);
    c->mask = Deployment::loadBalancerReplyMask;
    ++numSent;
    // The worker's exchange stays alive through the waiting list, the expired list or the destructor.
    std::lock_guard<std::mutex> lock(listWaitingLock);
    // All fields are filled in before the thread starts, so the worker reads them without a lock.
    // It gets a raw pointer: if it held the last shared one, it would destroy its own joinable
    // std::thread, which terminates the program.
    c->thread = std::thread([this, raw = c.get()] { raw->runThread(*this); });
    listWaiting.push_back(std::move(c));
}

void LoadBalancerConnection::expire() {
    const std::int64_t t = now();
    {
        std::lock_guard<std::mutex> lock(listWaitingLock);
        // Walking backwards keeps the remaining indexes valid after an erase.
        for (std::size_t i = listWaiting.size(); i-- > 0;) {
            auto& c = listWaiting[i];
            // Stays 0 until the worker is about to send, so an exchange that has not got that far
            // cannot expire.
            const std::int64_t sent = c->ticksStart.load();
            if (!c->threadAlive.load()) {
                // Clearing threadAlive is the last thing a worker does, so this join returns
                // almost at once.
                if (c->thread.joinable()) c->thread.join();
                listWaiting.erase(listWaiting.begin() + std::ptrdiff_t(i));
            } else if (sent != 0 && t - sent >= expiryTicks) {
                c->stop();
                // An overdue worker may still be in a receive wait. It is set aside rather than
                // joined, so the main thread does not block while holding the lock.
                stopping_.push_back(c);
                listWaiting.erase(listWaiting.begin() + std::ptrdiff_t(i));
            }
        }
    }
    // Only the main thread touches this list, so no lock is needed. Workers still running are left
    // for the next call.
    for (std::size_t i = stopping_.size(); i-- > 0;) {
        if (stopping_[i]->threadAlive.load()) continue;
        if (stopping_[i]->thread.joinable()) stopping_[i]->thread.join();
        stopping_.erase(stopping_.begin() + std::ptrdiff_t(i));
    }
}

// Finished exchanges count until expire removes them; those already set aside in stopping_ do not.
int LoadBalancerConnection::outstanding() {
    std::lock_guard<std::mutex> lock(listWaitingLock);
    return int(listWaiting.size());
}

std::optional<LoadBalancerConnection::Nat64Finding> LoadBalancerConnection::takeNat64Finding() {
    std::lock_guard<std::mutex> lock(nat64Lock_);
    auto out = std::move(nat64_);
    // A moved-from optional still counts as holding a value; without the reset the next call would
    // return an emptied finding.
    nat64_.reset();
    return out;
}

// Runs on the worker. Each way out must clear threadAlive last, or expire would never collect a
// finished exchange.
void LoadBalancerConnection::Connection::runThread(LoadBalancerConnection& owner) {
    int dots = 0;
    for (char ch : ip) dots += ch == '.';
    // Three dots are taken as IPv4, any other number as IPv6.
    isIPv6 = dots != 3;
    engine::UdpSocket socket;
    const auto address = engine::IPAddress::parse(ip);
    if (!address || !socket.connect(*address, port)) {
        // A pause before the exchange ends, so that the pacing does not spin; a stop cuts it short.
        for (int slept = 0; slept < 500 && threadKeepalive.load(); slept += 25)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        threadAlive = false;
        return;
    }
    socket.setSendTimeout(std::chrono::milliseconds(2500));
    // Stamped before the send, so a ping includes the sending time. It also starts the expiry
    // period.
    ticksStart = now();
    socket.send(myRandom.data(), myRandom.size());  // a failed send times out below
    // A pong has 8 bytes, but there is room for 16, so that an overlong answer shows its excess
    // and fails the length check below.
    m_buff.assign(pingGateway ? 16 : std::size_t(maxReplyLen), 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMillis);
    while (threadKeepalive.load() && std::chrono::steady_clock::now() < until) {
        // Short waits of 25 ms let a stop take effect quickly. Time-outs and empty datagrams keep
        // waiting; another negative result ends the exchange.
        const long got = socket.receive(m_buff.data(), m_buff.size(), std::chrono::milliseconds(25));
        if (got == engine::UdpSocket::timedOut || got == 0) continue;
        if (got < 0) break;
        ticksEnd = now();
        bytesReceived = std::int32_t(got);
        break;
    }
    // Without an answer bytesReceived is still 0, and neither branch runs. A query's answer also
    // needs the worker not to be stopped and no reply to have been taken over yet.
    if (pingGateway) {
        if (bytesReceived == bytesNeededForPing && id == currentId.load()) owner.thread_handleReplyPing(*this);
    } else if (threadKeepalive.load() && bytesReceived >= int(headerLen) && id == currentId.load() && !done.load()) {
        owner.thread_handleReply(*this);
    }
    socket.close();
    threadAlive = false;
}

void LoadBalancerConnection::thread_handleReply(Connection& c) {
    const auto payload = unmaskReply(c.myRandom, c.m_buff.data(), std::size_t(c.bytesReceived), c.mask);
    if (!payload) return;
    ReplyContext context;
    context.isIPv6 = c.isIPv6;
    context.sentTo = c.ip;
    // Needed only over IPv6, where the address asked cannot stand in for a gateway's IPv4 text.
    if (c.isIPv6) context.dnsIPv4 = DNSLookup::latestIPv4(c.isTestGateway);
    const auto gateways = parsePayload(*payload, loadBalancerVersion, context);
    if (!gateways) return;
    if (c.isIPv6) {
        // Stored before the callback runs; a later reply overwrites a finding that has not been
        // fetched.
        if (auto finding = checkIPv4Embedded(*gateways, c.ip)) {
            std::lock_guard<std::mutex> lock(nat64Lock_);
            nat64_ = std::move(finding);
        }
    }
    // done is read again because another worker may have delivered its list while this one was
    // parsing. This class does not raise the flag itself.
    if (!done.load() && c.callback) c.callback(*gateways, c);
}

void LoadBalancerConnection::thread_handleReplyPing(Connection& c) {
    const bool viaAlternate = c.port == alternatePort.load();
    const std::int64_t roundTrip = pongTicks(c.ticksStart.load(), c.ticksEnd.load(), viaAlternate);
    std::lock_guard<std::mutex> lock(lock_ping);
    // Checked again under the lock, since a new cycle may have begun after runThread compared the
    // ids.
    if (c.id != currentId.load()) return;
    // Only a faster round trip replaces the gateway's value, but every pong of the current cycle
    // is counted.
    if (roundTrip < c.pingGateway->pingTicks) c.pingGateway->pingTicks = roundTrip;
    ++pingsReceived;
}

std::vector<std::uint8_t> LoadBalancerConnection::makeQuery(std::uint8_t version) {
    const std::size_t len = version >= 3 ? 18 : version == 2 ? 17 : 16;
    return randomBytes(len, version);
}

std::vector<std::uint8_t> LoadBalancerConnection::makePing(std::uint8_t version) {
    return randomBytes(std::size_t(bytesNeededForPing), version);
}

std::optional<std::vector<std::uint8_t>> LoadBalancerConnection::unmaskReply(const std::vector<std::uint8_t>& query,
                                                                             const std::uint8_t* reply,
                                                                             std::size_t length,
                                                                             const std::string& mask) {
    // The header test comes first because the subtraction after it is unsigned and would wrap on a
    // shorter reply. Lengths from 25 to 512 pass.
    if (!reply || length < headerLen || length - headerLen < minPayload || length > std::size_t(maxReplyLen))
        return std::nullopt;
    // The digest covers the bytes as sent, still masked, so a damaged payload is dropped before
    // any key is made.
    const auto digest = engine::Digest::md5(reply + headerLen, length - headerLen);
    if (!std::equal(digest.begin(), digest.end(), reply)) return std::nullopt;
    const auto key = maskKey(query, reply + 16, mask);
    std::vector<std::uint8_t> payload(reply + headerLen, reply + length);
    // The 16-byte key repeats, so payload byte 16 uses key byte 0 again.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= key[i % 16];
    return payload;
}

// The inverse of unmaskReply: XOR with the same key undoes itself. The digest must be taken after
// masking, since the reader checks it before unmasking.
std::vector<std::uint8_t> LoadBalancerConnection::makeReply(const std::vector<std::uint8_t>& query,
                                                            const std::array<std::uint8_t, 4>& salt,
                                                            const std::vector<std::uint8_t>& payload,
                                                            const std::string& mask) {
    const auto key = maskKey(query, salt.data(), mask);
    std::vector<std::uint8_t> masked(payload);
    for (std::size_t i = 0; i < masked.size(); ++i) masked[i] ^= key[i % 16];
    const auto digest = engine::Digest::md5(masked.data(), masked.size());
    std::vector<std::uint8_t> out(digest.begin(), digest.end());
    out.insert(out.end(), salt.begin(), salt.end());
    out.insert(out.end(), masked.begin(), masked.end());
    return out;
}

std::optional<std::vector<LoadBalancerConnection::Gateway>> LoadBalancerConnection::parsePayload(
    const std::vector<std::uint8_t>& payload, std::uint8_t version, const ReplyContext& context) {
    if (payload.empty()) return std::nullopt;
    std::vector<Gateway> gateways;
    bool ok = false;
    // Below version 2 there is no format byte, and the text starts at once with four fields per
    // line.
    if (version < 2) {
        ok = handleReply_v1v2(payload.data(), payload.size(), 1, context, gateways);
    } else {
        const int format = payload[0];
        // The first byte names the format in both text formats; it is not part of the first line.
        if (format <= 2) ok = handleReply_v1v2(payload.data() + 1, payload.size() - 1, format == 2 ? 2 : 1, context, gateways);
        else if (format == 3) ok = handleReply_v3(payload, context, gateways);
    }
    // A failed parse may leave earlier entries in the list; they are dropped here. A reply without
    // a gateway counts as no reply.
    if (!ok || gateways.empty()) return std::nullopt;
    return gateways;
}

// One malformed line rejects the whole reply, although gateways from earlier lines may already be
// in out.
bool LoadBalancerConnection::handleReply_v1v2(const std::uint8_t* text, std::size_t length, int format,
                                              const ReplyContext& context, std::vector<Gateway>& out) {
    std::string ascii;
    ascii.reserve(length);
    for (std::size_t i = 0; i < length; ++i) ascii.push_back(text[i] < 0x80 ? char(text[i]) : '?');
    const std::size_t fieldsWanted = format == 2 ? 5 : 4;
    for (const std::string& line : split(ascii, '\n')) {
        // Also skips the empty piece after a final newline.
        if (line.empty()) continue;
        const auto fields = split(line, '\t');
        if (fields.size() != fieldsWanted) return false;
        Gateway g;
        std::size_t f = 0;
        g.ip4 = fields[f++];
        if (format == 2) g.ip6 = fields[f++];
        const auto port = std::uint16_t(decimal(fields[f++], 0, 65535));
        const auto usage = std::int32_t(decimal(fields[f++], INT32_MIN, INT32_MAX));
        const auto networkVersion = std::int16_t(decimal(fields[f++], INT16_MIN, INT16_MAX));
        // An unreadable port or version has become 0 and fails here, while an unreadable usage
        // simply counts as 0. Seven characters is the shortest dotted IPv4 text.
        if (port == 0 || networkVersion == 0 || g.ip4.size() < 7) return false;
        g.port4 = g.port6 = port;
        // Usage is sent in hundredths: 50 becomes 0.5.
        g.usage = float(usage) / 100.0f;
        g.version = g.minVersion = networkVersion;
        substitutePrivateAddress(g, context);
        out.push_back(std::move(g));
    }
    return true;
}

bool LoadBalancerConnection::handleReply_v3(const std::vector<std::uint8_t>& payload, const ReplyContext& context,
                                            std::vector<Gateway>& out) {
    // The smallest entry has 9 bytes: two length bytes without addresses, then 7 bytes of port,
    // usage and versions. With the format byte that makes at least 10.
    if (payload.size() <= 9) return false;
    std::size_t pos = 1;
    const std::size_t end = payload.size();
    // pos never passes end, so the unsigned difference cannot wrap. Fewer than 9 bytes left over
    // are ignored and the parse still succeeds.
    while (end - pos >= 9) {
        Gateway g;
        const std::uint8_t len4 = payload[pos++];
        // Any other length means no IPv4 address and skips no bytes, so the next byte is read as
        // the IPv6 length.
        if (len4 == 4) {
            if (end - pos < 4) return false;
            // The four bytes arrive last part first, so d c b a becomes a.b.c.d. The IPv6 bytes
            // below are copied in the order they arrive.
            g.ip4 = std::to_string(payload[pos + 3]) + "." + std::to_string(payload[pos + 2]) + "." +
                    std::to_string(payload[pos + 1]) + "." + std::to_string(payload[pos]);
            pos += 4;
        }
        if (end - pos < 1) return false;
        const std::uint8_t len6 = payload[pos++];
        if (len6 == 16) {
            if (end - pos < 16) return false;
            engine::IPAddress a;
            a.family = engine::IPAddress::Family::V6;
            std::memcpy(a.bytes.data(), payload.data() + pos, 16);
            g.ip6 = a.toString();
            pos += 16;
        }
        if (end - pos < 7) return false;
        // The cast back to unsigned restores high ports: 0xC350 is read as -15536 and becomes
        // 50000.
        const auto port = std::uint16_t(int16At(payload.data() + pos));
        // Signed, so 50 gives a usage of 0.5 and 0xFF gives -0.01.
        const auto usage = std::int8_t(payload[pos + 2]);
        g.minVersion = int16At(payload.data() + pos + 3);
        g.version = int16At(payload.data() + pos + 5);
        pos += 7;
        g.port4 = g.port6 = port;
        g.usage = float(usage) / 100.0f;
        substitutePrivateAddress(g, context);
        out.push_back(std::move(g));
    }
    return true;
}

void LoadBalancerConnection::substitutePrivateAddress(Gateway& g, const ReplyContext& context) {
    const std::string& a = g.ip4;
    // The length test catches the empty text of a binary entry without IPv4. The text formats have
    // already rejected anything that short.
    const bool replace = a == "127.0.0.1" || a.rfind("192.168.", 0) == 0 || a.rfind("10.", 0) == 0 || a.size() <= 6;
    if (!replace) return;
    g.ip4 = context.isIPv6 ? context.dnsIPv4 : context.sentTo;
}

std::int64_t LoadBalancerConnection::pongTicks(std::int64_t ticksStart, std::int64_t ticksEnd, bool viaAlternatePort) {
    std::int64_t roundTrip = ticksEnd - ticksStart;
    if (roundTrip == 0) roundTrip = 1;
    // Ticks are 100 ns. A clock that stepped back gives a negative difference, which counts as 1.
    roundTrip = std::clamp<std::int64_t>(roundTrip, 1, defaultPingTicks);
    if (viaAlternatePort) {
        // A pong of 0.05 s becomes 10500000 ticks. One of 1.5 s would reach 25000000 and is set to
        // 19990000, still below defaultPingTicks.
        roundTrip += 10000000;
        if (roundTrip >= defaultPingTicks) roundTrip = 19990000;
    }
    return roundTrip;
}

// An IPv6 address without a match still returns a finding, with found false and the address filled
// in. The first matching gateway ends the search.
std::optional<LoadBalancerConnection::Nat64Finding> LoadBalancerConnection::checkIPv4Embedded(
    const std::vector<Gateway>& gateways, const std::string& ipv6) {
    const auto address = engine::IPAddress::parse(ipv6);
    if (!address || address->family != engine::IPAddress::Family::V6) return std::nullopt;
    Nat64Finding finding;
    finding.possibleTranslatedIPv4 = address->bytes;
    for (const Gateway& g : gateways) {
        if (DNSLookup::getDnsInfo(g.ip4) != DNSLookup::DnsInfo::IPv4) continue;
        const auto v4 = engine::IPAddress::parse(g.ip4);
        if (!v4 || v4->family != engine::IPAddress::Family::V4) continue;
        std::array<std::uint8_t, 4> four{v4->bytes[0], v4->bytes[1], v4->bytes[2], v4->bytes[3]};
        if (NetworkClient::checkIPv4EmbeddedInIPv6(four, address->bytes, finding.prefix, finding.suffix)) {
            finding.found = true;
            break;
        }
    }
    // Clears whatever the failed attempts may have written, so prefix and suffix are filled only
    // together with found.
    if (!finding.found) {
        finding.prefix.clear();
        finding.suffix.clear();
    }
    return finding;
}

}  // namespace Network
