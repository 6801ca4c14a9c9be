/*
 * Converts bytes to Base64 text and back, carrying three bytes or four characters at a time
 * through a 24-bit integer. The encoder indexes the alphabet string and the decoder maps character
 * ranges to the same positions, so the two must change together. Decoding gives up on the whole
 * text at the first fault.
 */
#include "engine/net/Base64.h"

namespace engine {

namespace {

const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' too, so decode has to deal with padding before it calls this.
int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::encode(const std::uint8_t* data, std::size_t length) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((length + 2) / 3 * 4);
    for (std::size_t i = 0; i < length; i += 3) {
        // Bytes past the end count as zero. The single byte 0x4D gives n = 0x4D0000, so indexes 19
        // and 16, and the text "TQ==".
        const std::uint32_t n = (std::uint32_t(data[i]) << 16) | (i + 1 < length ? std::uint32_t(data[i + 1]) << 8 : 0) |
                                (i + 2 < length ? std::uint32_t(data[i + 2]) : 0);
        out.push_back(alphabet[(n >> 18) & 63]);
        out.push_back(alphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < length ? alphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < length ? alphabet[n & 63] : '=');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    // Empty text passes and decodes to an empty vector, which differs from nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Only the last two places of the final group may be padding; an '=' elsewhere is
            // refused below.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return std::nullopt;  // data after padding
            v[k] = valueOf(c);
            if (v[k] < 0) return std::nullopt;
        }
        const std::uint32_t n = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) | (std::uint32_t(v[2]) << 6) |
                                std::uint32_t(v[3]);
        out.push_back(std::uint8_t(n >> 16));
        // Each '=' drops one byte: "TQ==" has pad 2 and yields 0x4D alone.
        if (pad < 2) out.push_back(std::uint8_t(n >> 8));
        if (pad < 1) out.push_back(std::uint8_t(n));
    }
    return out;
}

}  // namespace engine
