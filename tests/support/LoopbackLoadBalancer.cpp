/*
 * Answers datagrams on a loopback UDP socket from one thread, which starts at the end of
 * construction and runs until the destructor stops it. Each datagram is logged first; then, unless
 * silent mode is on, one of exactly 8 bytes is echoed as a ping and any other length is taken as a
 * query, for which payload() lays out the gateway list and reply() masks it and adds the digest.
 * Test threads share the log and the list with that thread under one mutex, and the counters and
 * flags as atomics.
 */
#include "tests/support/LoopbackLoadBalancer.h"

#include "engine/net/Digest.h"
#include "engine/net/IPAddress.h"
#include "game/net/Deployment.h"

namespace testsupport {

LoopbackLoadBalancer::LoopbackLoadBalancer(Options options) : options_(std::move(options)) {
    gateways_ = options_.gateways;
    silent_ = options_.silent;
    const auto address = engine::IPAddress::parse(options_.address);
    // The order of the tests matters: bind is not tried for an address that fails to parse or is
    // not loopback. On failure no thread starts and port_ stays 0.
    ok_ = address && address->isLoopback() && socket_.bind(*address, options_.port);
    if (!ok_) return;
    port_ = socket_.localPort();
    thread_ = std::thread([this] { serve(); });
}

LoopbackLoadBalancer::~LoopbackLoadBalancer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

std::vector<LoopbackLoadBalancer::Datagram> LoopbackLoadBalancer::received() const {
    std::lock_guard<std::mutex> lock(lock_);
    return received_;
}

void LoopbackLoadBalancer::setGateways(std::vector<Gateway> gateways) {
    std::lock_guard<std::mutex> lock(lock_);
    gateways_ = std::move(gateways);
}

// Formats 1 and 2 put text lines after the format byte; any other value gets the binary layout,
// which takes 9 bytes for a gateway without addresses and 29 for one with both.
std::vector<std::uint8_t> LoopbackLoadBalancer::payload(int format, const std::vector<Gateway>& gateways) {
    std::vector<std::uint8_t> out{std::uint8_t(format)};
    if (format == 1 || format == 2) {
        std::string text;
        for (const Gateway& g : gateways) {
            text += g.ip4 + "\t";
            if (format == 2) text += g.ip6 + "\t";
            text += std::to_string(g.port) + "\t" + std::to_string(g.usage) + "\t" + std::to_string(g.version) + "\n";
        }
        out.insert(out.end(), text.begin(), text.end());
        return out;
    }
    // High byte first: 7081 is 0x1BA9 and goes out as 0x1B, 0xA9. A port above 32767 keeps its
    // bits through the signed type.
    auto int16 = [&](std::int16_t v) {
        out.push_back(std::uint8_t(std::uint16_t(v) >> 8));
        out.push_back(std::uint8_t(v));
    };
    for (const Gateway& g : gateways) {
        const auto v4 = engine::IPAddress::parse(g.ip4);
        if (v4 && v4->family == engine::IPAddress::Family::V4) {
            out.push_back(4);
            for (int i = 3; i >= 0; --i) out.push_back(v4->bytes[std::size_t(i)]);  // the octets in reverse
        } else {
            out.push_back(0);
        }
        const auto v6 = engine::IPAddress::parse(g.ip6);
        if (v6 && v6->family == engine::IPAddress::Family::V6) {
            out.push_back(16);
            out.insert(out.end(), v6->bytes.begin(), v6->bytes.end());
        } else {
            out.push_back(0);
        }
        int16(std::int16_t(g.port));
        out.push_back(std::uint8_t(std::int8_t(g.usage)));
        int16(g.minVersion);
        int16(g.version);
    }
    return out;
}

std::vector<std::uint8_t> LoopbackLoadBalancer::reply(const std::vector<std::uint8_t>& query,
                                                      const std::array<std::uint8_t, 4>& salt,
                                                      const std::vector<std::uint8_t>& payload,
                                                      const std::string& mask) {
    std::string keyMaterial(query.begin(), query.end());
    keyMaterial.append(salt.begin(), salt.end());
    keyMaterial += mask;
    const auto key = engine::Digest::md5(keyMaterial);
    std::vector<std::uint8_t> body(payload);
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = std::uint8_t(body[i] ^ key[i % key.size()]);
    // The digest covers the masked bytes, so it can be checked before unmasking. The salt travels
    // in clear because the key depends on it.
    const auto digest = engine::Digest::md5(body.data(), body.size());
    std::vector<std::uint8_t> out(digest.begin(), digest.end());
    out.insert(out.end(), salt.begin(), salt.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void LoopbackLoadBalancer::serve() {
    std::vector<std::uint8_t> buffer(2048);
    std::uint8_t salt = 7;
    while (!stopping_.load()) {
        engine::UdpSocket::Peer from;
        const long got = socket_.receiveFrom(buffer.data(), buffer.size(), std::chrono::milliseconds(20), &from);
        if (got < 0) continue;
        {
            std::lock_guard<std::mutex> lock(lock_);
            received_.push_back({std::size_t(got), std::chrono::steady_clock::now()});
        }
        if (silent_.load()) continue;
        if (got == 8) {
            ++pings_;
            if (options_.pongDelay.count() > 0) std::this_thread::sleep_for(options_.pongDelay);
            socket_.sendTo(buffer.data(), 8, from);
            continue;
        }
        ++queries_;
        const std::vector<std::uint8_t> query(buffer.begin(), buffer.begin() + got);
        std::vector<Gateway> gateways;
        {
            // Working on a copy means setGateways() never waits for the hashing or the send.
            std::lock_guard<std::mutex> lock(lock_);
            gateways = gateways_;
        }
        // The first query gets 7, 8, 9, 0x5a and the second 10, 11, 12, 0x5a, so a repeated query
        // is masked with a different key.
        const std::array<std::uint8_t, 4> four{salt, std::uint8_t(salt + 1), std::uint8_t(salt + 2), 0x5a};
        salt = std::uint8_t(salt + 3);
        auto out = reply(query, four, payload(options_.format, gateways),
                         options_.mask.empty() ? Network::Deployment::loadBalancerReplyMask : options_.mask);
        // Byte 3 lies in the digest that opens the reply, so the salt and body stay intact.
        if (options_.badDigest) out[3] = std::uint8_t(out[3] ^ 0xff);
        socket_.sendTo(out.data(), out.size(), from);
    }
}

}  // namespace testsupport
