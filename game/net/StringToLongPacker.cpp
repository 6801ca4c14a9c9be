/*
 * Puts up to eight characters into one integer, character i in bits 8i to 8i+7, and reads them
 * back; only ASCII words of at most eight characters survive the round trip.
 */
#include "game/net/StringToLongPacker.h"

#include <string>

#include "engine/core/Utf16.h"

namespace Network {

std::int64_t StringToLongPacker::pack(std::string_view text) {
    const std::u16string units = engine::toUtf16(text);
    std::uint64_t packed = 0;
    int placed = 0;
    for (std::size_t i = 0; i < units.size() && placed < 8; ++i, ++placed) {
        const char16_t u = units[i];
        // Kept for a unit of 0x80 or above, an unpaired surrogate included.
        std::uint8_t ascii = '?';
        if (u < 0x80) {
            ascii = std::uint8_t(u);
        } else if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                   units[i + 1] < 0xE000) {
            ++i;  // a character outside the Basic Multilingual Plane is one character
        }
        packed |= std::uint64_t(ascii) << (8 * placed);
    }
    return std::int64_t(packed);
}

std::string StringToLongPacker::unpack(std::int64_t value) {
    std::string word;
    const std::uint64_t bits = std::uint64_t(value);
    for (int i = 0; i < 8; ++i) {
        const char c = char((bits >> (8 * i)) & 0xFF);
        // A word of eight characters has no zero byte, so there the loop's limit ends it.
        if (c == 0) break;
        word.push_back(c);
    }
    return word;
}

}  // namespace Network
