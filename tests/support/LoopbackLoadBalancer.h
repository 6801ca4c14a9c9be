#pragma once
// A gateway's load balancer on a loopback UDP port for the network tests: it answers a query with
// its gateway list in one of the three reply formats (masked with the shared reply mask and
// guarded by the digest, as the client expects), and an 8-byte ping with an 8-byte pong. It can
// also stay silent, spoil the digest, or answer pings late. Its own thread serves it; every
// datagram is counted with its length and the port it came to.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/UdpSocket.h"

namespace testsupport {

class LoopbackLoadBalancer {
public:
    struct Gateway {
        std::string ip4;  // format 3: an IPv4 text or empty
        std::string ip6;  // formats 2 and 3; empty for none
        std::uint16_t port = 7081;
        int usage = 0;  // percent
        std::int16_t minVersion = 40, version = 40;
    };
    struct Options {
        std::string address = "127.0.0.2";
        int port = 0;    // 0: any free port
        int format = 3;  // 1, 2 or 3
        std::vector<Gateway> gateways;
        bool silent = false;     // takes every datagram and answers none
        bool badDigest = false;  // answers with a digest that does not match
        std::chrono::milliseconds pongDelay{0};
        std::string mask;        // the reply mask; empty: the deployment's
    };
    struct Datagram {
        std::size_t length = 0;
        std::chrono::steady_clock::time_point at;
    };

    explicit LoopbackLoadBalancer(Options options);
    ~LoopbackLoadBalancer();
    LoopbackLoadBalancer(const LoopbackLoadBalancer&) = delete;
    LoopbackLoadBalancer& operator=(const LoopbackLoadBalancer&) = delete;

    // False when the port could not be bound.
    bool ok() const { return ok_; }
    int port() const { return port_; }
    int queries() const { return queries_.load(); }
    int pings() const { return pings_.load(); }
    std::vector<Datagram> received() const;
    void setGateways(std::vector<Gateway> gateways);
    void setSilent(bool on) { silent_ = on; }

    // The unmasked payload of a reply in a format, and the whole reply to a query (the server's side
    // of the masking, written apart from the client's).
    static std::vector<std::uint8_t> payload(int format, const std::vector<Gateway>& gateways);
    static std::vector<std::uint8_t> reply(const std::vector<std::uint8_t>& query, const std::array<std::uint8_t, 4>& salt,
                                           const std::vector<std::uint8_t>& payload, const std::string& mask);

private:
    void serve();

    Options options_;
    engine::UdpSocket socket_;
    bool ok_ = false;
    int port_ = 0;
    mutable std::mutex lock_;
    std::vector<Gateway> gateways_;    // guarded by lock_
    std::vector<Datagram> received_;   // guarded by lock_
    std::atomic<int> queries_{0}, pings_{0};
    std::atomic<bool> silent_{false}, stopping_{false};
    std::thread thread_;
};

}  // namespace testsupport
