#pragma once
// Base64 with the standard alphabet and '=' padding.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string encode(const std::uint8_t* data, std::size_t length);
    static std::string encode(std::string_view bytes) {
        return encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    // Nothing for a text that is not whole Base64 (bad characters, a length that is not a multiple
    // of four, padding in the middle).
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};

}  // namespace engine
