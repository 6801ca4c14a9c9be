#pragma once
// The client of the gateways' load balancers on UDP: a query asks for the current gateway list, a
// ping measures a gateway's round trip. Each datagram is one exchange with a worker thread of its
// own that sends it, waits up to 2 s for one answer and hands a checked reply to the gateway list.
// A reply is trusted for gateway addresses only: it is guarded by an MD5 digest, unmasked with a
// key made of the query's bytes, four bytes of the reply and the shared reply mask, and read in
// one of three formats. The gateway list owns one object while discovery runs; dropping it stops
// every exchange and waits for its worker.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/net/GatewayList.h"

namespace Network {

class LoadBalancerConnection {
public:
    using Gateway = GatewayList::Gateway;

    // One exchange: one datagram and at most one answer.
    struct Connection {
        std::atomic<std::int64_t> ticksStart{0}, ticksEnd{0};
        std::vector<std::uint8_t> myRandom;  // the datagram sent
        std::string ip;
        std::uint16_t port = 0;
        bool isIPv6 = false;
        std::vector<std::uint8_t> m_buff;
        std::int32_t bytesReceived = 0;
        std::atomic<bool> threadKeepalive{true};
        std::atomic<bool> threadAlive{true};  // from the moment it is queued
        std::thread thread;
        bool isTestGateway = false;
        std::int32_t id = 0;
        std::shared_ptr<Gateway> pingGateway;  // none for a query
        std::function<void(const std::vector<Gateway>&, Connection&)> callback;  // copied at sending
        std::string mask;                                                       // the reply mask, copied at sending

        // Asks the worker to end; it finishes its current receive wait first (at most 25 ms).
        void stop() { threadKeepalive = false; }
        void runThread(LoadBalancerConnection& owner);
    };
    using Callback = std::function<void(const std::vector<Gateway>&, Connection&)>;

    // What a reply is read against: the exchange's family and address, and the latest IPv4 DNS
    // answer that stands in for a private address when the exchange went over IPv6.
    struct ReplyContext {
        bool isIPv6 = false;
        std::string sentTo;
        std::string dnsIPv4;
    };
    // The NAT64 finding of a reply over IPv6, for the connection manager (applied on the main thread).
    struct Nat64Finding {
        std::array<std::uint8_t, 16> possibleTranslatedIPv4{};
        bool found = false;
        std::vector<std::uint8_t> prefix, suffix;
    };

    static inline std::uint8_t loadBalancerVersion = 3;
    static constexpr int timeoutMillis = 2000;
    static constexpr int bytesNeededForPing = 8;
    static constexpr int maxReplyLen = 512;
    static constexpr std::int64_t expiryTicks = 22000000;   // 2.2 s after the datagram went out
    static constexpr std::int64_t defaultPingTicks = 20000000;
    static inline std::atomic<int> numLoops{0};      // query cycles started (main thread)
    static inline std::atomic<int> currentId{0};     // replies of other exchanges are ignored
    static inline std::atomic<bool> done{false};     // a reply was taken over in this cycle
    static inline std::atomic<std::int64_t> ticksLastTry{0};
    // The wall clock of discovery in 100-ns ticks since 0001-01-01; empty: the game's clock.
    // Tests drive the pacing and the expiry through it; the workers' 2 s wait is real time.
    static inline std::function<std::int64_t()> clock;
    static std::int64_t now();

    LoadBalancerConnection();
    ~LoadBalancerConnection();
    LoadBalancerConnection(const LoadBalancerConnection&) = delete;
    LoadBalancerConnection& operator=(const LoadBalancerConnection&) = delete;

    // Sends a query (no gateway) or a ping to the address and port on a new worker. Main thread.
    void beginSend(const std::string& ip, std::uint16_t port, Callback callback, bool isTestGateway, std::int32_t id,
                   std::shared_ptr<Gateway> pingGateway);
    // Drops finished exchanges and stops those whose datagram went out 2.2 s ago or earlier. Main thread.
    void expire();
    // Exchanges still waiting.
    int outstanding();
    // The NAT64 finding of the latest reply over IPv6, taken once.
    std::optional<Nat64Finding> takeNat64Finding();

    std::mutex listWaitingLock;
    std::vector<std::shared_ptr<Connection>> listWaiting;  // guarded by listWaitingLock
    Callback callbackHandleList;                           // main thread
    bool waitingForData = false;                           // the normal-port phase is over
    bool waitingForDataAlternatePorts = false;             // the alternate-port phase is over
    std::int32_t numSent = 0;
    std::mutex lock_ping;  // the ping counter and the gateways' pingTicks
    bool pingSweep = false;
    std::int32_t pingsReceived = 0;  // guarded by lock_ping
    // The current alternate UDP port, for the pong's penalty (set by the gateway list).
    std::atomic<int> alternatePort{53};

    // ---- the wire, as pure functions (the fuzz target and the tests call them) ----
    // A query for a protocol version: 16, 17 or 18 bytes in 1..254, the first 1 with version 3.
    static std::vector<std::uint8_t> makeQuery(std::uint8_t version);
    static std::vector<std::uint8_t> makePing(std::uint8_t version);
    // The payload of a reply, checked against its digest and unmasked; none for a reply to ignore.
    static std::optional<std::vector<std::uint8_t>> unmaskReply(const std::vector<std::uint8_t>& query,
                                                                const std::uint8_t* reply, std::size_t length,
                                                                const std::string& mask);
    // The gateways of an unmasked payload for a protocol version; none when the reply is ignored.
    static std::optional<std::vector<Gateway>> parsePayload(const std::vector<std::uint8_t>& payload,
                                                            std::uint8_t version, const ReplyContext& context);
    // Text lines (formats 1 and 2) and binary entries (format 3); false when the parse fails.
    static bool handleReply_v1v2(const std::uint8_t* text, std::size_t length, int format, const ReplyContext& context,
                                 std::vector<Gateway>& out);
    static bool handleReply_v3(const std::vector<std::uint8_t>& payload, const ReplyContext& context,
                               std::vector<Gateway>& out);
    // A private or missing IPv4 text gives way to the DNS answer (over IPv6) or the address asked.
    static void substitutePrivateAddress(Gateway& gateway, const ReplyContext& context);
    // The round trip a pong counts: 1 tick at least, 2 s at most; through the alternate port 1 s more,
    // capped just under 2 s.
    static std::int64_t pongTicks(std::int64_t ticksStart, std::int64_t ticksEnd, bool viaAlternatePort);
    // The NAT64 finding for gateways heard over an IPv6 address; none when that text is no address.
    static std::optional<Nat64Finding> checkIPv4Embedded(const std::vector<Gateway>& gateways, const std::string& ipv6);
    // A whole reply to a query, as the masking side writes it (tests and the loopback server).
    static std::vector<std::uint8_t> makeReply(const std::vector<std::uint8_t>& query,
                                               const std::array<std::uint8_t, 4>& salt,
                                               const std::vector<std::uint8_t>& payload, const std::string& mask);

private:
    void thread_handleReply(Connection& connection);
    void thread_handleReplyPing(Connection& connection);

    std::vector<std::shared_ptr<Connection>> stopping_;  // main thread: expired, joined once finished
    std::mutex nat64Lock_;
    std::optional<Nat64Finding> nat64_;  // guarded by nat64Lock_
};

}  // namespace Network
