#include "game/net/GatewayList.h"

#include "engine/core/Log.h"
#include "engine/net/Resolver.h"

#include <vector>

namespace Network {

GatewayList::GatewayList(std::int16_t networkVersion, std::string hostName, std::uint16_t port)
    : networkVersion_(networkVersion), hostName_(std::move(hostName)), port_(port) {}

std::optional<GatewayList::Gateway> GatewayList::getNextGateway(std::int16_t networkVersion) {
    if (tried_ || networkVersion != networkVersion_ || hostName_.empty()) return std::nullopt;
    tried_ = true;
    Gateway gateway;
    gateway.version = gateway.minVersion = networkVersion_;
    gateway.port4 = gateway.port6 = port_;
    std::string why;
    std::vector<engine::IPAddress> addresses;
    if (auto literal = engine::IPAddress::parse(hostName_)) addresses.push_back(*literal);
    else addresses = engine::Resolver::resolve(hostName_, &why);
    for (const engine::IPAddress& address : addresses) {
        std::string& slot = address.family == engine::IPAddress::Family::V4 ? gateway.ip4 : gateway.ip6;
        if (slot.empty()) slot = address.toString();
    }
    if (gateway.ip4.empty() && gateway.ip6.empty()) {
        engine::Log::warning("GatewayList: no address for ", hostName_, why.empty() ? "" : ": ", why);
        return std::nullopt;
    }
    return gateway;
}

void GatewayList::startLoadBalancer() {
    tried_ = false;
    firstPingReceived = true;
    ++rounds;
}

}  // namespace Network
