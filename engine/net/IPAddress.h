#pragma once
// An IPv4 or IPv6 address as the sockets take it, with its text form.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct IPAddress {
    enum class Family { V4, V6 };

    Family family = Family::V4;
    std::array<std::uint8_t, 16> bytes{};  // V4 uses the first four

    static IPAddress v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
    // "127.0.0.2", "::1", "64:ff9b::c000:201"; nothing for any other text.
    static std::optional<IPAddress> parse(std::string_view text);

    std::string toString() const;
    // 127.0.0.0/8 and ::1 (and ::ffff:127.x.y.z).
    bool isLoopback() const;

    bool operator==(const IPAddress&) const = default;
};

}  // namespace engine
