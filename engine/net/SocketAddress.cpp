/*
 * Translates between an IPAddress with a port and the system's socket address structures. Address
 * bytes are in network order on both sides and are copied as they are; only the port needs
 * conversion.
 */
#include "engine/net/SocketAddress.h"

#include <netinet/in.h>

#include <cstring>

namespace engine {

socklen_t toSocketAddress(const IPAddress& ip, int port, sockaddr_storage& out) {
    // Also zeroes the IPv6 flow information and scope id, which are not set below.
    std::memset(&out, 0, sizeof out);
    if (ip.family == IPAddress::Family::V4) {
        auto* a = reinterpret_cast<sockaddr_in*>(&out);
        a->sin_family = AF_INET;
        // The cast keeps the low 16 bits, so callers must check the range first: 65616 would
        // become 80.
        a->sin_port = htons(static_cast<std::uint16_t>(port));
        std::memcpy(&a->sin_addr, ip.bytes.data(), 4);
        return sizeof(sockaddr_in);
    }
    auto* a = reinterpret_cast<sockaddr_in6*>(&out);
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(static_cast<std::uint16_t>(port));
    std::memcpy(&a->sin6_addr, ip.bytes.data(), 16);
    return sizeof(sockaddr_in6);
}

bool fromSocketAddress(const sockaddr_storage& in, IPAddress& ip, int& port) {
    // Clears bytes left from an earlier address. For an unknown family ip stays cleared and port
    // is untouched.
    ip = IPAddress{};
    if (in.ss_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&in);
        std::memcpy(ip.bytes.data(), &a->sin_addr, 4);
        port = ntohs(a->sin_port);
        return true;
    }
    if (in.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&in);
        ip.family = IPAddress::Family::V6;
        std::memcpy(ip.bytes.data(), &a->sin6_addr, 16);
        port = ntohs(a->sin6_port);
        return true;
    }
    return false;
}

}  // namespace engine
