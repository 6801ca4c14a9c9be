#pragma once
// Blocking host-name resolution: the IPv4 and IPv6 addresses of a name in the order the system
// answers them. Tests and tools put their own answers in place of the system's.
// Safe to call from any thread; the lookup threads of the online layer call it.

#include <functional>
#include <string>
#include <vector>

#include "engine/net/IPAddress.h"

namespace engine {

class Resolver {
public:
    // Fills the addresses, or says why there are none (the error text is empty on success).
    using Lookup = std::function<std::vector<IPAddress>(const std::string& host, std::string* error)>;

    static std::vector<IPAddress> resolve(const std::string& host, std::string* error = nullptr);
    // The system's own answer (getaddrinfo), whatever lookup is set.
    static std::vector<IPAddress> systemResolve(const std::string& host, std::string* error = nullptr);

    static void setLookup(Lookup lookup);
    static void resetLookup();
};

}  // namespace engine
