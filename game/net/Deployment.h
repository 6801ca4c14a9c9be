#pragma once
// The settings of a deployment that the client shares with its game server: the server's host
// name (also the name its certificate must carry), the prefix of the log-in puzzle, an extra file
// of trusted roots (for a test server; empty for none), the game port, the load balancers' reply
// mask, the domain of the server's gateways and the office test server. Set before the network
// object is made.

#include <string>

namespace Network {

struct Deployment {
    static inline std::string serverHostName = "game.skidlark.net";
    // 31 ASCII characters, equal to the server's.
    static inline std::string puzzlePrefix = "skidlark-puzzle-prefix-2026-v01";
    static inline std::string extraTrustFile;
    static inline int gamePort = 7081;
    // 20 ASCII characters, equal to the load balancers': part of the key that masks their replies.
    static inline std::string loadBalancerReplyMask = "skidlark-lb-mask-v01";
    // A test gateway that a load balancer announces is taken only with a host name in this domain
    // (or the server's own host name), and only while the detour is switched on. The detour uses the
    // test gateway's addresses; the TLS check still wants the configured host name.
    static inline std::string serverDomainSuffix = ".skidlark.net";
    static inline bool testGatewayDetour = false;
    // The IPv4 address the switch officeServerTest puts in place of the DNS answer; empty: none.
    static inline std::string officeServerAddress;
};

}  // namespace Network
