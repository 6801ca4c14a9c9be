#pragma once
// Packs a short ASCII word into one int64, for protocol fields and the record's long slot DailyWord.

#include <cstdint>
#include <string>
#include <string_view>

namespace Network {

class StringToLongPacker {
public:
    // 0 for the empty text. Otherwise the first up to 8 characters as ASCII bytes ("?" for a character
    // outside ASCII), the first in the lowest byte; unused high bytes 0. "FI" packs to 0x4946.
    static std::int64_t pack(std::string_view text);
    // The word packed in value: its bytes from the lowest up to the first zero byte.
    static std::string unpack(std::int64_t value);
};

}  // namespace Network
