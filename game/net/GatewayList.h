#pragma once
// The game server's gateways. In this form the list holds one gateway: the configured server host
// name, looked up when a round starts, on the configured game port for both address families.
// Each round offers it once; a new round (after every gateway was tried) offers it again.

#include <cstdint>
#include <optional>
#include <string>

namespace Network {

class GatewayList {
public:
    struct Gateway {
        std::string ip4, ip6;
        std::uint16_t port4 = 0, port6 = 0;
        std::int16_t version = 0, minVersion = 0;
        float usage = 0;
        std::int64_t pingTicks = 20000000;
    };

    GatewayList(std::int16_t networkVersion, std::string hostName, std::uint16_t port);

    // The next untried gateway for this network version, or none.
    std::optional<Gateway> getNextGateway(std::int16_t networkVersion);
    // A new round: every gateway may be offered again.
    void startLoadBalancer();
    bool loadBalancerRunning() const { return false; }
    // Set when a round has found its first gateway, until the handler takes it.
    bool firstPingReceived = false;
    int rounds = 0;
    // Forgets which gateways were tried (a connection's reset).
    void clearTried() { tried_ = false; }

    const std::string& hostName() const { return hostName_; }

private:
    std::int16_t networkVersion_;
    std::string hostName_;
    std::uint16_t port_;
    bool tried_ = false;
};

}  // namespace Network
