/*
 * Sends each lookup to the installed override, or to getaddrinfo when none is set. An empty vector
 * means failure, with the reason in the optional error text. The mutex guards just the stored
 * override; lookups themselves run outside it.
 */
#include "engine/net/Resolver.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cstring>
#include <mutex>

namespace engine {

namespace {

std::mutex lookupMutex;
Resolver::Lookup lookupOverride;  // guarded by lookupMutex

}  // namespace

std::vector<IPAddress> Resolver::resolve(const std::string& host, std::string* error) {
    Lookup lookup;
    {
        // The override is copied under the lock and called after its release, so a slow lookup
        // holds up no other thread and may itself call setLookup without deadlock.
        std::lock_guard<std::mutex> lock(lookupMutex);
        lookup = lookupOverride;
    }
    if (lookup) {
        std::string why;
        auto found = lookup(host, &why);
        // A lookup that finds nothing and gives no reason gets a default one; otherwise its own
        // text replaces whatever the caller's string held.
        if (error) *error = found.empty() && why.empty() ? "no address for " + host : why;
        return found;
    }
    return systemResolve(host, error);
}

std::vector<IPAddress> Resolver::systemResolve(const std::string& host, std::string* error) {
    std::vector<IPAddress> found;
    if (error) error->clear();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps getaddrinfo from repeating an address for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &list);
    if (rc != 0) {
        if (error) *error = host + ": " + ::gai_strerror(rc);
        return found;
    }
    for (addrinfo* it = list; it; it = it->ai_next) {
        IPAddress ip;
        if (it->ai_family == AF_INET) {
            std::memcpy(ip.bytes.data(), &reinterpret_cast<sockaddr_in*>(it->ai_addr)->sin_addr, 4);
        } else if (it->ai_family == AF_INET6) {
            ip.family = IPAddress::Family::V6;
            std::memcpy(ip.bytes.data(), &reinterpret_cast<sockaddr_in6*>(it->ai_addr)->sin6_addr, 16);
        } else {
            continue;
        }
        bool seen = false;
        // Drops repeats but keeps the first occurrence, so the system's order of preference
        // survives.
        for (const auto& f : found) seen = seen || f == ip;
        if (!seen) found.push_back(ip);
    }
    ::freeaddrinfo(list);
    if (found.empty() && error) *error = "no address for " + host;
    return found;
}

void Resolver::setLookup(Lookup lookup) {
    std::lock_guard<std::mutex> lock(lookupMutex);
    lookupOverride = std::move(lookup);
}

void Resolver::resetLookup() {
    std::lock_guard<std::mutex> lock(lookupMutex);
    // An empty function tests false in resolve, which sends lookups back to the system.
    lookupOverride = nullptr;
}

}  // namespace engine
