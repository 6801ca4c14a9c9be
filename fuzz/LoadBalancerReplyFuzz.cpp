// The load balancer's reply readers on arbitrary bytes. The input's first byte picks the protocol
// version and the exchange's family; the rest is an unmasked payload, read as it stands. The same
// payload is then masked and guarded as a load balancer sends it: unmasking must give it back byte
// for byte and read to the same gateways, and a reply with one digest bit off must be refused.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/net/LoadBalancerConnection.h"

using Network::LoadBalancerConnection;

namespace {

bool same(const std::vector<Network::GatewayList::Gateway>& a, const std::vector<Network::GatewayList::Gateway>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].ip4 != b[i].ip4 || a[i].ip6 != b[i].ip6 || a[i].port4 != b[i].port4 || a[i].port6 != b[i].port6 ||
            a[i].version != b[i].version || a[i].minVersion != b[i].minVersion || a[i].usage != b[i].usage)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t version = std::uint8_t(1 + data[0] % 3);
    LoadBalancerConnection::ReplyContext context;
    context.isIPv6 = (data[0] & 0x80) != 0;
    context.sentTo = context.isIPv6 ? "2001:db8::5" : "203.0.113.5";
    context.dnsIPv4 = "192.0.2.1";
    const std::vector<std::uint8_t> payload(data + 1, data + size);
    const auto direct = LoadBalancerConnection::parsePayload(payload, version, context);

    const std::vector<std::uint8_t> query = LoadBalancerConnection::makeQuery(version);
    const std::array<std::uint8_t, 4> salt{1, 2, 3, 4};
    const std::string mask = "0123456789abcdefghij";
    std::vector<std::uint8_t> reply = LoadBalancerConnection::makeReply(query, salt, payload, mask);
    const auto unmasked = LoadBalancerConnection::unmaskReply(query, reply.data(), reply.size(), mask);
    const bool takes = payload.size() >= 5 && reply.size() <= 512;
    if (bool(unmasked) != takes) std::abort();
    if (!unmasked) return 0;
    if (*unmasked != payload) std::abort();
    const auto again = LoadBalancerConnection::parsePayload(*unmasked, version, context);
    if (bool(again) != bool(direct) || (again && !same(*again, *direct))) std::abort();
    reply[5] ^= 0x10;
    if (LoadBalancerConnection::unmaskReply(query, reply.data(), reply.size(), mask)) std::abort();
    return 0;
}
