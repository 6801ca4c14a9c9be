#pragma once
// Message digests the online layer needs (the load balancer's replies, the log-in puzzle).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Digest {
public:
    static std::array<std::uint8_t, 16> md5(const void* data, std::size_t length);
    static std::array<std::uint8_t, 64> sha512(const void* data, std::size_t length);
    static std::array<std::uint8_t, 16> md5(std::string_view text) { return md5(text.data(), text.size()); }
    static std::array<std::uint8_t, 64> sha512(std::string_view text) { return sha512(text.data(), text.size()); }

    // Lower-case hexadecimal, two digits a byte.
    static std::string hex(const std::uint8_t* bytes, std::size_t length);
    template <std::size_t N>
    static std::string hex(const std::array<std::uint8_t, N>& bytes) {
        return hex(bytes.data(), N);
    }
};

}  // namespace engine
