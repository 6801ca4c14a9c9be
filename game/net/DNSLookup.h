#pragma once
// Host-name lookups of the gateway list, each on a short-lived thread of its own through the
// engine's resolver. A job writes only its own fields and sets m_done last; the main thread
// collects finished jobs. The latest usable answers for the server host and for a test gateway's
// host are kept class-wide under dnsLookupLock (the load balancer's workers read them).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Network {

class DNSLookup {
public:
    enum class DnsInfo : std::int32_t { Dns = 0, IPv4 = 1, IPv6 = 2 };

    struct Lookup {
        std::string dns;
        std::string IPv4;  // the first usable IPv4 answer
        std::string IPv6;  // the last usable IPv6 answer
        std::int64_t ticksStart = 0, ticksEnd = 0;
        std::thread m_thread;
        std::atomic<bool> m_done{false};
        std::vector<std::string> listIpv6;  // every usable IPv6 answer, in answer order
        std::uint16_t port = 0;
        bool isTestGateway = false;

        void run();
    };

    // Guards the class-wide results below.
    static inline std::mutex dnsLookupLock;
    static inline std::vector<std::string> dnsLookupListIpv6;        // guarded by dnsLookupLock
    static inline std::string dnsLookupIpv4;                         // guarded by dnsLookupLock
    static inline std::vector<std::string> dnsLookupListIpv6TestGw;  // guarded by dnsLookupLock
    static inline std::string dnsLookupIpv4TestGw;                   // guarded by dnsLookupLock

    DNSLookup() = default;
    // Waits for the lookups still running.
    ~DNSLookup();
    DNSLookup(const DNSLookup&) = delete;
    DNSLookup& operator=(const DNSLookup&) = delete;

    // A text with ':' is IPv6; exactly three '.' and otherwise only digits is IPv4; else a name.
    static DnsInfo getDnsInfo(const std::string& host);
    // The latest IPv4 answer for the server host, or for the test gateway's host.
    static std::string latestIPv4(bool testGateway);

    // A literal address is answered at once; a name is resolved on a new thread.
    void startLookup(const std::string& dns, std::uint16_t port, bool isTestGateway);
    // The first finished job, taken off the list, or none.
    std::shared_ptr<Lookup> getFinishedLookup();
    int getNumJobsWaiting() const { return int(listLookups.size()); }

    std::vector<std::shared_ptr<Lookup>> listLookups;  // main thread only
};

}  // namespace Network
