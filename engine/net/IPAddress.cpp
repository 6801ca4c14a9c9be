/*
 * Converts addresses between text and bytes in network order, and recognises loopback. The family
 * decides how many bytes count; for V4 the other twelve stay zero, which equality relies on since
 * it compares all sixteen.
 */
#include "engine/net/IPAddress.h"

#include <arpa/inet.h>

#include <cstring>

namespace engine {

IPAddress IPAddress::v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    IPAddress ip;
    ip.bytes[0] = a;
    ip.bytes[1] = b;
    ip.bytes[2] = c;
    ip.bytes[3] = d;
    return ip;
}

std::optional<IPAddress> IPAddress::parse(std::string_view text) {
    // inet_pton needs a terminating null, which a string_view does not promise.
    const std::string s(text);
    IPAddress ip;
    in_addr a4{};
    // The family is already V4 by default, so only the IPv6 branch sets it.
    if (::inet_pton(AF_INET, s.c_str(), &a4) == 1) {
        std::memcpy(ip.bytes.data(), &a4, 4);
        return ip;
    }
    in6_addr a6{};
    if (::inet_pton(AF_INET6, s.c_str(), &a6) == 1) {
        ip.family = Family::V6;
        std::memcpy(ip.bytes.data(), &a6, 16);
        return ip;
    }
    return std::nullopt;
}

std::string IPAddress::toString() const {
    // The IPv6 size also holds the shorter IPv4 form.
    char out[INET6_ADDRSTRLEN] = {};
    if (family == Family::V4) {
        ::inet_ntop(AF_INET, bytes.data(), out, sizeof out);
    } else {
        ::inet_ntop(AF_INET6, bytes.data(), out, sizeof out);
    }
    return out;
}

bool IPAddress::isLoopback() const {
    if (family == Family::V4) return bytes[0] == 127;
    static const std::uint8_t one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (std::memcmp(bytes.data(), one, 16) == 0) return true;
    static const std::uint8_t mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(bytes.data(), mapped, 12) == 0 && bytes[12] == 127;
}

}  // namespace engine
