/*
 * Sorts a host text into literal address or name and turns it into a job that ends with m_done
 * set: at once for a literal, on a thread for a name. The owner starts jobs and polls for finished
 * ones, so a slow name does not hold back a later job that is already done.
 */
#include "game/net/DNSLookup.h"

#include "engine/core/Log.h"
#include "engine/net/Resolver.h"
#include "game/net/LoadBalancerConnection.h"

namespace Network {

DNSLookup::~DNSLookup() {
    for (auto& job : listLookups)
        if (job->m_thread.joinable()) job->m_thread.join();
}

DNSLookup::DnsInfo DNSLookup::getDnsInfo(const std::string& host) {
    if (host.find(':') != std::string::npos) return DnsInfo::IPv6;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return DnsInfo::Dns;
    }
    return dots == 3 ? DnsInfo::IPv4 : DnsInfo::Dns;
}

std::string DNSLookup::latestIPv4(bool testGateway) {
    std::lock_guard<std::mutex> lock(dnsLookupLock);
    return testGateway ? dnsLookupIpv4TestGw : dnsLookupIpv4;
}

void DNSLookup::Lookup::run() {
    ticksStart = LoadBalancerConnection::now();
    std::string why;
    const auto answers = engine::Resolver::resolve(dns, &why);
    ticksEnd = LoadBalancerConnection::now();
    for (const engine::IPAddress& address : answers) {
        const std::string text = address.toString();
        // The answers a blocked or captive resolver gives count as none.
        if (text == "127.0.0.1" || text == "::80:8888:83d") continue;
        if (address.family == engine::IPAddress::Family::V4) {
            if (IPv4.empty()) IPv4 = text;
        } else {
            IPv6 = text;
            listIpv6.push_back(text);
        }
    }
    if (IPv4.empty() && IPv6.empty()) engine::Log::debug("DNSLookup: no usable address for ", dns, why.empty() ? "" : ": ", why);
    // Set after the job's other writes: the atomic store here and the load in getFinishedLookup
    // order those plain fields between the two threads, so the collector reads them without a
    // lock.
    m_done = true;
}

void DNSLookup::startLookup(const std::string& dns, std::uint16_t port, bool isTestGateway) {
    auto job = std::make_shared<Lookup>();
    job->dns = dns;
    job->port = port;
    job->isTestGateway = isTestGateway;
    switch (getDnsInfo(dns)) {
    case DnsInfo::IPv4:
        job->IPv4 = dns;
        job->m_done = true;
        break;
    case DnsInfo::IPv6:
        job->IPv6 = dns;
        job->listIpv6.push_back(dns);
        job->m_done = true;
        break;
    // The thread holds a bare pointer, so the job must outlive it: the list keeps the job, and
    // both getFinishedLookup and the destructor join before letting it go.
    case DnsInfo::Dns: job->m_thread = std::thread([raw = job.get()] { raw->run(); }); break;
    }
    listLookups.push_back(std::move(job));
}

std::shared_ptr<DNSLookup::Lookup> DNSLookup::getFinishedLookup() {
    for (auto it = listLookups.begin(); it != listLookups.end(); ++it) {
        if (!(*it)->m_done.load()) continue;
        auto job = *it;
        listLookups.erase(it);
        // Destroying a std::thread that is still joinable terminates the program; the wait is
        // short because run has only to return after setting m_done.
        if (job->m_thread.joinable()) job->m_thread.join();
        return job;
    }
    return nullptr;
}

}  // namespace Network
